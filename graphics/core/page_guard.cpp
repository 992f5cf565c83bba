#include "core/page_guard.h"

#include <chrono>
#include <new>

#include "core/backend.h"
#include "core/own_pages.h"

WindowState::WindowState() = default;
WindowState::~WindowState() = default;

bool allocate_own_pages(WindowState& state) {
    std::unique_ptr<OwnPages> pages(new (std::nothrow) OwnPages);
    if (!pages || state.width < 1 || state.height < 1) return false;
    const std::size_t count =
        static_cast<std::size_t>(state.width) * static_cast<std::size_t>(state.height);
    for (auto& page : pages->pixels_) {
        page.reset(new (std::nothrow) std::uint32_t[count]());
        if (!page) return false;
    }
    pages->width_ = state.width;
    pages->height_ = state.height;
    state.own_pages = std::move(pages);
    return true;
}

LockedPage::LockedPage(WindowState& state, PageChoice choice, int wait_ms) : state_(state) {
    const Backend& lender = backend();
    if (lender.lock_pages) {
        held_ = lender.lock_pages(state);
    } else if (OwnPages* pages = state.own_pages.get()) {
        held_ = pages->lock_.try_lock_for(std::chrono::milliseconds(wait_ms));
        own_ = held_;
    } else {
        held_ = true;  // no pages: nothing to guard, and nothing to reach
    }
    if (!held_) return;
    // The page number is read after the wait.
    const int page = choice == PageChoice::active ? state.active_page.load()
                                                  : state.visual_page.load();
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
    held_ = false;
    own_ = false;
}
