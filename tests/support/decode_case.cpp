/*
 * Checks one decoder table row under a trace of its name. Decoding must succeed, or the case ends,
 * before size, buffer length, colours and alphas are compared.
 */
#include "support/decode_case.h"

#include <gtest/gtest.h>

namespace test {

void expect_decodes(const DecodeCase& c, const Decoder& decode) {
    SCOPED_TRACE(c.name);
    PixelImage image;
    ASSERT_EQ(decode(c.file, image), ImageError::none);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    EXPECT_EQ(colors_of(image), c.expected);
    EXPECT_EQ(alphas_of(image),
              c.alphas.empty() ? std::vector<unsigned>(c.expected.size(), 255) : c.alphas);
}

}  // namespace test
