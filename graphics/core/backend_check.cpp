/*
 * Checks that a backend table has every required entry set, returning the name of the first unset
 * entry, or null when all are set. The three page-lending entries may all be left out, but only
 * together.
 */
#include "core/backend.h"

const char* missing_backend_entry(const Backend& table) {
// Stringizing returns the entry's own name as a literal, so the first unset entry in the order
// below is reported.
#define GRAPHICS_REQUIRE(entry) \
    if (!table.entry) return #entry;
    GRAPHICS_REQUIRE(name)
    GRAPHICS_REQUIRE(open_window)
    GRAPHICS_REQUIRE(close_window)
    GRAPHICS_REQUIRE(destroy_window_part)
    GRAPHICS_REQUIRE(lock_library)
    GRAPHICS_REQUIRE(unlock_library)
    GRAPHICS_REQUIRE(leave_library)
    GRAPHICS_REQUIRE(reenter_library)
    GRAPHICS_REQUIRE(error_box)
    GRAPHICS_REQUIRE(show_visual_page)
    GRAPHICS_REQUIRE(queue_repaint)
    GRAPHICS_REQUIRE(key_state)
    GRAPHICS_REQUIRE(mouse_button_down)
    GRAPHICS_REQUIRE(mouse_wheel)
    GRAPHICS_REQUIRE(now_ms)
    GRAPHICS_REQUIRE(sleep_until)
    GRAPHICS_REQUIRE(draw_text)
    GRAPHICS_REQUIRE(measure_text)
    GRAPHICS_REQUIRE(ask_save_file_name)
    GRAPHICS_REQUIRE(load_image_file)
    GRAPHICS_REQUIRE(save_png_file)
    GRAPHICS_REQUIRE(write_file)
    GRAPHICS_REQUIRE(print_page_area)
#undef GRAPHICS_REQUIRE
    const int lending = (table.lock_pages ? 1 : 0) + (table.unlock_pages ? 1 : 0) +
                        (table.lent_page ? 1 : 0);
    // Setting one or two of the three is an error: for example, only lock_pages set gives lending
    // 1, which names the group.
    if (lending != 0 && lending != 3) return "lock_pages, unlock_pages and lent_page";
    return nullptr;
}
