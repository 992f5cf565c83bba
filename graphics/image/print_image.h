// Printing a page rectangle on one sheet, with a title line above it.
#ifndef GRAPHICS_IMAGE_PRINT_IMAGE_H
#define GRAPHICS_IMAGE_PRINT_IMAGE_H

#include <windows.h>

#include <commdlg.h>

// The print dialog's record for the whole process: empty until the first
// print finds the default printer, then the printer last chosen. Used only
// while the process-wide print lock is held (print_image takes it).
extern PRINTDLGA print_dialog_record;

// The print dialog call that print_image makes (the platform's PrintDlgA);
// replaceable so that a program can stand in for the user or the printers.
using PrintDialogFunction = BOOL(WINAPI*)(LPPRINTDLGA);
extern PrintDialogFunction print_dialog_function;

// Where a print job puts the title and the image, in printer pixels.
struct PrintLayout {
    bool title_shown;
    POINT title;       // the title's top-left corner
    POINT image;       // the image's top-left corner
    SIZE image_size;   // the image's printed size
};

// Layout of a cx x cy pixel image printed width_inches wide on a printer of
// dpi_x by dpi_y dots per inch, at the margins (inches); a title takes a
// quarter inch above the image. Proportions are kept when dpi_x and dpi_y
// differ. Positions and sizes are truncated toward zero.
PrintLayout print_layout(int dpi_x, int dpi_y, double width_inches, double left_margin,
                         double top_margin, int cx, int cy, bool has_title);

#endif
