/*
 * Gives the SDL2 tests lists of pixels to compare. One list is read straight from a window's
 * visual page while LockedPage holds it. Another is produced by running the reference program on
 * the memory backend and reading back its raw file. A count of mismatches turns two lists into a
 * single number a test can check against zero.
 */
#include "sdl2_test_support.h"

#include <cstdio>
#include <cstdlib>

#include "core/library_state.h"
#include "core/page_guard.h"
#include "scene.h"

std::vector<std::uint32_t> visual_page_pixels(int window) {
    WindowState& state = *library.window_records[static_cast<std::size_t>(window)];
    const LockedPage page(state, PageChoice::visual);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < page.memory().height; ++y)
        for (int x = 0; x < page.memory().width; ++x) out.push_back(*page.at(x, y) & 0xFFFFFFu);
    return out;
}

std::vector<std::uint32_t> reference_scene() {
    const std::string file = "scene_reference.raw";
    std::vector<std::uint32_t> out;
    // The raw file is named relative to the working directory. A non-zero exit, an unopenable file
    // or a short read each yield an empty vector, which callers treat as no reference.
    if (std::system((std::string(SCENE_REFERENCE_PROGRAM) + " " + file).c_str()) != 0) return out;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return out;
    out.resize(static_cast<std::size_t>(scene_width) * scene_height);
    const std::size_t read = std::fread(out.data(), sizeof(std::uint32_t), out.size(), stream);
    std::fclose(stream);
    if (read != out.size()) out.clear();
    return out;
}

std::size_t differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // When the sizes differ, the count is the longer size, so a size mismatch can never report
    // zero differences.
    if (a.size() != b.size()) return a.size() > b.size() ? a.size() : b.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}
