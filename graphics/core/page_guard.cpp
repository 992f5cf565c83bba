/*
 * Guards a window's page memory. allocate_own_pages makes four zeroed pages, within a process-wide
 * size limit, for a backend that lends none. LockedPage takes either the backend's lock_pages or
 * OwnPages' recursive timed mutex, then reads the active or visual page number. release undoes
 * whichever lock was taken, and only once.
 */
#include "core/page_guard.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <new>

#include "core/backend.h"
#include "core/errors.h"
#include "core/own_pages.h"
#include "core/window_limits.h"

WindowState::WindowState() = default;
WindowState::~WindowState() = default;

namespace {

// SIZE_MAX puts no limit in force until set_page_memory_limit lowers it.
std::atomic<std::size_t> page_memory_limit{SIZE_MAX};


}  // namespace

void set_page_memory_limit(std::size_t bytes) { page_memory_limit.store(bytes); }

bool page_memory_allowed(int width, int height) {
    if (width < 1 || height < 1) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The limit is split over four pages of four bytes per pixel; for example, 64 MiB allows 4 Mi
    // pixels, so 2048x2048 passes and 2049x2048 fails.
    return count <= page_memory_limit.load() / (sizeof(std::uint32_t) * page_count);
}

void tell_pages_not_had(const WindowState& state) {
    note_open_failure(error_code::page_memory);
    platform_error_box(pages_not_had_text(state.width, state.height).c_str());
}

bool allocate_own_pages(WindowState& state) {
    // A zero or negative size gives false with no error box.
    if (state.width < 1 || state.height < 1) return false;
    const std::size_t count =
        static_cast<std::size_t>(state.width) * static_cast<std::size_t>(state.height);
    const auto pages_not_had = [&] {
        tell_pages_not_had(state);
        return false;
    };
    if (!page_memory_allowed(state.width, state.height)) return pages_not_had();
    // nothrow new turns a failed allocation into the error box instead of an exception, and the
    // unique_ptrs free whatever was already allocated.
    std::unique_ptr<OwnPages> pages(new (std::nothrow) OwnPages);
    if (!pages) return pages_not_had();
    for (auto& page : pages->pixels_) {
        page.reset(new (std::nothrow) std::uint32_t[count]());
        if (!page) return pages_not_had();
    }
    pages->width_ = state.width;
    pages->height_ = state.height;
    // The pages reach the window only once all four have been allocated.
    state.own_pages = std::move(pages);
    return true;
}

LockedPage::LockedPage(WindowState& state, PageChoice choice, int wait_ms) : state_(state) {
    const Backend& lender = backend();
    if (lender.lock_pages) {
        held_ = lender.lock_pages(state);
    } else if (OwnPages* pages = state.own_pages.get()) {
        // A free lock is taken without reading the clock, which a timed
        // wait does first.
        held_ = pages->lock_.try_lock() ||
                pages->lock_.try_lock_for(std::chrono::milliseconds(wait_ms));
        own_ = held_;
    } else {
        // Counts as held, so release is still paired with it.
        held_ = true;  // no pages: nothing to guard, and nothing to reach
    }
    if (!held_) return;
    // The page number is read after the wait.
    const int page = choice == PageChoice::active ? state.active_page.load()
                                                  : state.visual_page.load();
    // An out-of-range page number leaves the memory null while the lock stays held, and release
    // still frees it.
    if (page < 0 || page >= page_count) return;
    if (lender.lock_pages) {
        memory_ = lender.lent_page(state, page);
    } else if (own_) {
        OwnPages& pages = *state.own_pages;
        memory_ = PageMemory{pages.pixels_[page].get(), pages.width_, pages.height_, pages.width_};
    }
}

PageMemory LockedPage::page(int number) const {
    if (!held_ || number < 0 || number >= page_count) return PageMemory{};
    // The backend's pages are asked for again on each call rather than cached.
    if (backend().lock_pages) return backend().lent_page(state_, number);
    if (!own_) return PageMemory{};
    const OwnPages& pages = *state_.own_pages;
    return PageMemory{pages.pixels_[number].get(), pages.width_, pages.height_, pages.width_};
}

void LockedPage::release() {
    if (!held_) return;
    memory_ = PageMemory{};
    if (own_)
        state_.own_pages->lock_.unlock();
    else if (backend().unlock_pages)
        backend().unlock_pages(state_);
    // Clearing both flags makes a second release, such as the destructor's after an explicit call,
    // do nothing.
    held_ = false;
    own_ = false;
}
