// The image test suites of the corpus and their reference pictures, as the
// corpus_references fixture leaves them (tests/corpus.cmake). Portable.
#ifndef TESTS_SUPPORT_CORPUS_H
#define TESTS_SUPPORT_CORPUS_H

#include <map>
#include <string>
#include <vector>

#include "core/pixel_image.h"

namespace test {

// The folders named by the environment; empty when unset.
std::string corpus_dir();
std::string corpus_references_dir();

// The whole file; false when it cannot be read.
bool read_whole_file(const std::string& path, std::vector<unsigned char>& bytes);

// The file's lines, without their ends and without empty lines.
std::vector<std::string> read_lines(const std::string& path);

// A reference picture: red, green, blue, alpha rounded to 8 bits, rows top
// to bottom.
struct Reference {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// The references of one folder (pngsuite or bmpsuite) by picture name.
std::map<std::string, Reference> read_references(const std::string& folder);

// Pixels of `image` that differ from `reference` in colour or alpha, and
// a description of the first one; the image's size must match.
struct Difference {
    long count = 0;
    std::string first;
};
Difference compare_with_reference(const PixelImage& image, const Reference& reference);

}  // namespace test

#endif
