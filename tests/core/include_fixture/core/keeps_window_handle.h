// A core file that keeps the Win32 window handle type: the check must refuse it.
struct Record {
    HWND window;
};
