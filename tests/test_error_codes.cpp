// Error codes as a program checks them: reading the code resets it, a
// failed save records its own code, and the messages of the table.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/test_support.h"

namespace {

class ErrorCodes : public test::WindowTest {
protected:
    void SetUp() override { open(60, 40); }
};

TEST_F(ErrorCodes, ReadingTheCodeResetsIt) {
    set_text_style(11, 0, 1);
    EXPECT_EQ(get_error_code(), -14);
    EXPECT_EQ(get_error_code(), 0);
    // Each failure replaces the one before; a call that succeeds keeps it.
    set_text_style(11, 0, 1);
    set_text_justify(5, 0);
    set_text_style(1, 0, 1);
    EXPECT_EQ(get_error_code(), -11);
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(ErrorCodes, AFileThatCannotBeWrittenRecordsTheInputOutputError) {
    EXPECT_FALSE(save_image_file("Z:\\no\\such\\folder\\page.bmp", 0, 0, 10, 10, true, nullptr));
    EXPECT_EQ(get_error_code(), -12);
    EXPECT_STREQ(get_error_message(-12), "Graphics I/O error");
    EXPECT_STREQ(get_error_message(-9), "Not enough memory to load font");
}

}  // namespace
