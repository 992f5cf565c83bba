// The core's own library lock (core/backend.h): re-entrant, owned by the
// thread that took it, given back whole for a wait and taken back as deep.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/backend.h"

namespace {

struct PortableLock {
    std::mutex mutex;
    std::condition_variable freed;
    std::thread::id owner;
    int depth = 0;  // 0: free
};

// Never destroyed: the exit handler still closes windows through public
// calls while the process's static objects go.
PortableLock& library_lock() {
    static PortableLock* lock = new PortableLock;
    return *lock;
}

// Takes the free lock `depth` deep for the calling thread.
void take(PortableLock& lock, std::unique_lock<std::mutex>& held, int depth) {
    lock.freed.wait(held, [&] { return lock.depth == 0; });
    lock.owner = std::this_thread::get_id();
    lock.depth = depth;
}

void free_lock(PortableLock& lock, std::unique_lock<std::mutex>& held) {
    lock.depth = 0;
    lock.owner = std::thread::id();
    held.unlock();
    lock.freed.notify_one();
}

}  // namespace

void portable_lock_library() {
    PortableLock& lock = library_lock();
    std::unique_lock<std::mutex> held(lock.mutex);
    if (lock.depth > 0 && lock.owner == std::this_thread::get_id()) {
        ++lock.depth;
        return;
    }
    take(lock, held, 1);
}

void portable_unlock_library() {
    PortableLock& lock = library_lock();
    std::unique_lock<std::mutex> held(lock.mutex);
    if (lock.depth == 0 || lock.owner != std::this_thread::get_id()) return;
    if (--lock.depth == 0) free_lock(lock, held);
}

int portable_leave_library() {
    PortableLock& lock = library_lock();
    std::unique_lock<std::mutex> held(lock.mutex);
    if (lock.depth == 0 || lock.owner != std::this_thread::get_id()) return 0;
    const int depth = lock.depth;
    free_lock(lock, held);
    return depth;
}

void portable_reenter_library(int depth) {
    if (depth <= 0) return;
    PortableLock& lock = library_lock();
    std::unique_lock<std::mutex> held(lock.mutex);
    take(lock, held, depth);
}
