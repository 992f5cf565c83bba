/*
 * Prints a clamped page rectangle through the process-wide print dialog record. print_image first
 * takes PrintLock, and the default printer is loaded into the record once. The dialog then returns
 * a printer DC that the call owns and deletes. Under the window's page lock the rectangle is
 * copied, and print_layout turns inches into printer pixels for the title and the stretched image.
 */
#include "image/print_image.h"

#include <atomic>
#include <cstring>
#include <string>

#include "graphics.h"
#include "image/page_copy.h"
#include "window/window_state.h"

// As a zero-initialised global, its hDevNames and hDevMode stay null until the first print.
PRINTDLGA print_dialog_record;
PrintDialogFunction print_dialog_function = PrintDlgA;

namespace {

static_assert(sizeof(void*) != 4 || sizeof(PRINTDLGA) == 66,
              "the 32-bit print dialog record is the packed 66-byte layout");

constexpr double title_height_inches = 0.25;

// Serialises the prints of all threads: the dialog record is shared. A thread
// waiting for another's print keeps handling its messages, so its window
// stays painted; a print asked for again on the thread that is printing
// (from its own dialog's message loop) is dropped.
class PrintLock {
public:
    // held_ records whether this object took the lock; only a holder releases it in the
    // destructor.
    PrintLock() : held_(take()) {}
    ~PrintLock() {
        if (!held_) return;
        // The owner is cleared before the release, so owner_ never names this thread once another
        // thread can hold the mutex.
        owner_.store(0);
        ReleaseMutex(mutex());
    }
    PrintLock(const PrintLock&) = delete;
    PrintLock& operator=(const PrintLock&) = delete;
    bool held() const { return held_; }

private:
    static HANDLE mutex() {
        static const HANDLE handle = CreateMutexA(nullptr, FALSE, nullptr);
        return handle;
    }

    static bool take() {
        const DWORD me = GetCurrentThreadId();
        // A Win32 mutex lets its owning thread take it again, so without this check a nested print
        // from the dialog's message loop would reuse the shared record.
        if (owner_.load() == me) return false;
        HANDLE handle = mutex();
        for (;;) {
            // WAIT_ABANDONED_0 means a thread ended while holding the mutex; ownership still
            // passes to this thread.
            const DWORD woken = MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_ALLINPUT);
            if (woken == WAIT_OBJECT_0 || woken == WAIT_ABANDONED_0) {
                owner_.store(me);
                return true;
            }
            // WAIT_OBJECT_0 + 1 means messages are queued; any other result gives up without the
            // lock.
            if (woken != WAIT_OBJECT_0 + 1) return false;
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT) {
                    // The thread's loop must still see it.
                    PostQuitMessage(static_cast<int>(message.wParam));
                    return false;
                }
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
    }

    static std::atomic<DWORD> owner_;
    const bool held_;
};

std::atomic<DWORD> PrintLock::owner_{0};

// Fills the record with the default printer the first time; false when there
// is none. Shows nothing.
bool find_default_printer() {
    PRINTDLGA& record = print_dialog_record;
    // Once a printer has been chosen, its device handles stay in the record, so later dialogs
    // start at the last choice.
    if (record.hDevNames || record.hDevMode) return true;
    std::memset(&record, 0, sizeof record);
    record.lStructSize = sizeof record;
    record.Flags = PD_RETURNDEFAULT;
    if (!print_dialog_function(&record)) return false;
    // Clearing PD_RETURNDEFAULT makes the next dialog call show the dialog.
    record.Flags &= ~static_cast<DWORD>(PD_RETURNDEFAULT);
    return true;
}

// Truncates toward zero: 299.9 gives 299.
int truncated(double value) { return static_cast<int>(value); }

}  // namespace

PrintLayout print_layout(int dpi_x, int dpi_y, double width_inches, double left_margin,
                         double top_margin, int cx, int cy, bool has_title) {
    PrintLayout layout{};
    // Each product is stored before it is truncated so that it is rounded to
    // double precision on every floating-point unit.
    const double scale_x = dpi_x * width_inches / cx;
    // scale_x is printer pixels per page pixel across, and scale_y keeps the same physical size
    // downwards. Example: dpi 600 x 300, 2 inches wide and cx 400 give scale_x 3 and scale_y 1.5.
    const double scale_y = dpi_y * scale_x / dpi_x;
    const double left = dpi_x * left_margin;
    layout.title_shown = has_title;
    // The title sits at the top margin and moves the image down a quarter inch: a 1-inch margin at
    // 300 dpi puts the title at y 300 and the image at y 375.
    if (has_title) {
        const double title_top = dpi_y * top_margin;
        layout.title = POINT{truncated(left), truncated(title_top)};
        top_margin += title_height_inches;
    }
    const double image_top = dpi_y * top_margin;
    const double image_width = cx * scale_x;
    const double image_height = cy * scale_y;
    layout.image = POINT{truncated(left), truncated(image_top)};
    layout.image_size = SIZE{truncated(image_width), truncated(image_height)};
    return layout;
}

void print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, HWND window) {
    PrintLock lock;
    if (!lock.held()) return;
    if (!find_default_printer()) return;
    PRINTDLGA& record = print_dialog_record;
    // PD_RETURNDC makes the dialog return a DC for the chosen printer in hDC.
    record.Flags |= PD_RETURNDC;
    if (!print_dialog_function(&record)) return;
    HDC printer = record.hDC;
    record.hDC = nullptr;  // this call owns it and deletes it below

    WindowState& state = *current_window_state(window);
    // An empty title (given, or taken from the window) prints no title line, and the image starts
    // at the top margin.
    const std::string text = title ? title : state.title;
    // The page lock is held from the copy until the job has ended.
    state.page_mutex.acquire(page_lock_timeout_ms);
    HDC page = state.page_dc[use_active_page ? state.active_page.load() : state.visual_page.load()];
    PageCopy copy;
    // Without a page DC nothing is printed, but the printer DC is still deleted below.
    if (page) {
        copy = copy_page_area(page, clamp_to_page(state.width, state.height, left, top, right,
                                                  bottom));
        const PrintLayout layout =
            print_layout(GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY),
                         width_inches, left_margin, top_margin, copy.cx, copy.cy, !text.empty());
        DOCINFOA document{};
        document.cbSize = sizeof document;
        document.lpszDocName = "Windows Grivo";
        if (StartDocA(printer, &document) != SP_ERROR) {
            StartPage(printer);
            if (layout.title_shown)
                TextOutA(printer, layout.title.x, layout.title.y, text.c_str(),
                         static_cast<int>(text.size()));
            // The image is sent only to printers that report bitmap transfer; otherwise the sheet
            // carries just the title.
            if (GetDeviceCaps(printer, RASTERCAPS) & RC_BITBLT)
                StretchBlt(printer, layout.image.x, layout.image.y, layout.image_size.cx,
                           layout.image_size.cy, copy.dc, 0, 0, copy.cx, copy.cy, SRCCOPY);
            EndPage(printer);
            EndDoc(printer);
        }
    }
    state.page_mutex.release();
    release_page_copy(copy);
    DeleteDC(printer);
}
