// Public calls from several threads at once: four threads each opening and
// closing windows, drawing, flipping pages and reading while keys arrive;
// windows opened while mouse handlers run on the library's thread. Nothing may crash, hang or be lost, and
// the registry must agree with is_window_open afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

constexpr int base_width = 200, base_height = 150;
constexpr int small_width = 64, small_height = 48;

// Failures seen on the worker threads (the test framework's checks belong to
// the main thread): the first few are kept and reported by the main thread.
class Problems {
public:
    void add(const std::string& text) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (texts_.size() < 10) texts_.push_back(text);
        ++count_;
    }
    int count() const { return count_; }
    std::string summary() {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::string all;
        for (const std::string& text : texts_) all += text + "\n";
        return all;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> texts_;
    std::atomic<int> count_{0};
};

// Joins `threads`, or ends the test program when they have not all ended
// within timeout_ms: a thread that does not end is a deadlock, and nothing
// later in this program could run.
void join_or_end(std::vector<std::thread>& threads, std::atomic<int>& ended, int timeout_ms) {
    const bool all = pages::wait_until(
        [&] { return ended.load() == static_cast<int>(threads.size()); }, timeout_ms);
    if (!all) {
        std::fprintf(stderr, "%d of %zu threads still running after %d ms: deadlock\n",
                     static_cast<int>(threads.size()) - ended.load(), threads.size(), timeout_ms);
        std::fflush(stderr);
        std::_Exit(3);
    }
    for (std::thread& thread : threads) thread.join();
}

// What one worker thread does, over and over: opens a window of its own (it
// becomes current, and gets a key), draws, flips pages, reads, then makes
// the base window current again and closes its own. Only open_window makes
// a window current other than the base one, and a worker closes only its own
// window after that, so the current window is always an open one: no
// drawing call ever finds none.
struct Worker {
    int base;
    WindowState& base_window;
    std::atomic<bool>& stop;
    Problems& problems;
    std::vector<int> opened;  // numbers it was given
    int cycles = 0;

    void run() {
        for (int i = 0; !stop; ++i, ++cycles) {
            const int number = open_window(small_width, small_height, "hammer", 260, 40 * (i % 8),
                                           false, false);
            if (number < 0) {
                problems.add("open_window failed");
                continue;
            }
            opened.push_back(number);
            if (!is_window_open(number)) problems.add("a window just opened is not open");
            pages::post_character(base_window, 'b');
            draw(i);
            flip(i);
            read();
            if (!set_current_window(base)) problems.add("the base window is not open");
            close_window(number);
            if (is_window_open(number)) problems.add("a window just closed is open");
        }
    }

    // On whatever window is current.
    void draw(int i) {
        set_draw_color(i % 16);
        set_fill_style(1 + i % 11, (i + 3) % 16);
        draw_line(0, i % 150, 199, 149 - i % 150);
        fill_bar(i % 180, 5, i % 180 + 20, 40);
        put_pixel(i % 200, 30, i % 16);
        draw_circle(100, 75, i % 70);
        draw_text_at(5, 120, "threads");
    }

    void flip(int i) {
        set_active_page(i % 2);
        set_visual_page((i + 1) % 2);
        refresh_window();
        if (i % 8 == 0) clear_page();
    }

    // Every colour drawn (and the background) is a palette colour, 0..15,
    // and every window is one of the two sizes; a key read is one posted, or
    // 0 when its window closed while the read waited.
    void read() {
        const int pixel = get_pixel(cycles % small_width, 20);  // on both sizes' pages
        if (pixel < 0 || pixel > 15) problems.add("pixel " + std::to_string(pixel));
        const int width = get_window_width(), height = get_window_height();
        if (width != base_width && width != small_width)
            problems.add("width " + std::to_string(width));
        if (height != base_height && height != small_height)
            problems.add("height " + std::to_string(height));
        if (!is_window_open(base)) problems.add("the base window is not open");
        if (key_waiting()) {
            const int key = read_key();
            if (key != 'b' && key != 0) problems.add("key " + std::to_string(key));
        }
        get_error_code();
    }
};

