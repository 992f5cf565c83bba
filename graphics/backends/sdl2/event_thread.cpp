#include "backends/sdl2/event_thread.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "backends/sdl2/input_events.h"
#include "backends/sdl2/sdl2_window.h"
#include "core/page_guard.h"

namespace {

// Frames of auto refresh and expose repaints: at most one a window per this
// many milliseconds.
constexpr double repaint_interval_ms = 15;
// How long the event thread sleeps in SDL's wait when nothing happens.
constexpr int idle_wait_ms = 5;

struct Task {
    const std::function<void()>* work;
    bool done;
};

// Held while another thread wakes the event thread and while the event
// thread destroys a window. SDL wakes a waiting thread by sending an event to
// one of its windows; a wake aimed at a window the event thread destroys at
// that moment fails on the display server (a closed window gets an event),
// so the two never overlap: a wake's event has gone out before a window goes.
std::mutex wake_lock;

class EventThread {
public:
    EventThread() {
        std::thread([this] { run(); }).detach();
        std::unique_lock<std::mutex> hold(lock_);
        started_.wait(hold, [this] { return state_ != Start::starting; });
    }

    bool ok() const { return state_ == Start::running; }
    const std::string& failure() const { return failure_; }
    bool on_this_thread() const { return std::this_thread::get_id() == id_; }

    void run_task(const std::function<void()>& work) {
        Task task{&work, false};
        {
            const std::lock_guard<std::mutex> hold(lock_);
            tasks_.push_back(&task);
        }
        wake();
        std::unique_lock<std::mutex> hold(lock_);
        finished_.wait(hold, [&task] { return task.done; });
    }

    void wake() {
        SDL_Event event{};
        event.type = wake_event_;
        const std::lock_guard<std::mutex> hold(wake_lock);
        SDL_PushEvent(&event);
    }

    // Event thread only.
    std::map<std::uint32_t, WindowState*> windows;

private:
    enum class Start { starting, running, failed };

    void run() {
        id_ = std::this_thread::get_id();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The program ends when it chooses: no window closes itself at the
        // end of a process, and a minimised window stays on.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        Start outcome = Start::running;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            failure_ = SDL_GetError();
            outcome = Start::failed;
        } else {
            wake_event_ = SDL_RegisterEvents(1);
            SDL_StartTextInput();
        }
        {
            const std::lock_guard<std::mutex> hold(lock_);
            state_ = outcome;
        }
        started_.notify_all();
        if (outcome == Start::running) loop();
    }

