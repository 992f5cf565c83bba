// The public BMP suite: every valid file decodes to its reference picture
// pixel for pixel, and every damaged file is refused with its code or
// loaded, never a crash. Portable: built in the Windows suite and in the
// native build of tests/native.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/bmp_decode.h"
#include "core/image_error.h"
#include "support/corpus.h"

namespace {

const char* error_name(ImageError error) {
    switch (error) {
        case ImageError::none: return "loaded";
        case ImageError::truncated: return "truncated";
        case ImageError::malformed: return "malformed";
        case ImageError::unsupported: return "unsupported";
        case ImageError::too_large: return "too large";
        default: return "other";
    }
}

// The suite's page names, for each file shown on it ("g/pal8.bmp"), the
// pictures shown before it: the pictures of how it should look.
std::map<std::string, std::vector<std::string>> pictures_by_file(const std::string& page) {
    std::map<std::string, std::vector<std::string>> pictures;
    std::vector<unsigned char> bytes;
    if (!test::read_whole_file(page, bytes)) return pictures;
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> shown;
    const std::string tag = "src=\"";
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
        at += tag.size();
        const std::size_t end = text.find('"', at);
        if (end == std::string::npos) break;
        const std::string source = text.substr(at, end - at);
        if (source.compare(0, 3, "../") == 0) {
            pictures[source.substr(3)] = shown;
            shown.clear();
        } else {
            shown.push_back(source);
        }
    }
    return pictures;
}

class BmpSuite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(test::corpus_dir().empty()) << "GRAPHICS_CORPUS is not set: run through ctest";
        folder_ = test::corpus_dir() + "/bmpsuite/";
    }
    std::vector<std::string> names(const char* kind) const {
        return test::read_lines(test::corpus_references_dir() + "/bmpsuite/" + kind + ".txt");
    }
    ImageError decode(const std::string& path, PixelImage& image) const {
        std::vector<unsigned char> bytes;
        if (!test::read_whole_file(folder_ + path, bytes)) return ImageError::read_failed;
        return decode_bmp(bytes.data(), bytes.size(), image);
    }
    std::string folder_;
};

TEST_F(BmpSuite, EveryValidFileMatchesItsReferencePicture) {
    const std::vector<std::string> files = names("g");
    ASSERT_FALSE(files.empty()) << "no valid files listed: is the corpus at " << folder_ << "?";
    const auto references = test::read_references("bmpsuite");
    const auto pictures = pictures_by_file(folder_ + "html/bmpsuite.html");
    ASSERT_FALSE(pictures.empty()) << "the suite's page names no pictures";
    int matched = 0;
    for (const std::string& name : files) {
        SCOPED_TRACE("g/" + name);
        PixelImage image;
        const ImageError decoded = decode("g/" + name, image);
        EXPECT_EQ(decoded, ImageError::none) << error_name(decoded);
        if (decoded != ImageError::none) continue;
        // A file may be shown with more than one picture (one of another
        // aspect ratio); the one of the image's own size is compared.
        const auto shown = pictures.find("g/" + name);
        ASSERT_NE(shown, pictures.end()) << "not on the suite's page";
        const test::Reference* reference = nullptr;
        for (const std::string& picture : shown->second) {
            const auto found = references.find(picture);
            if (found != references.end() && found->second.width == image.width &&
                found->second.height == image.height)
                reference = &found->second;
        }
        ASSERT_NE(reference, nullptr) << "no reference picture of " << image.width << " x " << image.height;
        const test::Difference difference = test::compare_with_reference(image, *reference);
        EXPECT_EQ(difference.count, 0) << "first at " << difference.first;
        if (difference.count == 0) ++matched;
    }
    std::printf("bmpsuite g/: %d of %zu files match their reference pictures\n", matched, files.size());
}

TEST_F(BmpSuite, EveryDamagedFileIsRefusedWithItsCodeOrLoaded) {
    // What the decoder decides for the files known today; a file added to
    // the suite later only has to be refused or loaded.
    const std::map<std::string, ImageError> known = {
        {"badbitcount.bmp", ImageError::malformed},      // 15 bits per pixel
        {"badbitssize.bmp", ImageError::none},           // the image size field is not needed
        {"baddens1.bmp", ImageError::none},              // densities are not used
        {"baddens2.bmp", ImageError::none},
        {"badfilesize.bmp", ImageError::none},           // the file size field is not needed
        {"badheadersize.bmp", ImageError::unsupported},  // no header of that size
        {"badpalettesize.bmp", ImageError::malformed},   // the table runs into the pixels
        {"badplanes.bmp", ImageError::malformed},
        {"badrle.bmp", ImageError::malformed},
        {"badrle4.bmp", ImageError::malformed},
        {"badrle4bis.bmp", ImageError::malformed},
        {"badrle4ter.bmp", ImageError::malformed},
        {"badrlebis.bmp", ImageError::malformed},
        {"badrleter.bmp", ImageError::malformed},
        {"badwidth.bmp", ImageError::malformed},         // negative width
        {"pal8badindex.bmp", ImageError::malformed},     // an index beyond the table
        {"reallybig.bmp", ImageError::too_large},
        {"rgb16-880.bmp", ImageError::malformed},        // an empty blue mask
        {"rletopdown.bmp", ImageError::malformed},       // runs in top-down rows
        {"shortfile.bmp", ImageError::truncated},
    };
    const std::vector<std::string> files = names("b");
    ASSERT_FALSE(files.empty()) << "no damaged files listed: is the corpus at " << folder_ << "?";
    int refused = 0;
    for (const std::string& name : files) {
        SCOPED_TRACE("b/" + name);
        PixelImage image;
        image.pixels.assign(4, 1);
        const ImageError decoded = decode("b/" + name, image);
        EXPECT_NE(decoded, ImageError::read_failed);
        if (decoded == ImageError::none) {
            EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4);
        } else {
            ++refused;
            EXPECT_TRUE(image.pixels.empty());
            EXPECT_EQ(image.width, 0);
        }
        const auto expected = known.find(name);
        if (expected != known.end())
            EXPECT_EQ(decoded, expected->second) << error_name(decoded) << ", not " << error_name(expected->second);
        std::printf("bmpsuite b/%s: %s\n", name.c_str(), error_name(decoded));
    }
    std::printf("bmpsuite b/: %d of %zu files refused, the rest loaded\n", refused, files.size());
}

}  // namespace
