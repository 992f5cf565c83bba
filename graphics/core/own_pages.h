// The four pages of a window whose backend lends none: allocated by the core
// (allocate_own_pages) and reached only through LockedPage.
#ifndef GRAPHICS_CORE_OWN_PAGES_H
#define GRAPHICS_CORE_OWN_PAGES_H

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/window_state.h"

class OwnPages {
private:
    friend class LockedPage;
    friend bool allocate_own_pages(WindowState& state);

    // Re-entrant and owned by the thread that took it, as a backend's page
    // lock is; a wait may be bounded.
    std::recursive_timed_mutex lock_;
    std::unique_ptr<std::uint32_t[]> pixels_[page_count];
    int width_ = 0;
    int height_ = 0;
};

#endif