    [[noreturn]] void loop() {
        for (;;) {
            run_tasks();
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, idle_wait_ms)) {
                handle(event);
                while (SDL_PollEvent(&event)) handle(event);
            }
            run_tasks();
            repaint_windows();
        }
    }

    void run_tasks() {
        for (;;) {
            Task* task;
            {
                const std::lock_guard<std::mutex> hold(lock_);
                if (tasks_.empty()) return;
                task = tasks_.front();
                tasks_.pop_front();
            }
            (*task->work)();
            {
                const std::lock_guard<std::mutex> hold(lock_);
                task->done = true;
            }
            finished_.notify_all();
        }
    }

    WindowState* window_of(std::uint32_t id) {
        const auto found = windows.find(id);
        return found == windows.end() ? nullptr : found->second;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_WINDOWEVENT: {
            WindowState* state = window_of(event.window.windowID);
            if (!state) return;
            switch (event.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                state->platform->repaint_wanted = true;
                state->platform->last_repaint_ms = 0;  // at once
                break;
            case SDL_WINDOWEVENT_CLOSE:
                if (state->close_exits) {
                    std::fflush(nullptr);
                    std::_Exit(0);
                }
                // The window stays; the program learns of the request from
                // close_requested and closes it when it chooses.
                input_close_request(*state);
                break;
            default:
                record_input_event(*state, event);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (WindowState* state = window_of(event.key.windowID)) record_input_event(*state, event);
            return;
        case SDL_TEXTINPUT:
            if (WindowState* state = window_of(event.text.windowID)) record_input_event(*state, event);
            return;
        case SDL_MOUSEMOTION:
            if (WindowState* state = window_of(event.motion.windowID)) record_input_event(*state, event);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            if (WindowState* state = window_of(event.button.windowID)) record_input_event(*state, event);
            return;
        case SDL_MOUSEWHEEL:
            if (WindowState* state = window_of(event.wheel.windowID)) record_input_event(*state, event);
            return;
        }
    }

    // Shows the visual page of each window that wants it, unless the page is
    // held by another thread just now: then it is tried again on the next
    // turn, and the event thread never waits for the program.
    void repaint_windows() {
        const double now = static_cast<double>(SDL_GetTicks64());
        for (const auto& entry : windows) {
            WindowState& state = *entry.second;
            WindowPlatform& platform = *state.platform;
            if (!platform.repaint_wanted.load()) continue;
            if (now - platform.last_repaint_ms < repaint_interval_ms) continue;
            const LockedPage page(state, PageChoice::visual, 0);
            if (!page.held()) continue;
            platform.repaint_wanted = false;
            platform.last_repaint_ms = now;
            present_page(state, page.memory());
        }
    }

    std::thread::id id_;
    std::mutex lock_;
    std::condition_variable started_;
    std::condition_variable finished_;
    Start state_ = Start::starting;
    std::string failure_;
    std::uint32_t wake_event_ = 0;
    std::deque<Task*> tasks_;
};

// Never destroyed: the thread runs until the process ends.
EventThread& event_thread() {
    static EventThread* thread = new EventThread;
    return *thread;
}

}  // namespace

bool run_on_event_thread(const std::function<void()>& task) {
    EventThread& thread = event_thread();
    if (!thread.ok()) return false;
    if (thread.on_this_thread())
        task();
    else
        thread.run_task(task);
    return true;
}

const char* event_thread_failure() { return event_thread().failure().c_str(); }

void wake_event_thread() {
    EventThread& thread = event_thread();
    if (thread.ok()) thread.wake();
}

bool make_sdl_window(WindowState& state, std::string& reason) {
    WindowPlatform& platform = *state.platform;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (state.title.empty()) flags |= SDL_WINDOW_BORDERLESS;
    platform.window = SDL_CreateWindow(state.title.c_str(), state.left, state.top, state.width,
                                       state.height, flags);
    if (platform.window) platform.renderer = SDL_CreateRenderer(platform.window, -1, 0);
    if (platform.renderer)
        platform.texture = SDL_CreateTexture(platform.renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, state.width, state.height);
    if (!platform.texture) {
        reason = SDL_GetError();
        destroy_sdl_window(state);
        return false;
    }
    platform.window_id = SDL_GetWindowID(platform.window);
    // Typed text is read from every window (its input context is made with
    // the window).
    SDL_StartTextInput();
    event_thread().windows[platform.window_id] = &state;
    platform.repaint_wanted = true;
    return true;
}

void destroy_sdl_window(WindowState& state) {
    WindowPlatform& platform = *state.platform;
    event_thread().windows.erase(platform.window_id);
    if (platform.texture) SDL_DestroyTexture(platform.texture);
    if (platform.renderer) SDL_DestroyRenderer(platform.renderer);
    if (platform.window) {
        const std::lock_guard<std::mutex> hold(wake_lock);
        SDL_DestroyWindow(platform.window);
    }
    platform.texture = nullptr;
    platform.renderer = nullptr;
    platform.window = nullptr;
}

void present_page(WindowState& state, const PageMemory& page) {
    WindowPlatform& platform = *state.platform;
    if (!platform.texture || !page.pixels) return;
    SDL_UpdateTexture(platform.texture, nullptr, page.pixels, page.stride * 4);
    SDL_RenderCopy(platform.renderer, platform.texture, nullptr, nullptr);
    SDL_RenderPresent(platform.renderer);
}
