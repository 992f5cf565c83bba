// The frame of a graphics window: size, place, styles, system menu, hit test.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/test_support.h"
#include "backends/win32/window_frame.h"

namespace {

TEST(WindowFrame, OuterSizeAddsFrameAndCaptionOnly) {
    // Width gains the last two arguments and height gains all three: 640+3+3=646, 480+19+3+3=505,
    // and with 0 as the third argument 480+3+3=486.
    EXPECT_EQ(window_outer_size(640, 480, 19, 3, 3).cx, 646);
    EXPECT_EQ(window_outer_size(640, 480, 19, 3, 3).cy, 505);
    EXPECT_EQ(window_outer_size(640, 480, 0, 3, 3).cy, 486);
    // A titled and an untitled window get different styles, compared here as exact values.
    EXPECT_EQ(window_style_for("Bar Chart"), 0x00CA0000u);
    EXPECT_EQ(window_style_for(""), 0x80400000u);
}

// Expected client size, outer top-left corner, and style bits that must all be present.
struct FrameCase {
    const char* title;
    int width, height, left, top;
    DWORD style;
};

class Frame : public testing::TestWithParam<FrameCase> {};

// The client area must equal the requested size exactly, even below the platform's minimum, and
// the outer rectangle must start at the requested place.
TEST_P(Frame, HasExactClientSizePlaceAndStyle) {
    const FrameCase& frame = GetParam();
    const int number = open_window(frame.width, frame.height, frame.title, frame.left,
                                   frame.top, false, false);
    ASSERT_GE(number, 0);
    HWND window = window_handles[number];
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    EXPECT_EQ(client.right - client.left, frame.width);
    EXPECT_EQ(client.bottom - client.top, frame.height);
    EXPECT_EQ(outer.left, frame.left);
    EXPECT_EQ(outer.top, frame.top);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // Only the case's bits are required, and other style bits may also be set.
    EXPECT_EQ(style & frame.style, frame.style);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u) << "must not be resizable";
    // The extended style may carry WS_EX_WINDOWEDGE and WS_EX_DLGMODALFRAME, and nothing else.
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE & ~WS_EX_DLGMODALFRAME, 0);
    char class_name[64];
    GetClassNameA(window, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "GrivoLibrary");
    char text[64];
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, frame.title);
    close_window(number);
}

// The cases cover both title kinds, an offset place, and 1 by 1 client areas for each kind.
INSTANTIATE_TEST_SUITE_P(Titles, Frame,
                         testing::Values(FrameCase{"Bar Chart", 640, 480, 0, 0, captioned_window_style},
                                         FrameCase{"", 300, 200, 50, 70, captionless_window_style},
                                         // Narrower than the platform's own minimum
                                         // for a captioned window.
                                         FrameCase{"narrow", 50, 40, 0, 0, captioned_window_style},
                                         FrameCase{"n", 1, 1, 0, 0, captioned_window_style},
                                         FrameCase{"", 1, 1, 20, 20, captionless_window_style}));

// The parameter is the window's title, and the empty title gives the captionless frame.
class SystemMenu : public testing::TestWithParam<const char*> {};

TEST_P(SystemMenu, EndsWithTheImageCommands) {
    const int number = open_window(200, 150, GetParam(), 10, 10, false, false);
    ASSERT_GE(number, 0);
    HMENU menu = GetSystemMenu(window_handles[number], FALSE);
    if (!menu) {
        // A frame without WS_SYSMENU may have no system menu at all (as under
        // Wine); the window must still have opened and work.
        EXPECT_STREQ(GetParam(), "");
        fill_bar(0, 0, 2, 2);
        close_window(number);
        return;
    }
    // The image commands are the last six items, so their positions are counted from the end: with
    // 12 items, i runs over positions 6 to 11. Earlier items belong to the platform.
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 6);
    struct Expected {
        bool separator;
        UINT id;
        const char* text;
    } const expected[6] = {{true, 0, ""},
                           {false, 4, "Save image as..."},
                           {false, 1, "Print 2\" wide..."},
                           {false, 2, "Print 4.5\" wide..."},
                           {false, 3, "Print 7\" wide..."},
                           {true, 0, ""}};
    for (int i = 0; i < 6; ++i) {
        const int position = count - 6 + i;
        char text[64] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        // MIIM_STRING copies the item text into text, up to cch bytes. Separators carry no id or
        // text, so only their type is compared.
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        ASSERT_TRUE(GetMenuItemInfoA(menu, position, TRUE, &item)) << position;
        EXPECT_EQ((item.fType & MFT_SEPARATOR) != 0, expected[i].separator) << position;
        if (!expected[i].separator) {
            EXPECT_EQ(item.wID, expected[i].id);
            EXPECT_STREQ(text, expected[i].text);
        }
    }
    close_window(number);
}

INSTANTIATE_TEST_SUITE_P(Titles, SystemMenu, testing::Values("menu", ""));

// A captionless window answers HTCAPTION on its frame, so dragging the frame moves the window,
// while the client area still answers HTCLIENT.
TEST(WindowFrame, CaptionlessWindowIsDraggedByItsFrameAndKeepsItsClientArea) {
    const int number = open_window(200, 150, "", 100, 100, false, false);
    HWND window = window_handles[number];
    RECT outer;
    GetWindowRect(window, &outer);
    // The client point (50,50) is turned into screen coordinates, because WM_NCHITTEST and the
    // real click both take screen positions.
    POINT inside{50, 50};
    ClientToScreen(window, &inside);
    const auto hit = [&](int x, int y) {
        return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    };
    EXPECT_EQ(hit(outer.left + 1, outer.top + 1), HTCAPTION);   // dialog frame
    // The right and bottom edges lie outside the window, so 2 is subtracted to stay on the frame.
    EXPECT_EQ(hit(outer.right - 2, outer.bottom - 2), HTCAPTION);
    EXPECT_EQ(hit(inside.x, inside.y), HTCLIENT);

    // A real click inside, through the X server, arrives as a client click.
    test::run_host_program("/usr/bin/xdotool mousemove " + std::to_string(inside.x) + " " +
                           std::to_string(inside.y) + " sleep 0.1 click 1");
    WindowState& state = test::state_of(number);
    // The wait lasts until a left-button-down position is recorded, indexed by that message's
    // offset from WM_MOUSEMOVE, or 3 seconds pass. The recorded mouse position must be the client
    // point 50,50 again.
    EXPECT_TRUE(test::wait_until([&] {
        return !state.events.mouse_positions(WM_LBUTTONDOWN - WM_MOUSEMOVE).empty();
    }, 3000));
    EXPECT_EQ(state.mouse_x(), 50);
    EXPECT_EQ(state.mouse_y(), 50);
    close_window(number);
}

// With a caption, a point on the bottom-left frame must not be turned into HTCAPTION: the
// platform's own hit test is kept.
TEST(WindowFrame, CaptionedWindowKeepsThePlatformsHitTest) {
    const int number = open_window(200, 150, "captioned", 100, 100, false, false);
    HWND window = window_handles[number];
    RECT outer;
    GetWindowRect(window, &outer);
    const LRESULT frame_hit =
        SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(outer.left + 1, outer.bottom - 2));
    EXPECT_NE(frame_hit, HTCAPTION);
    POINT inside{10, 10};
    ClientToScreen(window, &inside);
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
    close_window(number);
}

}  // namespace
