// The bar chart program run as a user runs it: its window, its picture pixel
// by pixel, and the ways it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "support/test_support.h"

namespace {

constexpr int width = 640;
constexpr int height = 480;

constexpr COLORREF black = 0x000000;
constexpr COLORREF yellow = 0x00FFFF;
constexpr COLORREF white = 0xFFFFFF;

std::string demo_path() { return test::program_folder() + "..\\bar_chart.exe"; }

// ---- The chart ------------------------------------------------------------------

struct Segment {
    int x1, y1, x2, y2;
};
// Axes and arrow heads, white and 2 pixels thick.
const Segment axis_strokes[] = {
    {80, 420, 80, 60},   {80, 420, 580, 420}, {70, 70, 80, 60},
    {90, 70, 80, 60},    {570, 410, 580, 420}, {570, 430, 580, 420},
};

struct Label {
    int x, y;  // top-left corner of the text
    const char* text;
    RECT area;  // where its glyphs may lie: the cell, generously
    RECT glyph_only;  // part of the area that no line crosses
};
const Label labels[] = {
    {275, 0, "Bar Chart", {275, 0, 425, 25}, {275, 0, 425, 25}},
    {75, 35, "Y", {75, 35, 100, 59}, {75, 35, 100, 56}},
    {590, 405, "X", {590, 405, 615, 430}, {590, 405, 615, 430}},
    {65, 415, "O", {65, 415, 90, 440}, {65, 415, 77, 440}},
};

enum class Fill { horizontal_hatch, diagonal_cross_hatch, cross_hatch, bitmap };

struct Bar {
    RECT area;  // filled pixels: left..right-1, top..bottom-1
    Fill fill;
    COLORREF color;
    unsigned char rows[8];  // bitmap fills: 0-bits in the colour, 1-bits black
};
const Bar bars[] = {
    {{150, 100, 200, 419}, Fill::horizontal_hatch, 0xFF8080, {}},      // light blue
    {{225, 150, 275, 419}, Fill::diagonal_cross_hatch, 0x8080FF, {}},  // light red
    {{300, 200, 350, 419}, Fill::bitmap, 0x80FF80,                     // light green
     {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {{375, 125, 425, 419}, Fill::bitmap, 0xFF80FF,                     // light magenta
     {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC}},
    {{450, 175, 500, 419}, Fill::cross_hatch, 0xFFFF80, {}},           // light cyan
};

// Distance from pixel (x, y) to a segment, and how far along it the nearest
// point lies from either end.
void measure(const Segment& s, int x, int y, double& distance, double& from_ends) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    double t = ((x - s.x1) * dx + (y - s.y1) * dy) / (length * length);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double px = s.x1 + t * dx - x, py = s.y1 + t * dy - y;
    distance = std::sqrt(px * px + py * py);
    from_ends = std::fmin(t, 1 - t) * length;
}

// What the picture must hold at each pixel.
enum class Rule : unsigned char { black, exact, white_line, free, hatch_bar };

struct Expectation {
    Rule rule = Rule::black;
    COLORREF color = black;
    int bar = -1;
};

std::vector<Expectation> expected_chart() {
    std::vector<Expectation> chart(width * height);
    auto at = [&](int x, int y) -> Expectation& { return chart[y * width + x]; };

    // The double frame: exactly its outlines, 1 pixel wide, nothing beside.
    const RECT frames[] = {{10, 30, 629, 450}, {9, 29, 630, 451}};
    for (const RECT& f : frames) {
        for (int x = f.left; x <= f.right; ++x)
            at(x, f.top) = at(x, f.bottom) = Expectation{Rule::exact, yellow};
        for (int y = f.top; y <= f.bottom; ++y)
            at(f.left, y) = at(f.right, y) = Expectation{Rule::exact, yellow};
    }

    // Thick lines: the pixels on the ideal line must be lit; how far a 2-pixel
    // pen reaches beside it may differ by a pixel, so a band around each line
    // is left free. Beyond the band everything is black.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const Segment& s : axis_strokes) {
                double distance, from_ends;
                measure(s, x, y, distance, from_ends);
                if (distance <= 0.5 && from_ends >= 1.5) {
                    at(x, y) = Expectation{Rule::white_line, white};
                    break;
                }
                if (distance <= 2.5 && at(x, y).rule != Rule::white_line)
                    at(x, y) = Expectation{Rule::free, black};
            }

    // Text is drawn after the lines, in cells that blank what lies under them.
    for (const Label& label : labels)
        for (int y = label.area.top; y < label.area.bottom; ++y)
            for (int x = label.area.left; x < label.area.right; ++x)
                at(x, y) = Expectation{Rule::free, black};

    // Bars come last and cover everything in their area.
    for (int b = 0; b < 5; ++b) {
        const Bar& bar = bars[b];
        for (int y = bar.area.top; y < bar.area.bottom; ++y)
            for (int x = bar.area.left; x < bar.area.right; ++x) {
                if (bar.fill == Fill::bitmap) {
                    const bool zero_bit = !((bar.rows[y % 8] >> (7 - x % 8)) & 1);
                    at(x, y) = Expectation{Rule::exact, zero_bit ? bar.color : black, b};
                } else {
                    at(x, y) = Expectation{Rule::hatch_bar, bar.color, b};
                }
            }
    }
    return chart;
}

std::string describe(COLORREF c) {
    std::ostringstream text;
    text << "0x" << std::hex << c;
    return text.str();
}

// Every pixel against the chart; returns the faults, at most a few per kind.
std::vector<std::string> compare_with_chart(const test::Snapshot& picture) {
    std::vector<std::string> faults;
    const std::vector<Expectation> chart = expected_chart();
    int reported[5] = {};
    auto fault = [&](Rule rule, int x, int y, COLORREF got, const char* want) {
        if (reported[static_cast<int>(rule)]++ < 5)
            faults.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                             describe(got) + ", expected " + want);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Expectation& e = chart[y * width + x];
            const COLORREF got = picture.at(x, y);
            switch (e.rule) {
            case Rule::black:
                if (got != black) fault(e.rule, x, y, got, "black");
                break;
            case Rule::exact:
                if (got != e.color) fault(e.rule, x, y, got, describe(e.color).c_str());
                break;
            case Rule::white_line:
                if (got != white) fault(e.rule, x, y, got, "white (line)");
                break;
            case Rule::hatch_bar:
                if (got != black && got != e.color)
                    fault(e.rule, x, y, got, ("black or " + describe(e.color)).c_str());
                break;
            case Rule::free:
                break;
            }
        }
    return faults;
}

