// Printing a page rectangle on one sheet, with a title line above it.
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/library_state.h"
#include "core/print_layout.h"
#include "core/backend.h"
#include "backends/win32/page_copy.h"
#include "backends/win32/platform_globals.h"

namespace {

static_assert(sizeof(void*) != 4 || sizeof(PRINTDLGA) == 66,
              "the 32-bit print dialog record is the packed 66-byte layout");

// Serialises the prints of all threads: the dialog record is shared. A thread
// waiting for another's print keeps handling its messages, so its window
// stays painted; a print asked for again on the thread that is printing
// (from its own dialog's message loop) is dropped.
class PrintLock {
public:
    PrintLock() : held_(take()) {}
    ~PrintLock() {
        if (!held_) return;
        platform_globals.print_owner.store(0);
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
        if (platform_globals.print_owner.load() == me) return false;
        HANDLE handle = mutex();
        for (;;) {
            const DWORD woken = MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_ALLINPUT);
            if (woken == WAIT_OBJECT_0 || woken == WAIT_ABANDONED_0) {
                platform_globals.print_owner.store(me);
                return true;
            }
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

    const bool held_;
};

// Fills the record with the default printer the first time; false when there
// is none. Shows nothing.
bool find_default_printer() {
    PRINTDLGA& record = platform_globals.print_dialog_record;
    if (record.hDevNames || record.hDevMode) return true;
    std::memset(&record, 0, sizeof record);
    record.lStructSize = sizeof record;
    record.Flags = PD_RETURNDEFAULT;
    if (!platform_globals.print_dialog_function(&record)) return false;
    record.Flags &= ~static_cast<DWORD>(PD_RETURNDEFAULT);
    return true;
}

}  // namespace

bool win32_print_page_area(WindowState& state, const PrintRequest& request,
                              const Box& corners, bool use_active_page) {
    PrintLock lock;
    if (!lock.held()) return false;
    if (!find_default_printer()) {
        // Told apart from a cancelled dialog, which records nothing.
        record_error(state, error_code::no_printer);
        return false;
    }
    PRINTDLGA& record = platform_globals.print_dialog_record;
    record.Flags |= PD_RETURNDC;
    if (!platform_globals.print_dialog_function(&record)) return false;
    HDC printer = record.hDC;
    record.hDC = nullptr;  // this call owns it and deletes it below
    if (!printer) return false;

    const std::string text = request.title ? request.title : state.title;
    // The lock is held only while the copy is taken, not while the job prints.
    PageCopy copy = copy_window_page(
        state,
        clamp_to_page(state.width, state.height, corners.left, corners.top, corners.right,
                      corners.bottom),
        use_active_page);
    bool sent = false;
    PrintLayout layout{};
    // The printable area of the sheet, in printer pixels.
    const bool fits =
        copy.dc && fit_print_layout(layout, GetDeviceCaps(printer, LOGPIXELSX),
                                    GetDeviceCaps(printer, LOGPIXELSY), request.width_inches,
                                    request.left_margin, request.top_margin, copy.cx, copy.cy,
                                    !text.empty(), GetDeviceCaps(printer, HORZRES),
                                    GetDeviceCaps(printer, VERTRES));
    if (copy.dc && !fits) record_error(state, error_code::bad_size);
    if (fits) {
        DOCINFOA document{};
        document.cbSize = sizeof document;
        document.lpszDocName = "Windows Grivo";
        if (StartDocA(printer, &document) > 0) {
            bool printed = StartPage(printer) > 0;
            if (printed && layout.title_shown)
                TextOutA(printer, layout.title.x, layout.title.y, text.c_str(),
                         static_cast<int>(text.size()));
            if (printed && (GetDeviceCaps(printer, RASTERCAPS) & RC_BITBLT))
                StretchBlt(printer, layout.image.x, layout.image.y, layout.image_size.cx,
                           layout.image_size.cy, copy.dc, 0, 0, copy.cx, copy.cy, SRCCOPY);
            printed = printed && EndPage(printer) > 0;
            // A job that lost its page is cancelled rather than sent half made.
            if (printed) sent = EndDoc(printer) > 0;
            else AbortDoc(printer);
        }
    }
    release_page_copy(copy);
    DeleteDC(printer);
    return sent;
}
