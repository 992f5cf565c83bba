// image_bench: the image calls timed side by side with the platform calls
// that do the same work, in one run:
//   - get_image + put_image (+ free_image) of a 64 x 64 block on a shown page
//     against BitBlt of the block into a ready memory bitmap and back;
//   - saving a 640 x 480 page as BMP and as PNG with save_image_file against
//     GetDIBits and WriteFile (BMP) or the imaging component's encoder
//     writing to a file stream (PNG);
//   - loading those files with load_image_file against LoadImageA (BMP) or
//     the imaging component's decoder reading the file (PNG).
// Library and platform batches alternate; each figure is the median of the
// repetitions, and the ratio the median of the ratios of neighbouring batches.
//
// Usage: image_bench [repetitions]   (default 21)
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/images.h"
#include "bench_clock.h"
#include "side_by_side.h"
#include "raw_page.h"
#include "graphics.h"

namespace {

constexpr int window_width = 640;
constexpr int window_height = 480;
int repetitions = 21;

template <typename Library, typename Raw>
void compare(const char* name, int batch, double goal, Library library, Raw raw) {
    const SideBySide times = side_by_side(repetitions, batch, library, raw);
    std::printf("  %-40s %10.1f %10.1f %8.2f   %s\n", name, times.library_us, times.raw_us, times.ratio,
                goal <= 0 ? "-" : times.ratio <= goal ? "yes" : "NO");
}

// A memory page like the window's.
struct RawPage {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ kept;
    RawPage(int cx, int cy) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = make_raw_page_bitmap(cx, cy);
        kept = SelectObject(dc, bitmap);
        ReleaseDC(nullptr, screen);
    }
    ~RawPage() {
        SelectObject(dc, kept);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;
};

// Rows of a page as 24-bit DIB pixels, top row first or (as BMP files hold
// them) bottom row first.
std::vector<unsigned char> page_rows_24(const RawPage& page, BITMAPINFO& info, bool bottom_up) {
    info = BITMAPINFO{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = window_width;
    info.bmiHeader.biHeight = bottom_up ? window_height : -window_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const DWORD stride = (window_width * 3 + 3) & ~3u;
    std::vector<unsigned char> rows(static_cast<size_t>(stride) * window_height);
    // The bitmap may not be selected into a DC while its bits are read.
    SelectObject(page.dc, page.kept);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, page.bitmap, 0, window_height, rows.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    SelectObject(page.dc, page.bitmap);
    return rows;
}

void raw_save_bmp(const RawPage& page, const std::string& name) {
    BITMAPINFO info;
    const std::vector<unsigned char> rows = page_rows_24(page, info, true);
    info.bmiHeader.biSizeImage = static_cast<DWORD>(rows.size());
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(rows.size());
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, &header, sizeof header, &written, nullptr);
    WriteFile(file, &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr);
    WriteFile(file, rows.data(), static_cast<DWORD>(rows.size()), &written, nullptr);
    CloseHandle(file);
}

IWICImagingFactory* make_factory() {
    IWICImagingFactory* factory = nullptr;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
    return factory;
}

void raw_save_png(const RawPage& page, const std::string& name) {
    BITMAPINFO info;
    std::vector<unsigned char> rows = page_rows_24(page, info, false);
    const UINT stride = (window_width * 3 + 3) & ~3u;
    IWICImagingFactory* factory = make_factory();
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    factory->CreateStream(&stream);
    std::wstring wide(name.begin(), name.end());
    stream->InitializeFromFilename(wide.c_str(), GENERIC_WRITE);
    factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    encoder->Initialize(stream, WICBitmapEncoderNoCache);
    encoder->CreateNewFrame(&frame, &options);
    frame->Initialize(options);
    frame->SetSize(window_width, window_height);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    frame->SetPixelFormat(&format);
    frame->WritePixels(window_height, stride, static_cast<UINT>(rows.size()), rows.data());
    frame->Commit();
    encoder->Commit();
    options->Release();
    frame->Release();
    encoder->Release();
    stream->Release();
    factory->Release();
}

void raw_load_png(const std::string& name, std::vector<unsigned char>& pixels) {
    IWICImagingFactory* factory = make_factory();
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    std::wstring wide(name.begin(), name.end());
    factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                       WICDecodeMetadataCacheOnDemand, &decoder);
    decoder->GetFrame(0, &frame);
    UINT cx = 0, cy = 0;
    frame->GetSize(&cx, &cy);
    factory->CreateFormatConverter(&converter);
    converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                          0.0, WICBitmapPaletteTypeCustom);
    pixels.resize(static_cast<size_t>(cx) * cy * 4);
    converter->CopyPixels(nullptr, cx * 4, static_cast<UINT>(pixels.size()), pixels.data());
    converter->Release();
    frame->Release();
    decoder->Release();
    factory->Release();
}

