/*
 * Decodes and encodes PNG through the Windows Imaging Component within a COM scope. Decoding
 * checks the data with check_png first. It then reads frame 0 in the decoder's own format when
 * sample_row_of knows it, or through a converter to 32-bit BGRA otherwise. The rows are copied in
 * bands and turned by convert_sample_row into a PixelImage of 4 bytes a pixel. Encoding copies the
 * first three bytes of each pixel into 24-bit rows, writes them in bands to an HGLOBAL memory
 * stream and returns the stream's bytes. Out-of-memory results become too_large throughout.
 */
#include "backends/win32/png_codec.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/png_check.h"
#include "core/png_rows.h"
#include "backends/win32/com_use.h"

namespace {

// Out of memory is a size problem; any other decoder failure is laid to the data.
ImageError decode_failure(HRESULT result) {
    return result == E_OUTOFMEMORY ? ImageError::too_large : ImageError::malformed;
}

// The same split for encoding, where other failures belong to the codec rather than the image.
ImageError encode_failure(HRESULT result) {
    return result == E_OUTOFMEMORY ? ImageError::too_large : ImageError::codec_failed;
}

// Callers make the factory only after their ComScope reports COM usable on the thread.
bool create_factory(ComPtr<IWICImagingFactory>& factory) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(factory.receive())));
}

// The layout of rows in a decoded pixel format, the file's own samples
// unchanged; false for any other format.
bool sample_row_of(const WICPixelFormatGUID& format, SampleRow& layout) {
    struct Known {
        const GUID* format;
        SampleRow layout;
    };
    // Only formats whose raw samples convert_sample_row reads are listed; any other format is
    // decoded through the BGRA converter.
    static const Known known[] = {
        {&GUID_WICPixelFormatBlackWhite, SampleRow::grey1},
        {&GUID_WICPixelFormat2bppGray, SampleRow::grey2},
        {&GUID_WICPixelFormat4bppGray, SampleRow::grey4},
        {&GUID_WICPixelFormat8bppGray, SampleRow::grey8},
        {&GUID_WICPixelFormat16bppGray, SampleRow::grey16},
        {&GUID_WICPixelFormat1bppIndexed, SampleRow::index1},
        {&GUID_WICPixelFormat2bppIndexed, SampleRow::index2},
        {&GUID_WICPixelFormat4bppIndexed, SampleRow::index4},
        {&GUID_WICPixelFormat8bppIndexed, SampleRow::index8},
        {&GUID_WICPixelFormat24bppBGR, SampleRow::bgr8},
        {&GUID_WICPixelFormat32bppBGRA, SampleRow::bgra8},
        {&GUID_WICPixelFormat48bppRGB, SampleRow::rgb16},
        {&GUID_WICPixelFormat64bppRGBA, SampleRow::rgba16},
    };
    for (const Known& k : known)
        if (IsEqualGUID(format, *k.format)) {
            layout = k.layout;
            return true;
        }
    return false;
}

// The frame's colour table as 0xAARRGGBB words.
bool read_palette(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame,
                  std::vector<std::uint32_t>& palette) {
    ComPtr<IWICPalette> table;
    if (FAILED(factory->CreatePalette(table.receive())) || FAILED(frame->CopyPalette(table.get())))
        return false;
    UINT count = 0;
    // More than 256 colours cannot be a PNG palette and counts as failure.
    if (FAILED(table->GetColorCount(&count)) || count > 256) return false;
    palette.assign(count, 0);
    UINT got = 0;
    if (count > 0 && FAILED(table->GetColors(count, palette.data(), &got))) return false;
    // GetColors may deliver fewer than asked; the table is cut to the count it reports.
    palette.resize(got);
    return true;
}