// A hatch lights the pixels that `lit(x, y, a, b)` picks for one pair of
// phases a, b in 0..7, and no others: lines every 8 pixels.
using HatchRule = std::function<bool(int x, int y, int a, int b)>;

HatchRule hatch_rule(Fill fill) {
    switch (fill) {
    case Fill::horizontal_hatch:
        return [](int, int y, int, int b) { return y % 8 == b; };
    case Fill::cross_hatch:
        return [](int x, int y, int a, int b) { return x % 8 == a || y % 8 == b; };
    default:  // diagonal cross-hatch: both diagonals
        return [](int x, int y, int a, int b) {
            return (x - y + 800) % 8 == a || (x + y) % 8 == b;
        };
    }
}

bool hatch_matches(const test::Snapshot& picture, const Bar& bar) {
    const HatchRule lit = hatch_rule(bar.fill);
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            bool all = true;
            for (int y = bar.area.top; all && y < bar.area.bottom; ++y)
                for (int x = bar.area.left; all && x < bar.area.right; ++x)
                    all = (picture.at(x, y) == bar.color) == lit(x, y, a, b);
            if (all) return true;
        }
    return false;
}

// Across each axis, away from its ends and from everything else, exactly two
// pixels are lit: which two may differ by one between platforms.
void expect_axes_two_pixels_thick(const test::Snapshot& picture) {
    int wrong = 0;
    for (int y = 100; y <= 400; ++y) {
        int lit = 0;
        for (int x = 76; x <= 84; ++x) lit += picture.at(x, y) == white;
        if (lit != 2 && wrong++ < 5) ADD_FAILURE() << "y axis at y " << y << ": " << lit << " lit";
    }
    for (int x = 100; x <= 560; ++x) {
        int lit = 0;
        for (int y = 419; y <= 424; ++y) lit += picture.at(x, y) == white;
        if (lit != 2 && wrong++ < 10) ADD_FAILURE() << "x axis at x " << x << ": " << lit << " lit";
    }
}