// Fills the current window's page and a raw page with the same picture: bars,
// lines and text, so that the files compress as a drawing does.
void draw_picture(HDC raw) {
    for (int i = 0; i < 24; ++i) {
        set_fill_style(1 + i % 11, i % 15 + 1);
        fill_bar(i * 26, 40 + i * 7, i * 26 + 24, 470);
        set_draw_color(15 - i % 15);
        draw_line(0, i * 20, 639, 479 - i * 20);
    }
    set_text_style(4, 0, 3);
    draw_text_at(20, 10, "Image benchmark 640 x 480");
    // The same pixels on the raw page.
    graphics_image* whole = get_image(0, 0, window_width - 1, window_height - 1);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = window_width;
    info.bmiHeader.biHeight = -window_height;  // the image's rows run top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(raw, 0, 0, window_width, window_height, 0, 0, 0, window_height,
                      whole->pixels.pixels.data(), &info, DIB_RGB_COLORS);
    free_image(whole);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) repetitions = std::max(1, std::atoi(argv[1]));
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    if (open_window(window_width, window_height, "Image benchmark", 0, 0, false, false) < 0) {
        std::printf("open_window failed\n");
        return 1;
    }
    RawPage raw(window_width, window_height);
    draw_picture(raw.dc);

    std::printf("Images (microseconds per call, median of %d batches; ratio: median of the "
                "ratios of neighbouring batches)\n", repetitions);
    std::printf("  %-40s %10s %10s %8s   %s\n", "operation", "library", "platform", "ratio",
                "within goal");

    // A 64 x 64 block taken from one place and put at another, moved a little
    // from call to call (both sides alike).
    const auto move_block = [](int operation) {
        return [operation](int i) {
            const int o = i & 63;
            graphics_image* image = get_image(100 + o, 100, 163 + o, 163);
            put_image(300 + o, 200, image, operation);
            free_image(image);
        };
    };
    RawPage block(64, 64);
    compare("get_image + put_image copy (64 x 64)", 200, 1.3,
            move_block(IMAGE_COPY),
            [&](int i) {
                const int o = i & 63;
                BitBlt(block.dc, 0, 0, 64, 64, raw.dc, 100 + o, 100, SRCCOPY);
                BitBlt(raw.dc, 300 + o, 200, 64, 64, block.dc, 0, 0, SRCCOPY);
            });
    compare("get_image + put_image xor (64 x 64)", 200, 1.3,
            move_block(IMAGE_XOR),
            [&](int i) {
                const int o = i & 63;
                BitBlt(block.dc, 0, 0, 64, 64, raw.dc, 100 + o, 100, SRCCOPY);
                BitBlt(raw.dc, 300 + o, 200, 64, 64, block.dc, 0, 0, SRCINVERT);
            });
    // The same with the platform making a bitmap for each block, as a
    // program does that keeps blocks of its own.
    compare("  against a new bitmap per block", 200, 0,
            move_block(IMAGE_COPY),
            [&](int i) {
                const int o = i & 63;
                HDC dc = CreateCompatibleDC(raw.dc);
                HBITMAP bitmap = CreateCompatibleBitmap(raw.dc, 64, 64);
                HGDIOBJ kept = SelectObject(dc, bitmap);
                BitBlt(dc, 0, 0, 64, 64, raw.dc, 100 + o, 100, SRCCOPY);
                BitBlt(raw.dc, 300 + o, 200, 64, 64, dc, 0, 0, SRCCOPY);
                SelectObject(dc, kept);
                DeleteObject(bitmap);
                DeleteDC(dc);
            });
    compare("get_image + free_image alone (64 x 64)", 200, 0,
            [](int i) { free_image(get_image(100 + (i & 63), 100, 163 + (i & 63), 163)); },
            [&](int i) { BitBlt(block.dc, 0, 0, 64, 64, raw.dc, 100 + (i & 63), 100, SRCCOPY); });
    {
        // What an image's memory costs by itself: allocated and released.
        auto allocate = [](int) {
            PixelImage image;
            allocate_pixels(image, 64, 64, NewPixels::unset);
        };
        time_batch(allocate, 200);
        std::vector<double> times;
        for (int rep = 0; rep < repetitions; ++rep) times.push_back(time_batch(allocate, 200));
        std::printf("  %-40s %10.1f\n", "  of which 64 x 64 pixel memory", median(times));
    }
    graphics_image* sprite = get_image(0, 0, 63, 63);
    compare("put_image copy alone (64 x 64)", 200, 0,
            [sprite](int i) { put_image(300 + (i & 63), 200, sprite, IMAGE_COPY); },
            [&](int i) { BitBlt(raw.dc, 300 + (i & 63), 200, 64, 64, block.dc, 0, 0, SRCCOPY); });
    free_image(sprite);

    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string library_bmp = std::string(folder) + "image_bench_library.bmp";
    const std::string raw_bmp = std::string(folder) + "image_bench_raw.bmp";
    const std::string library_png = std::string(folder) + "image_bench_library.png";
    const std::string raw_png = std::string(folder) + "image_bench_raw.png";
    const int last_x = window_width - 1, last_y = window_height - 1;

    std::printf("\nFiles of the whole 640 x 480 page (microseconds per call)\n");
    compare("save_image_file .bmp", 3, 0,
            [&](int) { save_image_file(library_bmp.c_str(), 0, 0, last_x, last_y, true, nullptr); },
            [&](int) { raw_save_bmp(raw, raw_bmp); });
    compare("save_image_file .png", 3, 0,
            [&](int) { save_image_file(library_png.c_str(), 0, 0, last_x, last_y, true, nullptr); },
            [&](int) { raw_save_png(raw, raw_png); });
    compare("load_image_file .bmp", 3, 0,
            [&](int) { free_image(load_image_file(library_bmp.c_str())); },
            [&](int) {
                HANDLE bitmap = LoadImageA(nullptr, raw_bmp.c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_CREATEDIBSECTION);
                DeleteObject(bitmap);
            });
    std::vector<unsigned char> pixels;
    compare("load_image_file .png", 3, 0,
            [&](int) { free_image(load_image_file(library_png.c_str())); },
            [&](int) { raw_load_png(raw_png, pixels); });

    graphics_image* check = load_image_file(library_png.c_str());
    std::printf("\nThe saved PNG loads back as %d x %d\n", get_image_width(check),
                get_image_height(check));
    free_image(check);
    for (const std::string* name : {&library_bmp, &raw_bmp, &library_png, &raw_png})
        DeleteFileA(name->c_str());
    close_window(-2);
    CoUninitialize();
    std::fflush(stdout);
    return 0;
}