// Copies the decoded rows of `source` into `image` in bands of about
// 256 KiB, each band turned into pixels by convert_sample_row.
HRESULT copy_rows(IWICBitmapSource* source, SampleRow layout, const SampleColors& colors,
                  PixelImage& image, bool& bad_index) {
    bad_index = false;
    const UINT width = static_cast<UINT>(image.width);
    const UINT height = static_cast<UINT>(image.height);
    // Rows are padded to 4 bytes, matching the stride CopyPixels is given: at 4 bits a sample,
    // width 10 is 40 bits, (40 + 31) / 32 * 4 = 8 bytes.
    const UINT stride = (width * sample_row_bits(layout) + 31) / 32 * 4;
    // Rows per band: as many as fit in 256 KiB, at most the height, and at least one even when one
    // row is larger; stride 4000 gives 262144 / 4000 = 65 rows.
    const UINT rows = std::max<UINT>(1, std::min<UINT>(height, (256u << 10) / stride));
    std::vector<unsigned char> band;
    // A band too large to allocate is returned as E_OUTOFMEMORY, which decode_png maps to
    // too_large.
    try {
        band.assign(static_cast<std::size_t>(stride) * rows, 0);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    for (UINT top = 0; top < height; top += rows) {
        const UINT count = std::min(rows, height - top);
        // The last band may be shorter: height 100 with 65-row bands copies 65 rows, then 35.
        const WICRect rect{0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(count)};
        const HRESULT result = source->CopyPixels(&rect, stride, stride * count, band.data());
        if (FAILED(result)) return result;
        for (UINT r = 0; r < count; ++r) {
            // Destination rows are 4 bytes a pixel, unpadded, in the same order as the decoded
            // rows.
            unsigned char* to = &image.pixels[static_cast<std::size_t>(top + r) * width * 4];
            if (!convert_sample_row(layout, &band[static_cast<std::size_t>(r) * stride], width,
                                    colors, to)) {
                // A failed row conversion is flagged so that decode_png reports malformed data
                // whatever HRESULT is returned with it.
                bad_index = true;
                return E_FAIL;
            }
        }
    }
    return S_OK;
}

// Rows per WritePixels call while encoding: about 256 KiB of 24-bit rows.
UINT band_rows(UINT stride, UINT height) {
    // The same banding rule as copy_rows, applied to the 24-bit stride.
    return std::max<UINT>(1, std::min<UINT>(height, (256u << 10) / stride));
}

// The bytes written into a memory stream.
ImageError stream_bytes(IStream* stream, std::vector<unsigned char>& out) {
    STATSTG status{};
    if (FAILED(stream->Stat(&status, STATFLAG_NONAME))) return ImageError::codec_failed;
    // The size is capped at twice max_image_bytes before it is narrowed to a ULONG and allocated.
    if (status.cbSize.QuadPart > max_image_bytes * 2) return ImageError::too_large;
    const ULONG size = static_cast<ULONG>(status.cbSize.QuadPart);
    try {
        out.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return ImageError::too_large;
    }
    LARGE_INTEGER start{};
    // After encoding, the stream's position is at its end, so it is moved back to the start before
    // reading.
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return ImageError::codec_failed;
    ULONG read = 0;
    // A short read is a failure; an empty stream reads nothing and leaves out empty.
    if (size > 0 && (FAILED(stream->Read(out.data(), size, &read)) || read != size))
        return ImageError::codec_failed;
    return ImageError::none;
}

}  // namespace

ImageError decode_png(const unsigned char* data, std::size_t size, PixelImage& out) {
    // out is emptied first, so no failure path leaves an old image in it.
    out = PixelImage{};
    PngHeader header;
    // check_png validates the data and fills the header whose sides the decoded frame must match
    // later.
    const ImageError checked = check_png(data, size, header);
    if (checked != ImageError::none) return checked;
    if (size > MAXDWORD) return ImageError::too_large;  // the memory stream takes a DWORD

    // COM is held only for this call; without it no codec can be made.
    ComScope com;
    if (!com.usable()) return ImageError::codec_failed;
    ComPtr<IWICImagingFactory> factory;
    if (!create_factory(factory)) return ImageError::codec_failed;
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.receive()))) return ImageError::codec_failed;
    // The stream only reads from the buffer; the call takes a non-const pointer.
    HRESULT result = stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size));
    if (FAILED(result)) return ImageError::codec_failed;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.receive())))
        return ImageError::codec_failed;
    // Metadata is left to be read on demand, since only the pixels are needed.
    result = decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand);
    if (FAILED(result)) return decode_failure(result);
    ComPtr<IWICBitmapFrameDecode> frame;
    // Only the first frame is decoded.
    result = decoder->GetFrame(0, frame.receive());
    if (FAILED(result)) return decode_failure(result);
    UINT width = 0;
    UINT height = 0;
    result = frame->GetSize(&width, &height);
    if (FAILED(result)) return decode_failure(result);
    // Sides that differ from those check_png read mean the data is inconsistent; the header is
    // also what the colours are given below.
    if (width != header.width || height != header.height) return ImageError::malformed;
    // The rows are read in the decoder's own format, so that 16-bit samples
    // are rounded here, and transparency applied here, the same way
    // whatever the decoder does with them; any other format goes through
    // the converter to 8-bit colour and alpha.
    WICPixelFormatGUID format{};
    result = frame->GetPixelFormat(&format);
    if (FAILED(result)) return decode_failure(result);
    SampleRow layout = SampleRow::bgra8;
    ComPtr<IWICFormatConverter> converter;
    IWICBitmapSource* source = frame.get();
    if (!sample_row_of(format, layout)) {
        if (FAILED(factory->CreateFormatConverter(converter.receive()))) return ImageError::codec_failed;
        // Any other format is converted to 32-bit BGRA without dithering, and the rows are then
        // read from the converter instead of the frame.
        result = converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                       nullptr, 0.0, WICBitmapPaletteTypeCustom);
        if (FAILED(result)) return decode_failure(result);
        layout = SampleRow::bgra8;
        source = converter.get();
    }
    std::vector<std::uint32_t> palette;
    // Only indexed layouts need the frame's colour table; a missing or unreadable table makes the
    // data malformed.
    const bool indexed = layout == SampleRow::index1 || layout == SampleRow::index2 ||
                         layout == SampleRow::index4 || layout == SampleRow::index8;
    if (indexed && !read_palette(factory.get(), frame.get(), palette)) return ImageError::malformed;
    // colors points into palette and header, which both outlive copy_rows.
    const SampleColors colors{palette.data(), static_cast<std::uint32_t>(palette.size()), &header};

    PixelImage image;
    // The pixels need no initial value: copy_rows converts every row before the image is handed
    // out, and on any failure the image is dropped.
    const ImageError allocated = allocate_pixels(image, width, height, NewPixels::unset);
    if (allocated != ImageError::none) return allocated;
    bool bad_index = false;
    result = copy_rows(source, layout, colors, image, bad_index);
    // A bad palette index is malformed data, whatever HRESULT came with it.
    if (bad_index) return ImageError::malformed;
    if (FAILED(result)) return decode_failure(result);
    // out gets the image only after every row has converted.
    out = std::move(image);
    return ImageError::none;
}