TEST(ThreadSafety, FourThreadsOpenCloseDrawFlipAndReadAtOnce) {
    const int base = open_window(base_width, base_height, "base", 0, 0, true, false);
    ASSERT_GE(base, 0);
    const int first_number = base + 1;
    WindowState& base_window = pages::record_of(base);
#ifdef _WIN32
    HWND base_handle = static_cast<HWND>(library.window_handles[static_cast<std::size_t>(base)]);
#endif
    pages::focus_window(base_window);  // the keys are typed into it
    std::atomic<bool> stop{false};
    std::atomic<int> ended{0};
    Problems problems;
    std::vector<Worker> workers(4, Worker{base, base_window, stop, problems, {}});
    std::vector<std::thread> threads;
    for (Worker& worker : workers)
        threads.emplace_back([&worker, &ended] {
            worker.run();
            ++ended;
        });

    std::this_thread::sleep_for(std::chrono::seconds(3));
    stop = true;
    // A read may be waiting on the base window: keys let it go on.
    const bool all_ended = pages::wait_until([&] {
        pages::post_character(base_window, 'b');
        return ended.load() == static_cast<int>(threads.size());
    }, 10000);
    join_or_end(threads, ended, all_ended ? 0 : 10000);

    EXPECT_EQ(problems.count(), 0) << problems.summary();
    // The registry: every number was given once, to one thread; every one is
    // closed again but the base window's, which is current.
    std::vector<int> given;
    for (const Worker& worker : workers) {
        EXPECT_GT(worker.cycles, 2);
        given.insert(given.end(), worker.opened.begin(), worker.opened.end());
    }
    std::sort(given.begin(), given.end());
    EXPECT_EQ(std::adjacent_find(given.begin(), given.end()), given.end()) << "a number given twice";
    EXPECT_EQ(library.window_count, first_number + static_cast<int>(given.size()));
    for (int number = first_number; number < library.window_count; ++number) {
        EXPECT_FALSE(is_window_open(number)) << number;
        EXPECT_EQ(library.window_handles[static_cast<std::size_t>(number)], nullptr) << number;
    }
    EXPECT_TRUE(is_window_open(base));
    EXPECT_EQ(library.current_window, base);
    EXPECT_EQ(get_window_width(), base_width);
    close_window(-2);
    EXPECT_FALSE(is_window_open(base));
#ifdef _WIN32
    EXPECT_FALSE(IsWindow(base_handle));  // the window itself is gone
#endif
}

// Mouse handlers run on the window's thread and find the current window
// through the registry, while open_window grows it on this thread.
constexpr int move_count = 600;

struct HandlerCall {
    int x, y;
    int width;  // of the current window, as the handler found it
};
HandlerCall handler_calls[move_count];
std::atomic<int> handler_call_count{0};

void on_move(int x, int y) {
    const int n = handler_call_count.load();
    if (n < move_count) handler_calls[n] = HandlerCall{x, y, get_window_width()};
    put_pixel(x, y, 14);
    handler_call_count = n + 1;
}

TEST(ThreadSafety, WindowsOpenWhileMouseHandlersRun) {
    handler_call_count = 0;
    const int base = open_window(base_width, base_height, "handlers", 0, 0, false, false);
    ASSERT_GE(base, 0);
    WindowState& base_window = pages::record_of(base);
    set_mouse_keep_all(MOUSE_MOVE, true);
    set_mouse_handler(MOUSE_MOVE, on_move);

    // The moves are posted a few at a time, so that the handlers run for as
    // long as the windows below are opened and closed.
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        for (int i = 0; i < move_count; ++i) {
            pages::post_pointer_move(base_window, i % base_width, i / base_width);
            if (i % 4 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        posted = true;
    });
    int opened = 0;
    while (!posted || opened < 10) {
        const int number = open_window(small_width, small_height, "grow", 260, 0, false, false);
        if (number < 0) {
            ADD_FAILURE() << "open_window failed";
            break;
        }
        ++opened;
        EXPECT_TRUE(set_current_window(base));
        close_window(number);
    }
    poster.join();
    ASSERT_TRUE(pages::wait_until([] { return handler_call_count.load() == move_count; }));

    set_mouse_handler(MOUSE_MOVE, nullptr);
    // Every move reached its handler once, in order, with its own position,
    // and is queued in order; every handler found an open window.
    for (int i = 0; i < move_count; ++i) {
        SCOPED_TRACE(i);
        const HandlerCall& call = handler_calls[i];
        EXPECT_EQ(call.x, i % base_width);
        EXPECT_EQ(call.y, i / base_width);
        EXPECT_TRUE(call.width == base_width || call.width == small_width) << call.width;
        int x = -1, y = -1;
        ASSERT_TRUE(get_mouse_click(MOUSE_MOVE, &x, &y));
        EXPECT_EQ(x, i % base_width);
        EXPECT_EQ(y, i / base_width);
    }
    EXPECT_FALSE(mouse_clicked(MOUSE_MOVE));
    EXPECT_TRUE(is_window_open(base));
    EXPECT_EQ(library.current_window, base);
    close_window(-2);
}

}  // namespace
