#include "core/text.h"

#include "core/drawing_step.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

// Indexed by a justification 0..2.
constexpr HorizontalAlign horizontal_aligns[3] = {
    HorizontalAlign::left, HorizontalAlign::center, HorizontalAlign::right};
constexpr VerticalAlign vertical_aligns[3] = {
    VerticalAlign::bottom, VerticalAlign::baseline, VerticalAlign::top};

}  // namespace

TextAlign text_alignment_for(int horizontal, int vertical, int direction) {
    // A vertical direction reads the horizontal justification as a vertical
    // one and the other way round, the table staying the same.
    if (direction == 0) return TextAlign{horizontal_aligns[horizontal], vertical_aligns[vertical]};
    return TextAlign{horizontal_aligns[vertical], vertical_aligns[horizontal]};
}

namespace {

constexpr int justify_horizontal_count = 3;
constexpr int justify_vertical_count = 4;
constexpr int justify_baseline = 3;

// Direction as a quarter turn 0..3.
int quarter_turn(int direction) { return ((direction % 4) + 4) % 4; }

// Where `edge` (0: low, 1: centre, 2: high) of [low, high) is put at `at`:
// the offset to add to an origin whose box spans [low, high).
int place(int at, int low, int high, int edge) {
    if (edge == 0) return at - low;
    if (edge == 2) return at - high;
    return at - (low + high) / 2;
}

}  // namespace

TextPoint justified_text_origin(int x, int y, int horizontal, int vertical, int direction,
                                int along, int across, int ascent) {
    // The box of a text drawn at (0, 0) with left-top alignment, and its
    // baseline, for each quarter turn (the top of the letters points up, left,
    // down, right).
    int left, right, top, bottom, baseline_y = 0;
    switch (quarter_turn(direction)) {
    case 0: left = 0; right = along; top = 0; bottom = across; baseline_y = ascent; break;
    case 1: left = 0; right = across; top = -along; bottom = 0; break;
    case 2: left = -along; right = 0; top = -across; bottom = 0; baseline_y = -ascent; break;
    default: left = -across; right = 0; top = 0; bottom = along; break;
    }
    const bool upright_text = quarter_turn(direction) % 2 == 0;
    TextPoint origin{place(x, left, right, horizontal), 0};
    if (vertical == justify_baseline && upright_text) origin.y = y - baseline_y;
    else if (vertical == justify_baseline) origin.y = place(y, top, bottom, 2);
    else origin.y = place(y, top, bottom, 2 - vertical);  // 0 is the bottom edge
    return origin;
}

TextPoint text_box_size(int along, int across, int direction) {
    return quarter_turn(direction) % 2 == 0 ? TextPoint{along, across} : TextPoint{across, along};
}

void set_text_justify(int horizontal, int vertical) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (horizontal < 0 || horizontal >= justify_horizontal_count || vertical < 0 ||
        vertical >= justify_vertical_count) {
        record_error(state, error_code::bad_argument);
        return;
    }
    state.text_horizontal = horizontal;
    state.text_vertical = vertical;
    // From now on the text is placed here; the pages keep left-top alignment
    // and the first output no longer fixes anything.
    state.text_justify_chosen = true;
    state.text_align_dirty = false;
    state.text_align = TextAlign{};  // left, top
    ++state.stamps.align;
}

void set_text_opaque(bool opaque) {
    const LibraryGuard guard;
    current_window_state(nullptr)->text_opaque = opaque;
}

namespace {

// The page box of `text` with the text state; zeros for an empty text, or
// when the wait for the pages timed out (recorded).
TextPoint measured_box(const char* text) {
    WindowState& state = *current_window_state(nullptr);
    if (!text) {
        record_error(state, error_code::bad_argument);
        return TextPoint{0, 0};
    }
    if (!*text) return TextPoint{0, 0};  // covers nothing
    TextExtent extent;
    if (!finish_step(state, platform_measure_text(state, text, false, extent)))
        return TextPoint{0, 0};
    return text_box_size(extent.along, extent.across, state.text_direction);
}

}  // namespace

int text_width(const char* text) {
    const LibraryGuard guard;
    return measured_box(text).x;
}

int text_height(const char* text) {
    const LibraryGuard guard;
    return measured_box(text).y;
}

void draw_text_at(int x, int y, const char* text) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (state.text_justify_chosen && text && *text) {
        TextExtent extent;
        const bool baseline = state.text_vertical == justify_baseline;
        if (!finish_step(state, platform_measure_text(state, text, baseline, extent))) return;
        const TextPoint origin =
            justified_text_origin(x, y, state.text_horizontal, state.text_vertical,
                                  state.text_direction, extent.along, extent.across, extent.ascent);
        x = origin.x;
        y = origin.y;
    }
    // Deliberate: the justification is fixed at the first text output after
    // the window opens (or is reset), with the direction of that moment; a
    // direction set later turns the text but keeps these flags.
    if (state.text_align_dirty) {
        state.text_align_dirty = false;
        state.text_align = text_alignment_for(state.text_horizontal, state.text_vertical,
                                              state.text_direction);
        ++state.stamps.align;
    }
    // The text's extent is not measured: the whole shown page is repainted.
    finish_step_whole(state, platform_draw_text(state, x, y, text));
}
