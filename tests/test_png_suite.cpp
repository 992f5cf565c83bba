// The public PNG suite: every file loads to the samples an independent
// decoder reads from it (16-bit samples rounded to 8 bits, alpha kept: alpha
// samples, a colour table's transparency, grey and colour keys), interlaced
// or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/pixel_image.h"
#include "backends/win32/image_file.h"
#include "support/corpus.h"

namespace {

TEST(PngSuite, EveryFileMatchesAnIndependentDecoding) {
    ASSERT_FALSE(test::corpus_dir().empty()) << "GRAPHICS_CORPUS is not set: run through ctest";
    const auto references = test::read_references("pngsuite");
    ASSERT_FALSE(references.empty()) << "no references: is the corpus at " << test::corpus_dir() << "?";
    int matched = 0;
    int transparent = 0;
    for (const auto& [name, reference] : references) {
        SCOPED_TRACE(name);
        PixelImage image;
        const std::string path = test::corpus_dir() + "/pngsuite/" + name;
        ASSERT_EQ(load_pixel_image_file(path.c_str(), image), ImageError::none);
        ASSERT_EQ(image.width, reference.width);
        ASSERT_EQ(image.height, reference.height);
        const test::Difference difference = test::compare_with_reference(image, reference);
        EXPECT_EQ(difference.count, 0) << "first at " << difference.first;
        if (difference.count == 0) ++matched;
        for (std::size_t i = 3; i < reference.rgba.size(); i += 4)
            if (reference.rgba[i] != 255) {
                ++transparent;
                break;
            }
    }
    // The suite's transparency files are there and were compared.
    EXPECT_GE(transparent, 20);
    std::printf("pngsuite: %d of %zu files match (%d with transparency)\n", matched, references.size(),
                transparent);
}

}  // namespace
