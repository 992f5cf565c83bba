/*
 * Finds the corpus folders through the environment, reads files and their non-empty lines, and
 * turns each folder's 16-bit big-endian RGBA references into 8-bit RGBA. It then counts the pixels
 * of a decoded image that differ from its reference.
 */
#include "support/corpus.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace test {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives an empty path, not a failure.
    return value ? value : "";
}

}  // namespace

std::string corpus_dir() { return environment("GRAPHICS_CORPUS"); }

std::string corpus_references_dir() { return environment("GRAPHICS_CORPUS_REFERENCES"); }

bool read_whole_file(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The carriage return of a Windows line end is removed before the emptiness test, so a
        // line holding only one is dropped; a missing file gives no lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::map<std::string, Reference> read_references(const std::string& folder) {
    std::map<std::string, Reference> references;
    const std::string dir = corpus_references_dir() + "/" + folder + "/";
    for (const std::string& line : read_lines(dir + "index.txt")) {
        std::istringstream fields(line);
        std::string name;
        Reference reference;
        // Index lines are name, width, height. An unparsable line, an unreadable picture or a
        // picture that is not 8 bytes per pixel is skipped, and a repeated name keeps its last
        // picture.
        if (!(fields >> name >> reference.width >> reference.height)) continue;
        std::vector<unsigned char> wide;
        if (!read_whole_file(dir + name + ".rgba16", wide)) continue;
        if (wide.size() != static_cast<std::size_t>(reference.width) * reference.height * 8) continue;
        // 16-bit samples rounded to the nearest of v x 255 / 65535.
        reference.rgba.resize(wide.size() / 2);
        for (std::size_t i = 0; i < reference.rgba.size(); ++i) {
            const unsigned v = (unsigned{wide[2 * i]} << 8) | wide[2 * i + 1];
            // Samples are big-endian: 65535 gives 255, 257 gives (65535 + 32767) / 65535 = 1, and
            // 128 gives 0.
            reference.rgba[i] = static_cast<unsigned char>((v * 255 + 32767) / 65535);
        }
        references[name] = std::move(reference);
    }
    return references;
}

Difference compare_with_reference(const PixelImage& image, const Reference& reference) {
    Difference difference;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            const unsigned char* ours = &image.pixels[at];
            const unsigned char* theirs = &reference.rgba[at];
            // The image holds blue, green, red, alpha, hence the crossed indices; the reference is
            // read at the same offsets, so it needs at least the image's pixels.
            if (ours[0] == theirs[2] && ours[1] == theirs[1] && ours[2] == theirs[0] && ours[3] == theirs[3])
                continue;
            // Every differing pixel is counted, but only the first in row order is described, its
            // colour printed back in RGBA order.
            if (difference.count++ == 0) {
                std::ostringstream text;
                text << "(" << x << ", " << y << "): RGBA " << int{ours[2]} << " " << int{ours[1]} << " "
                     << int{ours[0]} << " " << int{ours[3]} << ", reference " << int{theirs[0]} << " "
                     << int{theirs[1]} << " " << int{theirs[2]} << " " << int{theirs[3]};
                difference.first = text.str();
            }
        }
    return difference;
}

}  // namespace test
