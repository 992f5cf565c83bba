#include "core/image_combine.h"

namespace {

using P = std::uint32_t;

// One plain loop per operation, so each is a loop the compiler can widen,
// in a function of its own. The page's unused byte is left at 0 (a copy
// leaves the image's alpha there; every read of a page ignores that byte).
template <typename How>
void combine_each(P* page, const P* image, int count, How how) {
    for (int i = 0; i < count; ++i) page[i] = how(page[i], image[i]) & 0x00FFFFFFu;
}

void copy_row(P* page, const P* image, int count, P) { copy_pixels(page, image, count); }

void exclusive_or_row(P* page, const P* image, int count, P) {
    combine_each(page, image, count, [](P p, P i) { return p ^ i; });
}

void inclusive_or_row(P* page, const P* image, int count, P) {
    combine_each(page, image, count, [](P p, P i) { return p | i; });
}

void conjunction_row(P* page, const P* image, int count, P) {
    combine_each(page, image, count, [](P p, P i) { return p & i; });
}

void inverted_copy_row(P* page, const P* image, int count, P) {
    combine_each(page, image, count, [](P, P i) { return ~i; });
}

void alpha_blend_row(P* page, const P* image, int count, P) {
    combine_each(page, image, count, [](P p, P i) { return blend_pixel(p, i); });
}

void transparent_row(P* page, const P* image, int count, P key) {
    combine_each(page, image, count, [key](P p, P i) { return (i & 0x00FFFFFFu) == key ? p : i; });
}

}  // namespace

RowCombiner row_combiner(PutOperation operation) {
    switch (operation) {
        case PutOperation::copy: return copy_row;
        case PutOperation::exclusive_or: return exclusive_or_row;
        case PutOperation::inclusive_or: return inclusive_or_row;
        case PutOperation::conjunction: return conjunction_row;
        case PutOperation::inverted_copy: return inverted_copy_row;
        case PutOperation::alpha_blend: return alpha_blend_row;
        case PutOperation::transparent: return transparent_row;
    }
    return copy_row;  // not reached: every operation is named above
}
