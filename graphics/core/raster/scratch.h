// Working memory that grows with a shape's points: on the stack for small
// shapes (lines, thick line pieces, joins, rectangles), on the heap beyond.
#ifndef GRAPHICS_CORE_RASTER_SCRATCH_H
#define GRAPHICS_CORE_RASTER_SCRATCH_H

#include <cstddef>
#include <vector>

namespace raster {

template <typename T>
class Scratch {
public:
    explicit Scratch(std::size_t count) {
        if (count > near_count) far_.resize(count);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    T* data() { return far_.empty() ? near_ : far_.data(); }
    T& operator[](std::size_t i) { return data()[i]; }

private:
    static constexpr std::size_t near_count = 16;
    T near_[near_count];
    std::vector<T> far_;
};

}  // namespace raster

#endif
