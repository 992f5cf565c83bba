// Error codes as a program checks them: reading the code resets it, a
// failed save records its own code, and the messages of the table.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "core/errors.h"
#include "graphics.h"
#include "support/page_access.h"

namespace {

class ErrorCodes : public pages::WindowTest {
protected:
    void SetUp() override { open(60, 40); }
};

TEST_F(ErrorCodes, ReadingTheCodeResetsIt) {
    set_text_style(11, 0, 1);
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_INVALID_FONT);
    EXPECT_EQ(get_error_code(), 0);
    // Each failure replaces the one before; a call that succeeds keeps it.
    set_text_style(11, 0, 1);
    set_text_justify(5, 0);
    set_text_style(1, 0, 1);
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL);
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(ErrorCodes, AFileThatCannotBeWrittenRecordsTheInputOutputError) {
#ifdef _WIN32
    const char* const unwritable = "Z:\\no\\such\\folder\\page.bmp";
#else
    const char* const unwritable = "/no/such/folder/page.bmp";
#endif
    EXPECT_FALSE(save_image_file(unwritable, 0, 0, 10, 10, true, nullptr));
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_IO);
    EXPECT_STREQ(get_error_message(GRAPHICS_ERROR_IO), "Graphics I/O error");
}

// The library's messages are the table's, one distinct code per entry, and
// any other number is unknown.
TEST(ErrorTable, EachCodeHasItsOwnMessage) {
    struct Entry {
        const char* name;
        int code;
        const char* message;
    };
    const Entry table[] = {
#define ERROR_ENTRY(name, code, message) {#name, code, message},
        GRAPHICS_ERROR_TABLE(ERROR_ENTRY)
#undef ERROR_ENTRY
    };
    std::set<int> codes;
    for (const Entry& entry : table) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(codes.insert(entry.code).second) << "code " << entry.code << " is given twice";
        EXPECT_STREQ(get_error_message(entry.code), entry.message);
    }
    // Codes run from 0 down without a gap, the newest last.
    EXPECT_EQ(*codes.rbegin(), 0);
    EXPECT_EQ(*codes.begin(), -static_cast<int>(codes.size()) + 1);
    EXPECT_EQ(table[std::size(table) - 1].code, *codes.begin());
    for (int unknown : {1, *codes.begin() - 1, -1000})
        EXPECT_STREQ(get_error_message(unknown), "Unknown error code") << unknown;
}

}  // namespace
