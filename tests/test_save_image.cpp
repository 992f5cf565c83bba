// Saving page rectangles as BMP files: the file format, the name rule of the
// save dialog, failures, and the "Save image as..." command end to end.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "graphics.h"
#include "core/bmp_format.h"
#include "backends/win32/bmp_writer.h"
#include "backends/win32/packed_dib.h"
#include "support/test_support.h"
#include "backends/win32/window_frame.h"

namespace {

// ---- Pure rules --------------------------------------------------------------

TEST(BmpName, DialogChoicesGetBmpAppendedUnlessTheyEndInAThreeLetterExtension) {
    // The two long names sit on each side of a length limit of the dialog's name rule. The
    // 255-character name gains ".BMP" and becomes 259 characters. Any name of 256 characters or
    // more is kept unchanged. For the short names, ".BMP" is left off only when the dot is fourth
    // from the end, as in ".bmp" or "pic.png". In "a.b" the dot is third from the end, so that
    // name gains ".BMP".
    const std::string long_plain(255, 'n');
    const std::string longer_plain(256, 'n');
    const struct {
        std::string chosen, written;
    } cases[] = {
        {"chart", "chart.BMP"},
        {"a.bmp", "a.bmp"},
        {"pic.png", "pic.png"},        // kept: a BMP file under that name
        {"x", "x.BMP"},
        {"pic.jpeg", "pic.jpeg.BMP"},  // the dot is not fourth from the end
        {".bmp", ".bmp"},
        {"abc", "abc.BMP"},
        {"", ".BMP"},
        {"C:\\my.pictures\\chart", "C:\\my.pictures\\chart.BMP"},
        {"C:\\out\\a.b", "C:\\out\\a.b.BMP"},
        {long_plain, long_plain + ".BMP"},
        {longer_plain, longer_plain},  // 256 characters or more stay as chosen
        {longer_plain + ".x", longer_plain + ".x"},
    };
    // Each case is checked on its own, and the streamed name labels any failure.
    for (const auto& c : cases)
        EXPECT_EQ(bmp_name_for_choice(c.chosen), c.written) << "chosen: " << c.chosen;
}

// memcpy reads the field without an aligned or typed access. The value comes out in host byte
// order, which on Windows is little-endian, the same order as the BMP fields.
DWORD u32_at(const unsigned char* bytes, std::size_t offset) {
    DWORD value;
    std::memcpy(&value, bytes + offset, 4);
    return value;
}

// Worked example: 5 x 3 at 24 bits is 15 bytes per row, padded to 16, so 48 bytes of pixels. The
// file is 14 + 40 + 48 = 102 bytes, with pixels at offset 54. At 1 bit, 33 pixels need 5 bytes,
// padded to 8, so 2 rows make 16. A two-entry palette of 8 bytes moves the offset to 62. For RLE
// compression the image size is taken from biSizeImage, so 1078 + 77 = 1155.
TEST(BmpFileHeader, SizesAndOffsetsFollowFromHeaderTableAndRows) {
    const struct {
        LONG width, height;
        WORD bits;
        DWORD compression, size_image;
        DWORD palette_bytes;
        DWORD image_size, file_size, offset;
    } cases[] = {
        {640, 480, 24, BI_RGB, 0, 0, 921600, 921654, 54},
        {5, 3, 24, BI_RGB, 999, 0, 48, 102, 54},      // a stale biSizeImage is ignored
        {33, 2, 1, BI_RGB, 0, 8, 16, 78, 62},
        {10, 10, 8, BI_RGB, 0, 1024, 120, 1198, 1078},
        {10, 10, 8, BI_RLE8, 77, 1024, 77, 1155, 1078},  // encoded: as the header says
        {10, 10, 4, BI_RLE4, 33, 64, 33, 151, 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " x " << c.bits);
        BITMAPINFOHEADER header{};
        header.biSize = 40;
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biBitCount = c.bits;
        header.biCompression = c.compression;
        header.biSizeImage = c.size_image;
        EXPECT_EQ(bmp_image_size(&header), c.image_size);
        // The arguments are the info header size, the palette bytes and the image bytes. The
        // offset is 14 plus the first two, and the file size adds the third.
        const auto bytes = bmp_file_header(40, c.palette_bytes, c.image_size);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(u32_at(bytes.data(), 2), c.file_size);
        // The two reserved 16-bit fields must both be zero.
        EXPECT_EQ(u32_at(bytes.data(), 6), 0u);
        EXPECT_EQ(u32_at(bytes.data(), 10), c.offset);
    }
}

// ---- Files -------------------------------------------------------------------

std::vector<unsigned char> read_file(const std::string& name) {
    // A file that cannot be opened yields an empty vector, so callers see size 0 rather than an
    // error.
    std::ifstream in(name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Any attributes count, so a directory under the name also "exists".
bool exists(const std::string& name) {
    return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A fresh empty folder for one test's files, removed afterwards.
class Folder {
public:
    // Leftovers of an earlier, interrupted run are removed before the folder is made again.
    explicit Folder(const std::string& name) : path_(test::program_folder() + name) {
        clear();
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~Folder() { clear(); }
    // Joins with a backslash, so names may hold further subfolders, such as "missing\\x.bmp".
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
    const std::string& path() const { return path_; }
    // The "." and ".." entries are dropped. Names come back in the order the search returns them,
    // and the tests compare against lists of one name or none.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            if (std::strcmp(found.cFileName, ".") && std::strcmp(found.cFileName, ".."))
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

private:
    // Only one level is cleared: a subfolder is removed only if RemoveDirectoryA finds it empty.
    void clear() {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = path_ + "\\" + found.cFileName;
                // Read-only is cleared first, or DeleteFileA would fail on the file the read-only
                // test leaves behind.
                SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryA(name.c_str());
                else
                    DeleteFileA(name.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(path_.c_str());
    }
    std::string path_;
};

// binary mode keeps the content byte for byte, with no newline translation.
void write_file(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
}

// A packed DIB of a w x h 24-bit image, or one with a 12-byte core header.
HGLOBAL make_dib(int width, int height, bool core_header = false) {
    // The padded row length times height, e.g. 16 * 3 = 48 for 5 x 3.
    const DWORD rows = dib_row_bytes(24, width) * height;
    // GHND gives a zeroed, moveable block. The block always reserves 40 header bytes, even for the
    // 12-byte variant.
    HGLOBAL block = GlobalAlloc(GHND, 40 + rows);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    BITMAPINFOHEADER header{};
    // Only biSize changes for the core case. The bytes still follow the 40-byte layout, so the
    // writer must reject the block on biSize alone.
    header.biSize = core_header ? 12 : 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    std::memcpy(bytes, &header, sizeof header);
    // i * 7 truncated to a byte gives each position a known value, so the test can check that
    // pixels are copied in order and not shifted.
    for (DWORD i = 0; i < rows; ++i) bytes[40 + i] = static_cast<unsigned char>(i * 7);
    GlobalUnlock(block);
    return block;
}

TEST(WritePackedDib, ReplacesAFileWithTheWholeImage) {
    Folder folder("write_dib");
    const std::string name = folder / "out.bmp";
    // 5000 bytes is longer than the 102-byte image, so any leftover tail would show up in the size
    // check.
    write_file(name, std::string(5000, 'x'));  // longer than the image
    HGLOBAL dib = make_dib(5, 3);
    EXPECT_EQ(write_packed_dib(dib, name.c_str()), bmp_written);
    free_packed_dib(dib);
    const auto bytes = read_file(name);
    ASSERT_EQ(bytes.size(), 54u + 48u);
    EXPECT_EQ(u32_at(bytes.data(), 2), 102u);
    // The 14-byte file header plus 20 bytes into the info header is biSizeImage, which was 0 in
    // the block and must be computed.
    EXPECT_EQ(u32_at(bytes.data(), 14 + 20), 48u);  // biSizeImage filled in
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(bytes[54 + i], static_cast<unsigned char>(i * 7)) << i;
    // A single entry means no temporary or backup file remained next to the output.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"out.bmp"});
}

TEST(WritePackedDib, FailuresLeaveNoFileUnderTheNameAndSayWhy) {
    Folder folder("write_dib_failures");
    HGLOBAL dib = make_dib(4, 4);

    // A null block fails before any file is created.
    EXPECT_EQ(write_packed_dib(nullptr, (folder / "none.bmp").c_str()), bmp_no_dib);
    EXPECT_FALSE(exists(folder / "none.bmp"));

    HGLOBAL core = make_dib(4, 4, true);
    EXPECT_EQ(write_packed_dib(core, (folder / "core.bmp").c_str()), bmp_unsupported_header);
    EXPECT_FALSE(exists(folder / "core.bmp"));
    free_packed_dib(core);

    // Clearing the error first proves that the failing write set it itself.
    SetLastError(0);
    EXPECT_EQ(write_packed_dib(dib, (folder / "missing\\x.bmp").c_str()), bmp_write_failed);
    EXPECT_NE(GetLastError(), 0u);

    // A read-only file keeps its content.
    const std::string locked = folder / "locked.bmp";
    write_file(locked, "old picture");
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    SetLastError(0);
    EXPECT_EQ(write_packed_dib(dib, locked.c_str()), bmp_write_failed);
    EXPECT_NE(GetLastError(), 0u);
    const auto kept = read_file(locked);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "old picture");

    // Nothing half-written is left behind.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"locked.bmp"});
    free_packed_dib(dib);
}

TEST(SavedFiles, AProcessEndedWhileItSavesLeavesNoTemporaryFile) {
    // The child saves a 640 x 480 window again and again into one file; the
    // close control of its close_exits window ends the process at whatever
    // point the write has reached. BMP and PNG files are written alike.
    for (const char* name : {"picture.bmp", "picture.png"}) {
        SCOPED_TRACE(name);
        // name + 8 skips "picture.", so the folders are "saving_ended_bmp" and "saving_ended_png".
        Folder folder(std::string("saving_ended_") + (name + 8));
        const std::string picture = folder / name;
        for (int run = 0; run < 30; ++run) {
            SCOPED_TRACE(run);
            // The child writes into this folder until it is closed. The quotes keep paths with
            // spaces intact.
            test::Child child("\"" + test::program_folder() + "window_child.exe\" save-until-closed \"" +
                              folder.path() + "\" " + name);
            ASSERT_TRUE(child.started());
            HWND window = test::find_process_window(child.id(), "GrivoLibrary", "saving");
            ASSERT_NE(window, nullptr);
            // The first save must have finished before the close is timed, so the file under the
            // name always exists.
            ASSERT_TRUE(test::wait_until([&] { return exists(picture); }));
            // run % 7 gives delays of 0, 3, ... 18 ms, spread over the cycle of the repeated
            // write.
            Sleep(static_cast<DWORD>(run % 7) * 3);  // a different moment of the write each time
            PostMessageA(window, WM_CLOSE, 0, 0);
            // Exit code 0 within ten seconds, so closing during a write must not crash or hang the
            // child.
            ASSERT_EQ(child.wait(10000), 0);
            EXPECT_EQ(folder.files(), std::vector<std::string>{name});
            // The picture under its name is always whole.
            if (std::strcmp(name, "picture.bmp") == 0)
                EXPECT_EQ(read_file(picture).size(), 54u + 640u * 3u * 480u);
            graphics_image* image = load_image_file(picture.c_str());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(get_image_width(image), 640);
            EXPECT_EQ(get_image_height(image), 480);
            free_image(image);
        }
    }
}

// ---- Saving pages ------------------------------------------------------------

// A BMP file as written by the library: 24-bit, bottom-up rows.
struct Bmp {
    std::vector<unsigned char> bytes;
    DWORD u32(std::size_t offset) const { return u32_at(bytes.data(), offset); }
    // Offsets 18 and 22 are biWidth and biHeight, 4 and 8 bytes into the info header that starts
    // at 14.
    int width() const { return static_cast<int>(u32(18)); }
    int height() const { return static_cast<int>(u32(22)); }
    COLORREF pixel(int x, int y) const {
        const std::size_t row = dib_row_bytes(24, width());
        // Rows are stored bottom-up, so screen row y is file row height - 1 - y. For example, y =
        // 0 of a 480-row file reads row 479. Offset 10 holds the pixel data start.
        const unsigned char* p = &bytes[u32(10) + (height() - 1 - y) * row + x * 3];
        // Each pixel is stored blue, green, red.
        return RGB(p[2], p[1], p[0]);
    }
};

// Every pixel of a page, rows top to bottom, whatever its viewport origin.
std::vector<COLORREF> page_snapshot(WindowState& state, int page) {
    return test::page_snapshot(state, page).pixels;
}

// Fills a page with a pattern in which neighbouring pixels differ.
void paint_pattern(WindowState& state, int page, int seed) {
    // Red is x + seed, green is y, and blue is x*3 + y*5 + seed, each taken mod 256. Horizontal
    // neighbours differ by 1 in red and vertical ones by 1 in green, so a shift of one pixel is
    // caught.
    std::vector<DWORD> pixels(static_cast<std::size_t>(state.width) * state.height);
    for (int y = 0; y < state.height; ++y)
        for (int x = 0; x < state.width; ++x)
            pixels[static_cast<std::size_t>(y) * state.width + x] =
                (static_cast<DWORD>(x + seed) & 0xFF) << 16 | (static_cast<DWORD>(y) & 0xFF) << 8 |
                (static_cast<DWORD>(x * 3 + y * 5 + seed) & 0xFF);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = state.width;
    // A negative height marks top-down rows, matching the order the vector is filled in.
    info.bmiHeader.biHeight = -state.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    // The page lock keeps the library from drawing on or copying the page while it is repainted.
    test::page_lock(state).acquire(INFINITE);
    POINT origin;
    // The origin is moved to 0,0 so the pattern lands at page coordinates whatever the viewport.
    // It is restored afterwards so the window's state is unchanged.
    SetViewportOrgEx(test::page_dc(state, page), 0, 0, &origin);
    SetDIBitsToDevice(test::page_dc(state, page), 0, 0, state.width, state.height, 0, 0, 0,
                      state.height, pixels.data(), &info, DIB_RGB_COLORS);
    SetViewportOrgEx(test::page_dc(state, page), origin.x, origin.y, nullptr);
    test::page_lock(state).release();
}

// Checks that `file` holds exactly the page area cx x cy at (left, top).
void expect_page_area(const Bmp& file, const std::vector<COLORREF>& page, int page_width,
                      int left, int top, int cx, int cy) {
    ASSERT_GE(file.bytes.size(), 54u);
    EXPECT_EQ(file.bytes[0], 'B');
    // An offset of 54 means no palette between the 40-byte header and the pixels.
    EXPECT_EQ(file.u32(10), 54u);
    EXPECT_EQ(file.u32(14), 40u);
    // Byte 28 is the low byte of biBitCount, 14 bytes into the info header.
    EXPECT_EQ(file.bytes[28], 24);
    ASSERT_EQ(file.width(), cx);
    ASSERT_EQ(file.height(), cy);
    ASSERT_EQ(file.bytes.size(), 54u + dib_row_bytes(24, cx) * cy);
    // Mismatches are counted rather than asserted one by one, so a wrong file reports one number
    // instead of up to 307200 failures.
    int wrong = 0;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            wrong += file.pixel(x, y) != page[static_cast<std::size_t>(top + y) * page_width + left + x];
    EXPECT_EQ(wrong, 0) << "pixels that differ from the page";
}

class SaveImage : public ::testing::Test {
protected:
    void SetUp() override {
        // The window number must be non-negative; the fixture then works on the current window's
        // state.
        ASSERT_GE(open_window(640, 480, "Saved Chart", 0, 0, false, false), 0);
        state_ = &test::state_of(current_window);
        paint_pattern(*state_, 0, 0);
    }
    void TearDown() override { close_window(-2); }
    Bmp save(const std::string& name, int left, int top, int right, int bottom,
             bool active = false) {
        // Success is required for every save made through this helper. The file is then read back
        // whole.
        EXPECT_TRUE(save_image_file(name.c_str(), left, top, right, bottom, active, nullptr));
        return Bmp{read_file(name)};
    }
    WindowState* state_ = nullptr;
    // Constructed with the fixture, before SetUp, and destroyed after TearDown, so each test
    // starts in an empty folder.
    Folder folder_{"save_image"};
};

TEST_F(SaveImage, WholePageIsSavedAsA24BitFileOfEveryPixel) {
    // 0x7FFFFFFF is the largest int and is clamped to the 640 x 480 page.
    const Bmp file = save(folder_ / "page.bmp", 0, 0, 0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(file.bytes.size(), 921654u);
    EXPECT_EQ(file.u32(2), 921654u);
    EXPECT_EQ(file.u32(14 + 20), 921600u);  // rows of 1920 bytes
    expect_page_area(file, page_snapshot(*state_, 0), 640, 0, 0, 640, 480);
}

TEST_F(SaveImage, RectanglesAreClampedToThePage) {
    const auto page = page_snapshot(*state_, 0);
    // Right and bottom are inclusive and the corners are sorted. (30,40)-(20,10) becomes x 20..30
    // and y 10..40, which is 11 x 31. (600,470)-(700,500) is cut at 639 and 479, leaving 40 x 10.
    // (-1,5)-(3,5) starts at 0, giving 4 x 1.
    const struct {
        int left, top, right, bottom;
        int x, y, cx, cy;
    } cases[] = {
        {10, 20, 10, 20, 10, 20, 1, 1},
        {-5, -5, 100000, 100000, 0, 0, 640, 480},
        {600, 470, 700, 500, 600, 470, 40, 10},
        {30, 40, 20, 10, 20, 10, 11, 31},  // corners in either order
        {-1, 5, 3, 5, 0, 5, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.left << ", " << c.top << ", " << c.right
                                          << ", " << c.bottom << ")");
        expect_page_area(save(folder_ / "area.bmp", c.left, c.top, c.right, c.bottom), page, 640,
                         c.x, c.y, c.cx, c.cy);
    }
}

TEST_F(SaveImage, MovedViewportDoesNotShiftTheSavedPicture) {
    // The save rectangle is in page coordinates, so the moved viewport must not offset it. A
    // corner at (5,7) still names page pixel (5,7).
    set_viewport(100, 50, 400, 300, 1);
    expect_page_area(save(folder_ / "moved.bmp", 0, 0, 639, 479), page_snapshot(*state_, 0), 640,
                     0, 0, 640, 480);
    expect_page_area(save(folder_ / "corner.bmp", 5, 7, 5, 7), page_snapshot(*state_, 0), 640, 5,
                     7, 1, 1);
}

TEST_F(SaveImage, ActiveOrVisualPageAsAsked) {
    paint_pattern(*state_, 1, 77);
    state_->active_page = 1;  // drawing goes to page 1 while page 0 is shown
    expect_page_area(save(folder_ / "visual.bmp", 0, 0, 639, 479), page_snapshot(*state_, 0), 640,
                     0, 0, 640, 480);
    expect_page_area(save(folder_ / "active.bmp", 0, 0, 639, 479, true),
                     page_snapshot(*state_, 1), 640, 0, 0, 640, 480);
    state_->active_page = 0;
}

TEST_F(SaveImage, GivenNameIsUsedUnchangedAndFailureIsReturnedWithoutABox) {
    save(folder_ / "plain_name", 0, 0, 1, 1);
    EXPECT_TRUE(exists(folder_ / "plain_name"));
    EXPECT_FALSE(exists(folder_ / "plain_name.BMP"));

    // A program that names the file is told by the result; no box is shown.
    std::atomic<bool> done{false};
    // Set by the saver thread and read only after join, which orders the two accesses.
    bool saved = true;
    // The save runs on another thread so that, if a box did appear, the main thread could still
    // dismiss it and the test would not hang.
    std::thread saver([&] {
        saved = save_image_file((folder_ / "missing\\x.bmp").c_str(), 0, 0, 9, 9, false,
                                window_handle(*state_));
        done = true;
    });
    // The search waits up to 1000 ms for a dialog titled "Error" in this process.
    HWND box = test::find_process_window(GetCurrentProcessId(), "#32770", "Error", 1000);
    if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
    saver.join();
    EXPECT_EQ(box, nullptr) << "an error box was shown";
    EXPECT_FALSE(saved);
}

// ---- The menu command ----------------------------------------------------------

HWND wait_for_dialog(const char* title = nullptr) {
    return test::find_process_window(GetCurrentProcessId(), "#32770", title);
}

TEST_F(SaveImage, MenuCommandSavesTheVisualPageUnderTheTypedNameWithBmpAdded) {
    // The command is posted, not sent, so the dialog it opens runs on the window's thread while
    // this thread goes on.
    PostMessageA(window_handle(*state_), WM_SYSCOMMAND, command_save_image, 0);
    HWND dialog = wait_for_dialog();
    ASSERT_NE(dialog, nullptr) << "no save dialog";

    // The dialog holds no page lock: drawing goes on while it is open.
    set_fill_style(1, 0x00336699);
    // If the dialog held the page lock, this fill would block and the test would hang.
    fill_bar(100, 100, 200, 150);
    const auto before = page_snapshot(*state_, 0);
    // Fill colours are packed as 0x00BBGGRR, so 0x00336699 reads back as RGB(0x99, 0x66, 0x33).
    // Pixel (150, 120) lies inside the bar.
    EXPECT_EQ(before[120 * 640 + 150], RGB(0x99, 0x66, 0x33));

    const std::string typed = folder_ / "chart";
    SetDlgItemTextA(dialog, 0x47C, typed.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // Drawing while the file is written waits for the copy and is not lost.
    set_fill_style(1, 0x00CC00FF);
    // This fill races with the save, so the file may show the page before or after it.
    fill_bar(0, 0, 640, 480);
    // The writer moves the finished file into place and then closes it: until
    // it has, the file may not yet be open to a reader.
    ASSERT_TRUE(test::wait_until([&] { return read_file(typed + ".BMP").size() >= 54u; }));
    EXPECT_FALSE(exists(typed));

    const Bmp file{read_file(typed + ".BMP")};
    const auto after = page_snapshot(*state_, 0);
    EXPECT_EQ(after[0], RGB(0xFF, 0x00, 0xCC));
    EXPECT_EQ(after[479 * 640 + 639], RGB(0xFF, 0x00, 0xCC));
    // The file holds the picture as it was before or after the bar, whole.
    const bool whole_before = file.bytes.size() == 921654u && file.pixel(0, 0) == before[0];
    expect_page_area(file, whole_before ? before : after, 640, 0, 0, 640, 480);
}

TEST_F(SaveImage, CancelledMenuCommandWritesNothing) {
    PostMessageA(window_handle(*state_), WM_SYSCOMMAND, command_save_image, 0);
    HWND dialog = wait_for_dialog();
    ASSERT_NE(dialog, nullptr) << "no save dialog";
    SetDlgItemTextA(dialog, 0x47C, (folder_ / "cancelled").c_str());
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(test::wait_until([&] { return !IsWindow(dialog); }));
    SendMessageA(window_handle(*state_), WM_NULL, 0, 0);  // the command has returned
    EXPECT_TRUE(folder_.files().empty());
}

TEST_F(SaveImage, FailedMenuSaveShowsTheReasonOnceThePageIsFree) {
    // A folder already has the name the file would get.
    CreateDirectoryA((folder_ / "taken.BMP").c_str(), nullptr);
    // Saving over a directory must fail, so the reason box appears.
    PostMessageA(window_handle(*state_), WM_SYSCOMMAND, command_save_image, 0);
    HWND dialog = wait_for_dialog();
    ASSERT_NE(dialog, nullptr) << "no save dialog";
    SetDlgItemTextA(dialog, 0x47C, (folder_ / "taken").c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);

    HWND box = wait_for_dialog("Error");
    ASSERT_NE(box, nullptr) << "no error box";
    char text[512] = {};
    // Only the box's text is checked for being non-empty; its wording is not fixed.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_GT(std::strlen(text), 0u) << "the box gives no reason";
    // The box is up while the page is free for drawing.
    EXPECT_TRUE(test::page_lock(*state_).acquire(2000));
    test::page_lock(*state_).release();
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(test::wait_until([&] { return !IsWindow(box); }));

    // The directory is left as it was, and no stray file sits beside it.
    const DWORD attributes = GetFileAttributesA((folder_ / "taken.BMP").c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"taken.BMP"});
}

}  // namespace
