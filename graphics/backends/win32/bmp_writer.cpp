/*
 * Writes a packed DIB held in global memory as a BMP file. The block is locked and must start with
 * a plain BITMAPINFOHEADER, and its image size is filled in. It is then written after the file
 * header through a WholeFile, which is committed only when both writes succeed.
 */
#include "backends/win32/bmp_writer.h"

#include <cstring>

#include "core/bmp_format.h"
#include "backends/win32/whole_file.h"

WORD write_packed_dib(HGLOBAL dib, const char* file_name) {
    if (!dib) {
        SetLastError(ERROR_INVALID_HANDLE);
        return bmp_no_dib;
    }
    WholeFile file(file_name);
    if (!file.opened()) return bmp_write_failed;
    auto* block = static_cast<unsigned char*>(GlobalLock(dib));
    if (!block) return bmp_lock_failed;
    BITMAPINFOHEADER header;
    std::memcpy(&header, block, sizeof header);
    if (header.biSize != sizeof header) {
        GlobalUnlock(dib);
        SetLastError(ERROR_INVALID_DATA);
        return bmp_unsupported_header;
    }
    // Copied back into the block so that the header saved in the file matches the byte count
    // written after it.
    header.biSizeImage = bmp_image_size(&header);
    std::memcpy(block, &header, sizeof header);
    const DWORD palette_bytes = dib_palette_bytes(block);
    const auto file_header = bmp_file_header(header.biSize, palette_bytes, header.biSizeImage);
    const bool written = file.write(file_header.data(), file_header.size()) &&
                         file.write(block, header.biSize + palette_bytes + header.biSizeImage);
    GlobalUnlock(dib);
    if (!written || !file.commit()) return bmp_write_failed;
    return bmp_written;
}
