/*
 * Runs the program's mouse handlers on one detached worker thread. queue_handler_call appends a
 * call under the lock and wakes the worker, which takes calls from the front one at a time, so
 * handlers run in the order they were queued. Each handler runs after the lock is released, so a
 * handler may itself queue further calls.
 */
#include "backends/sdl2/handler_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct HandlerCall {
    graphics_mouse_handler handler;
    int x;
    int y;
};

struct HandlerThread {
    std::mutex lock;
    std::condition_variable ready;
    std::deque<HandlerCall> calls;

    HandlerThread() { std::thread([this] { run(); }).detach(); }

    [[noreturn]] void run() {
        for (;;) {
            std::unique_lock<std::mutex> hold(lock);
            ready.wait(hold, [this] { return !calls.empty(); });
            const HandlerCall call = calls.front();
            calls.pop_front();
            hold.unlock();
            call.handler(call.x, call.y);
        }
    }
};

// Never destroyed: the thread runs until the process ends.
HandlerThread& handler_thread() {
    // The function-local static is set up once, even when first calls race, so only one worker
    // thread is ever started.
    static HandlerThread* thread = new HandlerThread;
    return *thread;
}

}  // namespace

void queue_handler_call(graphics_mouse_handler handler, int x, int y) {
    HandlerThread& thread = handler_thread();
    {
        const std::lock_guard<std::mutex> hold(thread.lock);
        thread.calls.push_back(HandlerCall{handler, x, y});
    }
    thread.ready.notify_one();
}
