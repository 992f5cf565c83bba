// A table row of the decoder tests: a file, and the image it must decode to.
#ifndef TESTS_SUPPORT_DECODE_CASE_H
#define TESTS_SUPPORT_DECODE_CASE_H

#include <cstdint>
#include <functional>
#include <vector>

#include "core/image_error.h"
#include "core/pixel_image.h"
#include "support/image_bytes.h"

namespace test {

struct DecodeCase {
    const char* name;
    Bytes file;
    int width, height;
    std::vector<std::uint32_t> expected;  // rows top to bottom
    std::vector<unsigned> alphas = {};    // rows top to bottom; none listed: all opaque
};

using Decoder = std::function<ImageError(const Bytes&, PixelImage&)>;

// Decodes the row's file with `decode` and checks the size, every colour
// and every alpha.
void expect_decodes(const DecodeCase& c, const Decoder& decode);

}  // namespace test

#endif
