#include "backends/win32/png_codec.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <new>
#include <utility>

#include "core/png_check.h"
#include "backends/win32/com_use.h"

namespace {

ImageError decode_failure(HRESULT result) {
    return result == E_OUTOFMEMORY ? ImageError::too_large : ImageError::malformed;
}

ImageError encode_failure(HRESULT result) {
    return result == E_OUTOFMEMORY ? ImageError::too_large : ImageError::codec_failed;
}

bool create_factory(ComPtr<IWICImagingFactory>& factory) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(factory.receive())));
}

// Rows per WritePixels call while encoding: about 256 KiB of 24-bit rows.
UINT band_rows(UINT stride, UINT height) {
    return std::max<UINT>(1, std::min<UINT>(height, (256u << 10) / stride));
}

// The bytes written into a memory stream.
ImageError stream_bytes(IStream* stream, std::vector<unsigned char>& out) {
    STATSTG status{};
    if (FAILED(stream->Stat(&status, STATFLAG_NONAME))) return ImageError::codec_failed;
    if (status.cbSize.QuadPart > max_image_bytes * 2) return ImageError::too_large;
    const ULONG size = static_cast<ULONG>(status.cbSize.QuadPart);
    try {
        out.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return ImageError::too_large;
    }
    LARGE_INTEGER start{};
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return ImageError::codec_failed;
    ULONG read = 0;
    if (size > 0 && (FAILED(stream->Read(out.data(), size, &read)) || read != size))
        return ImageError::codec_failed;
    return ImageError::none;
}

}  // namespace

ImageError decode_png(const unsigned char* data, std::size_t size, PixelImage& out) {
    out = PixelImage{};
    PngHeader header;
    const ImageError checked = check_png(data, size, header);
    if (checked != ImageError::none) return checked;
    if (size > MAXDWORD) return ImageError::too_large;  // the memory stream takes a DWORD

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
    result = decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand);
    if (FAILED(result)) return decode_failure(result);
    ComPtr<IWICBitmapFrameDecode> frame;
    result = decoder->GetFrame(0, frame.receive());
    if (FAILED(result)) return decode_failure(result);
    UINT width = 0;
    UINT height = 0;
    result = frame->GetSize(&width, &height);
    if (FAILED(result)) return decode_failure(result);
    if (width != header.width || height != header.height) return ImageError::malformed;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.receive()))) return ImageError::codec_failed;
    result = converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom);
    if (FAILED(result)) return decode_failure(result);

    PixelImage image;
    const ImageError allocated = allocate_pixels(image, width, height);
    if (allocated != ImageError::none) return allocated;
    // Within max_image_bytes, so both fit in a UINT.
    result = converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(image.pixels.size()),
                                   image.pixels.data());
    if (FAILED(result)) return decode_failure(result);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0;
    out = std::move(image);
    return ImageError::none;
}

ImageError encode_png(const PixelImage& image, std::vector<unsigned char>& out) {
    out.clear();
    std::size_t bytes = 0;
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
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.receive()))) return ImageError::codec_failed;
    ComPtr<IWICBitmapEncoder> encoder;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.receive())))
        return ImageError::codec_failed;
    HRESULT result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    if (FAILED(result)) return encode_failure(result);
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    result = encoder->CreateNewFrame(frame.receive(), options.receive());
    if (FAILED(result)) return encode_failure(result);
    result = frame->Initialize(options.get());
    if (SUCCEEDED(result)) result = frame->SetSize(width, height);
    if (FAILED(result)) return encode_failure(result);
    // The fourth byte of our pixels means nothing, so the file holds 24-bit
    // colour; the encoder names the format it will take instead if it must.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    result = frame->SetPixelFormat(&format);
    if (FAILED(result)) return encode_failure(result);
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) return ImageError::codec_failed;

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
            for (UINT x = 0; x < width; ++x) {
                to[x * 3] = from[x * 4];
                to[x * 3 + 1] = from[x * 4 + 1];
                to[x * 3 + 2] = from[x * 4 + 2];
            }
        }
        result = frame->WritePixels(count, stride, stride * count, band.data());
        if (FAILED(result)) return encode_failure(result);
    }
    result = frame->Commit();
    if (SUCCEEDED(result)) result = encoder->Commit();
    if (FAILED(result)) return encode_failure(result);
    return stream_bytes(stream.get(), out);
}
