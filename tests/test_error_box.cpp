// The "Error" box and the end of the process when an operation finds no
// current window, and the system's reason when window set-up fails.
#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

struct ErrorCase {
    const char* scenario;
    const char* message;  // null: the system's text for system_error
    DWORD system_error;
};

std::string system_text(DWORD code) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_ALLOCATE_BUFFER,
                   nullptr, code, LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = text ? text : "";
    if (text) LocalFree(text);
    return result;
}

// Finds the child's "Error" box, reads its message, dismisses it and returns
// the child's exit status.
long dismiss_error_box(test::Child& child, std::string& message) {
    HWND box = test::find_process_window(child.id(), "#32770", "Error");
    if (!box) return -100;
    char text[512] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    message = text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return child.wait(10000);
}

class ErrorBox : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorBox, IsShownAndTheProcessEndsWithStatusZero) {
    const ErrorCase& error = GetParam();
    test::Child child("\"" + test::program_folder() + "window_child.exe\" " + error.scenario);
    ASSERT_TRUE(child.started());
    std::string message;
    EXPECT_EQ(dismiss_error_box(child, message), 0);
    const std::string expected = error.message ? error.message : system_text(error.system_error);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(message, expected);
}

const char no_window[] = "Drawing operation was attempted when there was no current window.";

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ErrorBox,
    testing::Values(ErrorCase{"draw-before-open", no_window, 0},
                    // Window 0 is still open, but the current one was closed.
                    ErrorCase{"draw-after-close", no_window, 0},
                    // Another thread closes every window while the main
                    // thread draws: the draw under way ends whole, and the
                    // next one finds no window.
                    ErrorCase{"close-all-while-drawing", no_window, 0},
                    // Registration fails: the box shows the system's reason and
                    // open_window returns -1 (the child then exits 0 itself).
                    ErrorCase{"class-taken", nullptr, ERROR_CLASS_ALREADY_EXISTS},
                    // Pages beyond the core's page memory limit: the box
                    // says what could not be had.
                    ErrorCase{"pages-not-had",
                              "Not enough memory for the pages of a 200 x 150 window.", 0}));

}  // namespace