ImageError encode_png(const PixelImage& image, std::vector<unsigned char>& out) {
    out.clear();
    std::size_t bytes = 0;
    // The sides must give a valid byte count, and the pixels must hold exactly that many bytes
    // before anything is encoded.
    const ImageError sides = image_byte_count(image.width, image.height, bytes);
    if (sides != ImageError::none) return sides;
    if (image.pixels.size() != bytes) return ImageError::malformed;
    const UINT width = static_cast<UINT>(image.width);
    const UINT height = static_cast<UINT>(image.height);

    ComScope com;
    if (!com.usable()) return ImageError::codec_failed;
    ComPtr<IWICImagingFactory> factory;
    if (!create_factory(factory)) return ImageError::codec_failed;
    ComPtr<IStream> stream;
    // A growable memory stream on a new HGLOBAL, which is freed when the stream is released.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.receive()))) return ImageError::codec_failed;
    ComPtr<IWICBitmapEncoder> encoder;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.receive())))
        return ImageError::codec_failed;
    HRESULT result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    if (FAILED(result)) return encode_failure(result);
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    // options receives the encoder's property bag and is handed unchanged to the frame, so its
    // default settings apply.
    result = encoder->CreateNewFrame(frame.receive(), options.receive());
    if (FAILED(result)) return encode_failure(result);
    result = frame->Initialize(options.get());
    if (SUCCEEDED(result)) result = frame->SetSize(width, height);
    if (FAILED(result)) return encode_failure(result);
    // Pages are opaque, and only pages are saved, so the file holds 24-bit
    // colour; the encoder names the format it will take instead if it must.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    result = frame->SetPixelFormat(&format);
    if (FAILED(result)) return encode_failure(result);
    // A substituted format would need other row bytes than those written below, so the save fails
    // instead.
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) return ImageError::codec_failed;

    // 24-bit rows padded to 4 bytes: width 5 is 15 bytes, (15 + 3) & ~3 = 16.
    const UINT stride = (width * 3 + 3) & ~3u;
    const UINT rows = band_rows(stride, height);
    std::vector<unsigned char> band;
    try {
        band.assign(static_cast<std::size_t>(stride) * rows, 0);
    } catch (const std::bad_alloc&) {
        return ImageError::too_large;
    }
    for (UINT top = 0; top < height; top += rows) {
        const UINT count = std::min(rows, height - top);
        for (UINT r = 0; r < count; ++r) {
            const unsigned char* from = &image.pixels[static_cast<std::size_t>(top + r) * width * 4];
            unsigned char* to = &band[static_cast<std::size_t>(r) * stride];
            // Bytes 0 to 2 of each 4-byte pixel are copied in order into the BGR slots and the
            // fourth byte is dropped.
            for (UINT x = 0; x < width; ++x) {
                to[x * 3] = from[x * 4];
                to[x * 3 + 1] = from[x * 4 + 1];
                to[x * 3 + 2] = from[x * 4 + 2];
            }
        }
        // Each call appends count rows below those written before.
        result = frame->WritePixels(count, stride, stride * count, band.data());
        if (FAILED(result)) return encode_failure(result);
    }
    // Both the frame and the encoder must be committed before the stream holds the whole file.
    result = frame->Commit();
    if (SUCCEEDED(result)) result = encoder->Commit();
    if (FAILED(result)) return encode_failure(result);
    return stream_bytes(stream.get(), out);
}
