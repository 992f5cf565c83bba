// The one way to a page's memory: a guard that holds the window's page lock
// (the backend's, for pages it lends; the core's own otherwise) for a scope.
#ifndef GRAPHICS_CORE_PAGE_GUARD_H
#define GRAPHICS_CORE_PAGE_GUARD_H

#include <cstdint>

#include "core/page_memory.h"
#include "core/window_state.h"

enum class PageChoice { active, visual };

class LockedPage {
public:
    // Takes the page lock, waiting at most wait_ms (the core's own lock; a
    // backend's lock waits page_wait_limit_ms), then reads which page is
    // active (or visual) after the wait, so a page made active meanwhile is
    // the one held. When held() is false the wait timed out and the memory
    // is null; it is null too once the pages are gone.
    explicit LockedPage(WindowState& state, PageChoice choice = PageChoice::active,
                        int wait_ms = page_wait_limit_ms);
    ~LockedPage() { release(); }
    LockedPage(const LockedPage&) = delete;
    LockedPage& operator=(const LockedPage&) = delete;

    bool held() const { return held_; }
    const PageMemory& memory() const { return memory_; }

    // The pixel at device point (x, y), (0, 0) being the page's top left
    // whatever the viewport; null off the page or with no memory.
    std::uint32_t* at(long long x, long long y) const {
        if (!memory_.pixels || x < 0 || y < 0 || x >= memory_.width || y >= memory_.height)
            return nullptr;
        return memory_.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(memory_.stride) +
               static_cast<std::size_t>(x);
    }

    // Page `number` (0..3) of the same window, under the same hold: null
    // pixels when the lock is not held, the number is outside 0..3 or the
    // pages are gone.
    PageMemory page(int number) const;

    // Gives the page up before the end of the scope.
    void release();

private:
    WindowState& state_;
    bool held_ = false;
    bool own_ = false;  // the core's own lock, not the backend's
    PageMemory memory_;
};

#endif