// The white pixels of a label's area lie where its text starts.
void expect_label(const test::Snapshot& picture, const Label& label) {
    SCOPED_TRACE(label.text);
    int count = 0, left = width, top = height;
    for (int y = label.glyph_only.top; y < label.glyph_only.bottom; ++y)
        for (int x = label.glyph_only.left; x < label.glyph_only.right; ++x) {
            const COLORREF c = picture.at(x, y);
            if (c != white) continue;
            ++count;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    // A single letter at the label size lights a dozen pixels or more in any
    // of the faces the fonts may be given.
    EXPECT_GE(count, label.text[1] ? 150 : 12) << "too little white text";
    EXPECT_LE(left - label.x, 4) << "text starts too far right";
    EXPECT_LE(top - label.y, 8) << "text starts too far down";
}

// ---- Running the program ------------------------------------------------------

class Demo {
public:
    Demo() : child_(demo_path()) {}
    test::Child& child() { return child_; }

    // The window, found by class and title as soon as it is shown.
    HWND window() {
        if (!window_) window_ = test::find_process_window(child_.id(), "GrivoLibrary", "Bar Chart");
        return window_;
    }

    // Polls the screen until the last bar, the last thing drawn, shows.
    bool wait_until_drawn(test::Snapshot& picture) {
        const Bar& last = bars[4];
        return test::wait_until([&] {
            picture = test::screen_snapshot(window(), width, height);
            for (int y = last.area.top; y < last.area.bottom; ++y)
                for (int x = last.area.left; x < last.area.right; ++x)
                    if (picture.at(x, y) == last.color) return true;
            return false;
        }, 10000);
    }

private:
    test::Child child_;
    HWND window_ = nullptr;
};

TEST(Demo, DrawsTheChartAndEndsWithStatusZeroOnAKey) {
    Demo demo;
    ASSERT_TRUE(demo.child().started()) << demo_path();
    HWND window = demo.window();
    ASSERT_NE(window, nullptr) << "no window of class GrivoLibrary titled Bar Chart";

    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);

    test::Snapshot picture;
    ASSERT_TRUE(demo.wait_until_drawn(picture)) << "the last bar never showed";
    // The window reaches the screen in pieces, and under load the last bar
    // can show before the rest: the picture is compared until it matches or
    // a few seconds have passed, and the faults of the last one count.
    std::vector<std::string> faults;
    test::wait_until([&] {
        picture = test::screen_snapshot(window, width, height);
        faults = compare_with_chart(picture);
        return faults.empty();
    }, 5000);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    for (const Bar& bar : bars) {
        if (bar.fill == Fill::bitmap) continue;
        EXPECT_TRUE(hatch_matches(picture, bar))
            << "bar at x " << bar.area.left << " is not its hatch of lines every 8 pixels";
    }
    expect_axes_two_pixels_thick(picture);
    for (const Label& label : labels) expect_label(picture, label);

    // A key that queues nothing does not end the wait; a character does.
    test::type_keys(window, "Shift_L");
    Sleep(300);
    EXPECT_TRUE(demo.child().running()) << "ended by Shift alone";
    test::type_keys(window, "space");
    EXPECT_EQ(demo.child().wait(10000), 0);
}

TEST(Demo, ASpecialKeyEndsItToo) {
    Demo demo;
    ASSERT_NE(demo.window(), nullptr);
    test::Snapshot picture;
    ASSERT_TRUE(demo.wait_until_drawn(picture));
    test::type_keys(demo.window(), "F5");
    EXPECT_EQ(demo.child().wait(10000), 0);
}

