#include "core/image_combine.h"

namespace {

// One plain loop per operation, so each is a loop the compiler can widen.
// The page's unused byte is left at 0.
template <typename How>
void combine_each(std::uint32_t* page, const std::uint32_t* image, int count, How how) {
    for (int i = 0; i < count; ++i) page[i] = how(page[i], image[i]) & 0x00FFFFFFu;
}

}  // namespace

void combine_row(std::uint32_t* page, const std::uint32_t* image, int count,
                 PutOperation operation, std::uint32_t key) {
    using P = std::uint32_t;
    switch (operation) {
        case PutOperation::copy:
            // A loop of its own rather than the runtime's memcpy, which
            // costs more for rows as short as a sprite's on some runtimes.
            combine_each(page, image, count, [](P, P i) { return i; });
            return;
        case PutOperation::exclusive_or:
            combine_each(page, image, count, [](P p, P i) { return p ^ i; });
            return;
        case PutOperation::inclusive_or:
            combine_each(page, image, count, [](P p, P i) { return p | i; });
            return;
        case PutOperation::conjunction:
            combine_each(page, image, count, [](P p, P i) { return p & i; });
            return;
        case PutOperation::inverted_copy:
            combine_each(page, image, count, [](P, P i) { return ~i; });
            return;
        case PutOperation::alpha_blend:
            combine_each(page, image, count, [](P p, P i) { return blend_pixel(p, i); });
            return;
        case PutOperation::transparent:
            combine_each(page, image, count,
                         [key](P p, P i) { return (i & 0x00FFFFFFu) == key ? p : i; });
            return;
    }
}