struct CloseCase {
    const char* name;
    UINT message;
    WPARAM wparam;
};

class DemoClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(DemoClose, ItsCloseControlEndsItWithStatusZeroWhileItWaitsForAKey) {
    Demo demo;
    ASSERT_NE(demo.window(), nullptr);
    test::Snapshot picture;
    ASSERT_TRUE(demo.wait_until_drawn(picture));  // it is in read_key now
    ASSERT_TRUE(PostMessageA(demo.window(), GetParam().message, GetParam().wparam, 0));
    EXPECT_EQ(demo.child().wait(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, DemoClose,
                         ::testing::Values(CloseCase{"close", WM_CLOSE, 0},
                                           CloseCase{"system_close", WM_SYSCOMMAND, SC_CLOSE}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Demo, AKeyTypedBeforeTheChartIsDoneIsNotLost) {
    test::Child child(demo_path());
    ASSERT_TRUE(child.started());
    // As soon as the window exists, before it is even shown and long before
    // the program reaches read_key: the key waits in the window thread's
    // message queue, then in the key queue.
    HWND window = test::find_created_window(child.id(), "GrivoLibrary", "Bar Chart");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PostMessageA(window, WM_CHAR, 'k', 1));
    EXPECT_EQ(child.wait(10000), 0) << "the early key was lost";
}

// The machine and optional-header kind a program of this build has.
#if defined(_M_X64) || defined(__x86_64__)
constexpr WORD built_machine = IMAGE_FILE_MACHINE_AMD64;
constexpr WORD built_header_magic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
#elif defined(_M_IX86) || defined(__i386__)
constexpr WORD built_machine = IMAGE_FILE_MACHINE_I386;
constexpr WORD built_header_magic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
#else
#error "the demo is built for x86 or x64 only"
#endif

TEST(Demo, IsAQuietConsoleProgramOfItsBuildsArchitecture) {
    // The executable's header: code for the machine this build targets (i386
    // in a 32-bit build, x64 in a 64-bit one), console subsystem.
    std::ifstream file(demo_path(), std::ios::binary);
    ASSERT_TRUE(file);
    IMAGE_DOS_HEADER dos{};
    file.read(reinterpret_cast<char*>(&dos), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    // The headers are read as both kinds; the magic says which one they are.
    char headers[sizeof(IMAGE_NT_HEADERS64)] = {};
    file.seekg(dos.e_lfanew);
    file.read(headers, sizeof headers);
    ASSERT_TRUE(file);
    IMAGE_NT_HEADERS32 nt32{};
    IMAGE_NT_HEADERS64 nt64{};
    std::memcpy(&nt32, headers, sizeof nt32);
    std::memcpy(&nt64, headers, sizeof nt64);
    ASSERT_EQ(nt64.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt64.FileHeader.Machine, built_machine);
    ASSERT_EQ(nt64.OptionalHeader.Magic, built_header_magic);
    const WORD subsystem = built_header_magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
                               ? nt64.OptionalHeader.Subsystem
                               : nt32.OptionalHeader.Subsystem;
    EXPECT_EQ(subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);

    // A whole run writes nothing to its standard output or error.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    char folder[MAX_PATH], path[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "out", 0, path);
    HANDLE output = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(output, INVALID_HANDLE_VALUE);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION info{};
    std::string line = "\"" + demo_path() + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &info));
    CloseHandle(output);
    HWND window = test::find_process_window(info.dwProcessId, "GrivoLibrary", "Bar Chart");
    EXPECT_NE(window, nullptr);
    if (window) PostMessageA(window, WM_CHAR, 'q', 1);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    DWORD status = 99;
    GetExitCodeProcess(info.hProcess, &status);
    if (status == STILL_ACTIVE) TerminateProcess(info.hProcess, 99);
    EXPECT_EQ(status, 0u);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);

    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    ASSERT_TRUE(GetFileAttributesExA(path, GetFileExInfoStandard, &attributes));
    EXPECT_EQ(attributes.nFileSizeLow, 0u) << "the program wrote to the console";
    DeleteFileA(path);
}

}  // namespace
