// Printing: the placement of title and image on the sheet, a real job through
// the machine's print queue, and a first print with no printer at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "graphics.h"
#include "core/print_layout.h"
#include "backends/win32/platform_globals.h"
#include "support/test_support.h"
#include "backends/win32/window_frame.h"

namespace {

// Printer resolution on each axis, requested width in inches, image size in pixels, whether a
// title is wanted, and the expected title position, image position and image size in printer dots.
struct LayoutCase {
    int dpi_x, dpi_y;
    double width;
    int cx, cy;
    bool title;
    POINT title_at, image_at;
    SIZE image_size;
};

TEST(PrintLayout, PlacesTitleAndImageAtTheMarginsAndWidth) {
    // With 0.75 inch margins at 600 dpi the title sits at 450, and the image is a quarter inch
    // (150 dots) lower at 600; 2 inches give 1200 dots across and 480 x 1200 / 640 = 900 down. At
    // 300 x 600 dpi, 4.5 inches give 1350 across and 4.5 x 600 x 480 / 640 = 2025 down.
    const LayoutCase cases[] = {
        {600, 600, 2.0, 640, 480, true, {450, 450}, {450, 600}, {1200, 900}},
        {600, 600, 4.5, 640, 480, true, {450, 450}, {450, 600}, {2700, 2025}},
        {600, 600, 7.0, 640, 480, true, {450, 450}, {450, 600}, {4200, 3150}},
        // Unequal resolutions keep the proportions on paper.
        {300, 600, 4.5, 640, 480, true, {225, 450}, {225, 600}, {1350, 2025}},
        // No title: the image starts at the top margin itself.
        {600, 600, 2.0, 640, 480, false, {0, 0}, {450, 450}, {1200, 900}},
        // 281 x (1200 / 281) falls just short of 1200 and is truncated.
        {600, 600, 2.0, 281, 100, true, {450, 450}, {450, 600}, {1199, 427}},
        {300, 300, 2.0, 640, 480, true, {225, 225}, {225, 300}, {600, 450}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dpi_x << "x" << c.dpi_y << " dpi, " << c.width
                                          << " in, " << c.cx << "x" << c.cy
                                          << (c.title ? " titled" : ""));
        // The arguments are the dpi on x and y, the width, the left and top margins in inches, the
        // image size in pixels and whether a title is shown.
        const PrintLayout layout = print_layout(c.dpi_x, c.dpi_y, c.width, 0.75, 0.75, c.cx,
                                                c.cy, c.title);
        EXPECT_EQ(layout.title_shown, c.title);
        // The title position is checked only when the layout shows a title.
        if (c.title) {
            EXPECT_EQ(layout.title.x, c.title_at.x);
            EXPECT_EQ(layout.title.y, c.title_at.y);
        }
        EXPECT_EQ(layout.image.x, c.image_at.x);
        EXPECT_EQ(layout.image.y, c.image_at.y);
        EXPECT_EQ(layout.image_size.cx, c.image_size.cx);
        EXPECT_EQ(layout.image_size.cy, c.image_size.cy);
    }
}

TEST(PrintLayout, WidthsAndMarginsMustBeFiniteAndPositive) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width, left, top;
        bool valid;
    };
    // The width must be finite and above zero; the margins must be finite and may be zero but not
    // negative.
    const Case cases[] = {
        {2.0, 0.75, 0.75, true}, {1e-3, 0.0, 0.0, true}, {1e308, 0.0, 0.0, true},
        {-2.0, 0.75, 0.75, false}, {0.0, 0.75, 0.75, false}, {nan, 0.75, 0.75, false},
        {inf, 0.75, 0.75, false}, {-inf, 0.75, 0.75, false}, {2.0, -5.0, 0.75, false},
        {2.0, 0.75, -5.0, false}, {2.0, nan, 0.75, false}, {2.0, 0.75, inf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print_arguments_valid(c.width, c.left, c.top), c.valid)
            << c.width << " in at " << c.left << ", " << c.top;
}

TEST(PrintLayout, ImageIsNarrowedInProportionToFitThePrintableArea) {
    // A4 at 300 dpi: 2480 x 3508 printable pixels; a 640 x 480 image.
    struct Case {
        double width, left, top;
        bool title;
        bool fits;
        POINT image_at;
        SIZE image_size;
    };
    // At 300 dpi the title adds a quarter inch (75 dots). For 20 inches the image is narrowed to
    // 2480 - 225 = 2255 dots, and its height becomes 2255 x 480 / 640 = 1691. A 10-inch top margin
    // puts the image at 3000 + 75 = 3075, which leaves 433 rows, so the width is 433 x 640 / 480 =
    // 577. A 9-inch left margin (2700) or an 11.5-inch top margin (3450 + 75) starts beyond the
    // sheet.
    const Case cases[] = {
        // Within the sheet: as print_layout places it.
        {7.0, 0.75, 0.75, true, true, {225, 300}, {2100, 1575}},
        // Too wide: as wide as the room right of the margin (2480 - 225).
        {20.0, 0.75, 0.75, true, true, {225, 300}, {2255, 1691}},
        {1e308, 0.75, 0.75, false, true, {225, 225}, {2255, 1691}},
        // A tall margin leaves less room below than beside: the height
        // decides (3508 - 3000 - 75 = 433 rows).
        {7.0, 0.75, 10.0, true, true, {225, 3075}, {577, 433}},
        // No room at all beside or below the margins.
        {2.0, 9.0, 0.75, true, false, {0, 0}, {0, 0}},
        {2.0, 0.75, 11.5, true, false, {0, 0}, {0, 0}},
        {2.0, 1e308, 0.75, false, false, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " in at " << c.left << ", " << c.top);
        // Zeroed, because a layout that does not fit is not checked.
        PrintLayout layout{};
        ASSERT_EQ(fit_print_layout(layout, 300, 300, c.width, c.left, c.top, 640, 480, c.title,
                                   2480, 3508),
                  c.fits);
        if (!c.fits) continue;
        EXPECT_EQ(layout.image.x, c.image_at.x);
        EXPECT_EQ(layout.image.y, c.image_at.y);
        EXPECT_EQ(layout.image_size.cx, c.image_size.cx);
        EXPECT_EQ(layout.image_size.cy, c.image_size.cy);
        // Every layout that fits ends inside the printable area.
        EXPECT_LE(layout.image.x + layout.image_size.cx, 2480);
        EXPECT_LE(layout.image.y + layout.image_size.cy, 3508);
    }
}

// A missing or unreadable file gives an empty string, which the waits below treat as not ready
// yet.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Unix path of the folder the print queue writes into.
std::string output_folder() {
    // Empty when the variable is unset, which the print job test rejects before printing.
    const char* folder = std::getenv("PRINT_OUTPUT_DIR");
    return folder ? folder : "";
}

// Windows name of a Unix path (Wine maps the root to drive Z:).
std::string windows_path(const std::string& unix_path) {
    // For example /tmp/out becomes Z:\tmp\out.
    std::string path = "Z:" + unix_path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Gives the bare names of the PDFs in the output folder, and an empty list when the search finds
// nothing.
std::vector<std::string> pdf_files() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((windows_path(output_folder()) + "\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    // do-while, because FindFirstFileA has already filled in the first match.
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// Runs a shell command line on the host (quoted with single quotes only).
void shell(const std::string& command) { test::run_host_program(command, 20000); }

// A word's box in PDF points; found stays false when the word is absent.
struct Word {
    bool found = false;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// Gives -1 when the attribute is missing; otherwise atof reads the number just after the opening
// quote.
double attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(name + "=\"");
    return at == std::string::npos ? -1 : std::atof(element.c_str() + at + name.size() + 2);
}

// The box of `word` in the output of pdftotext -bbox.
Word find_word(const std::string& html, const std::string& word) {
    Word box;
    // Only the first word whose whole text matches is found; the element runs from its "<word" up
    // to the closing ">" and so holds all four coordinates.
    const std::size_t end = html.find(">" + word + "</word>");
    if (end == std::string::npos) return box;
    const std::size_t start = html.rfind("<word", end);
    const std::string element = html.substr(start, end - start);
    box.found = true;
    box.x_min = attribute(element, "xMin");
    box.y_min = attribute(element, "yMin");
    box.x_max = attribute(element, "xMax");
    box.y_max = attribute(element, "yMax");
    return box;
}

// Three bytes per pixel, row after row.
struct Rgb {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
};

// Reads a binary PPM file (P6, maxval 255).
Rgb read_ppm(const std::string& path) {
    Rgb image;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> image.width >> image.height >> maxval;
    // Skips the single whitespace byte between maxval and the binary samples; maxval is read but
    // not checked.
    in.get();
    // A file that is not P6 gives a width of 0, which the test's ASSERT_GT reports.
    if (magic != "P6") return Rgb{};
    image.bytes.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.bytes.data()),
            static_cast<std::streamsize>(image.bytes.size()));
    return image;
}

TEST(PrintJob, MenuCommandPrintsTitleAndPictureOnOnePage) {
    const std::string folder = output_folder();
    ASSERT_FALSE(folder.empty()) << "PRINT_OUTPUT_DIR names no print output folder";
    // Files already in the folder are listed so that the job's own PDF can be told apart by its
    // new name.
    const auto before = pdf_files();

    ASSERT_GE(open_window(640, 480, "Printed Chart", 0, 0, false, false), 0);
    WindowState& state = test::state_of(current_window);
    // A page that is all red lets the rendered sheet be searched for the picture by colour.
    test::paint_page(state, 0, RGB(255, 0, 0));
    // Posting rather than sending returns at once, so this thread can find the dialog (class
    // #32770) and accept it with Return.
    PostMessageA(window_handle(state), WM_SYSCOMMAND, command_print_2_inches, 0);
    HWND dialog = test::find_process_window(GetCurrentProcessId(), "#32770", nullptr);
    ASSERT_NE(dialog, nullptr) << "no print dialog";
    test::type_keys(dialog, "Return");

    std::string pdf;
    ASSERT_TRUE(test::wait_until([&] {
        for (const std::string& name : pdf_files()) {
            bool old = false;
            // A name counts as new only when it is not among the files listed before the job.
            for (const std::string& seen : before) old = old || seen == name;
            if (!old) pdf = name;
        }
        return !pdf.empty();
    }, 60000)) << "no PDF came out of the queue";  // the converter is slow on a busy machine
    const std::string unix_pdf = folder + "/" + pdf;
    close_window(-1);
    // The file is there before the converter has finished writing it.
    const std::string info_file = windows_path(folder + "/info.txt");
    // pdfinfo is run again until its output shows a page count, because before that the PDF is not
    // yet complete.
    EXPECT_TRUE(test::wait_until([&] {
        shell("pdfinfo '" + unix_pdf + "' > '" + folder + "/info.txt' 2>&1");
        return read_text(info_file).find("Pages:") != std::string::npos;
    }, 10000)) << read_text(info_file);
    shell("pdftotext -bbox '" + unix_pdf + "' '" + folder + "/text.html' 2>&1");
    shell("pdfimages -list '" + unix_pdf + "' > '" + folder + "/images.txt' 2>&1");
    // -singlefile drops the page number from the name, so the render is written to page.ppm.
    shell("pdftoppm -r 300 -singlefile '" + unix_pdf + "' '" + folder + "/page' 2>&1");
    // Exactly one page; pdfinfo pads the label to a fixed column.
    EXPECT_NE(read_text(info_file).find("Pages:           1\n"),
              std::string::npos);

    // The job's name, and the window's title at the margins (0.75 inch is 54
    // points) above the image, which starts a quarter inch lower.
    const std::string text = read_text(windows_path(folder + "/text.html"));
    EXPECT_NE(text.find("<title>Windows Grivo</title>"), std::string::npos) << text;
    const Word first = find_word(text, "Printed");
    const Word second = find_word(text, "Chart");
    ASSERT_TRUE(first.found && second.found) << text;
    // 0.75 inch is 54 points; the image starts a quarter inch (18 points) lower at 72, so the
    // title's top lies between 53 and 72.
    EXPECT_NEAR(first.x_min, 54.0, 2.0);
    EXPECT_GE(first.y_min, 54.0 - 1.0);
    EXPECT_LT(first.y_min, 72.0);
    // The second word of the title follows the first on the same line.
    EXPECT_GT(second.x_min, first.x_max);

    // One image, the 640 x 480 page spread over 2 inches: 320 pixels an inch.
    const std::string images = read_text(windows_path(folder + "/images.txt"));
    std::istringstream rows(images);
    std::string line;
    std::vector<std::string> image_rows;
    while (std::getline(rows, line))
        if (line.find(" image ") != std::string::npos) image_rows.push_back(line);
    ASSERT_EQ(image_rows.size(), 1u) << images;
    std::istringstream fields(image_rows[0]);
    int page_number, number, width, height;
    std::string type, color, comp, bpc, enc, interp, object, generation;
    int ppi_x, ppi_y;
    // The columns of pdfimages -list in order; 640 pixels over 2 inches gives 320 pixels an inch.
    fields >> page_number >> number >> type >> width >> height >> color >> comp >> bpc >> enc >>
        interp >> object >> generation >> ppi_x >> ppi_y;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(ppi_x, 320);
    EXPECT_EQ(ppi_y, 320);

    // Rendered at the printer's 300 dpi: the red picture covers 600 x 450
    // dots from (225, 300), one dot of smoothing allowed at its edges.
    const Rgb page = read_ppm(windows_path(folder + "/page.ppm"));
    ASSERT_GT(page.width, 0);
    // The box starts inverted, so the first red dot sets it; with no red dot right stays -1 and
    // the size checks fail.
    int left = page.width, top = page.height, right = -1, bottom = -1;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const unsigned char* p =
                &page.bytes[(static_cast<std::size_t>(y) * page.width + x) * 3];
            // Loose thresholds admit the edge dots that smoothing has blended.
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // Left is 0.75 x 300 = 225, top is (0.75 + 0.25) x 300 = 300, width is 2 x 300 = 600 and
    // height is 600 x 480 / 640 = 450.
    EXPECT_NEAR(left, 225, 1);
    EXPECT_NEAR(top, 300, 1);
    EXPECT_NEAR(right - left + 1, 600, 1);
    EXPECT_NEAR(bottom - top + 1, 450, 1);
}

// Stand-ins for the print dialog: they record the calls and answer as a
// machine without printers, or a user who cancels, would.
struct DialogCall {
    // The flags and the device names handle each dialog call received, to see which printer a
    // shown dialog was preset with.
    DWORD flags;
    HGLOBAL dev_names;
};
std::vector<DialogCall> dialog_calls;
std::mutex dialog_calls_lock;  // the stand-ins run on the window threads

void note_call(const PRINTDLGA& record) {
    std::lock_guard<std::mutex> hold(dialog_calls_lock);
    dialog_calls.push_back({record.Flags, record.hDevNames});
}
std::atomic<int> dialogs_open{0};
std::atomic<int> most_dialogs_open{0};

// Fails both the default lookup and any shown dialog.
BOOL WINAPI no_printer_dialog(LPPRINTDLGA record) {
    note_call(*record);
    return FALSE;  // no default printer; a shown dialog fails too
}

BOOL WINAPI default_printer_then_cancel(LPPRINTDLGA record) {
    note_call(*record);
    if (record->Flags & PD_RETURNDEFAULT) {
        // GHND gives zeroed movable blocks that stand for the default printer; forget_printer
        // frees them in TearDown.
        record->hDevNames = GlobalAlloc(GHND, 64);
        record->hDevMode = GlobalAlloc(GHND, 64);
        return TRUE;
    }
    return FALSE;
}

BOOL WINAPI slow_cancelled_dialog(LPPRINTDLGA record) {
    if (record->Flags & PD_RETURNDEFAULT) return default_printer_then_cancel(record);
    // The compare-exchange loop raises the peak only while this count is above it; a failed
    // exchange reloads most and the loop tries again.
    const int open = ++dialogs_open;
    int most = most_dialogs_open.load();
    while (open > most && !most_dialogs_open.compare_exchange_weak(most, open)) {
    }
    // Keeps the dialog open for 150 ms, so that a print from the other window would overlap it
    // unless the two are made to take turns.
    Sleep(150);
    note_call(*record);
    --dialogs_open;
    return FALSE;
}

// Chooses the print command again while its dialog is open, as a user can.
BOOL WINAPI dialog_that_prints_again(LPPRINTDLGA record) {
    if (record->Flags & PD_RETURNDEFAULT) return default_printer_then_cancel(record);
    note_call(*record);
    // Only the outermost call prints again, so an inner dialog, if one were shown, does not
    // recurse.
    static int depth = 0;
    if (depth++ == 0)
        print_image(nullptr, 7.0, 0.75, 0.75, 0, 0, 10, 10, false, nullptr);
    --depth;
    return FALSE;
}

// SetUp clears the remembered printer, the recorded calls and the peak, then opens a window;
// TearDown closes the windows, puts PrintDlgA back as the dialog function and frees the printer
// handles.
class PrintDialogStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        forget_printer();  // an earlier print of this process chose one
        dialog_calls.clear();
        most_dialogs_open = 0;
        ASSERT_GE(open_window(120, 80, "Print", 0, 0, false, false), 0);
    }
    void TearDown() override {
        close_window(-2);
        platform_globals.print_dialog_function = PrintDlgA;
        forget_printer();
    }
    static void forget_printer() {
        // Frees the handles kept from an earlier print and zeroes the record, so the next print
        // looks up the default printer again.
        if (platform_globals.print_dialog_record.hDevNames) GlobalFree(platform_globals.print_dialog_record.hDevNames);
        if (platform_globals.print_dialog_record.hDevMode) GlobalFree(platform_globals.print_dialog_record.hDevMode);
        platform_globals.print_dialog_record = PRINTDLGA{};
    }
    static void print() {
        print_image(nullptr, 2.0, 0.75, 0.75, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, false, nullptr);
    }
};

// Since no printer was ever remembered, each print repeats the default lookup, and no dialog is
// shown after it fails.
TEST_F(PrintDialogStandIn, WithNoPrinterNoDialogIsShownAndEachPrintLooksAgain) {
    platform_globals.print_dialog_function = no_printer_dialog;
    print();
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_NO_PRINTER);
    print();
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_NO_PRINTER);
    ASSERT_EQ(dialog_calls.size(), 2u) << "a dialog was shown after no printer was found";
    for (const DialogCall& call : dialog_calls) EXPECT_EQ(call.flags, DWORD{PD_RETURNDEFAULT});
    EXPECT_EQ(platform_globals.print_dialog_record.hDevNames, nullptr);
    EXPECT_EQ(platform_globals.print_dialog_record.hDevMode, nullptr);
}

TEST_F(PrintDialogStandIn, DialogIsPresetWithTheFirstPrinterAndCancelPrintsNothing) {
    platform_globals.print_dialog_function = default_printer_then_cancel;
    print();
    print();
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_NONE) << "a cancelled dialog recorded a code";
    // The default printer is looked up once; both shown dialogs get it.
    ASSERT_EQ(dialog_calls.size(), 3u);
    EXPECT_EQ(dialog_calls[0].flags, DWORD{PD_RETURNDEFAULT});
    const HGLOBAL first_printer = platform_globals.print_dialog_record.hDevNames;
    ASSERT_NE(first_printer, nullptr);
    for (std::size_t i = 1; i < dialog_calls.size(); ++i) {
        EXPECT_EQ(dialog_calls[i].flags & PD_RETURNDEFAULT, 0u);
        EXPECT_NE(dialog_calls[i].flags & PD_RETURNDC, 0u);
        EXPECT_EQ(dialog_calls[i].dev_names, first_printer);
    }
    // The record kept between prints carries the size PrintDlgA expects.
    EXPECT_EQ(platform_globals.print_dialog_record.lStructSize, sizeof(PRINTDLGA));
}

TEST_F(PrintDialogStandIn, PrintAskedForFromItsOwnDialogIsDropped) {
    platform_globals.print_dialog_function = dialog_that_prints_again;
    print();
    // The default lookup and one shown dialog: the inner print returned
    // at once instead of waiting for the outer one or sharing its record.
    EXPECT_EQ(dialog_calls.size(), 2u);
}

// Arguments and the target window are rejected before any dialog is asked for: bad sizes record
// -11 and unusable windows record -17.
TEST_F(PrintDialogStandIn, SenselessSizesAndForeignHandlesPrintNothingAndRecordACode) {
    platform_globals.print_dialog_function = default_printer_then_cancel;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sizes[][3] = {{-2.0, 0.75, 0.75}, {0.0, 0.75, 0.75}, {nan, 0.75, 0.75},
                               {inf, 0.75, 0.75}, {2.0, -5.0, 0.75}, {2.0, 0.75, nan}};
    WindowState& state = test::state_of(current_window);
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " in at " << size[1] << ", " << size[2]);
        // Cleared on each pass, so every -11 comes from the call that follows.
        state.error_code = 0;
        EXPECT_FALSE(print_image("t", size[0], size[1], size[2], 0, 0, 10, 10, false, nullptr));
        EXPECT_EQ(get_error_code(), -11);
    }
    // Opening and then closing a window leaves a handle that no longer belongs to an open window;
    // a second window is then opened so one is current.
    const int closed = open_window(60, 40, "closed", 0, 0, false, false);
    HWND closed_window = window_handles[closed];
    close_window(closed);
    open_window(60, 40, "current", 0, 0, false, false);
    for (HWND window : {closed_window, GetDesktopWindow()}) {
        EXPECT_FALSE(print_image("t", 2.0, 0.75, 0.75, 0, 0, 10, 10, false, window));
        EXPECT_EQ(get_error_code(), -17);
    }
    EXPECT_TRUE(dialog_calls.empty()) << "a print dialog was asked for";
}

TEST_F(PrintDialogStandIn, PrintsOfTwoWindowsTakeTurnsWithTheDialog) {
    ASSERT_GE(open_window(120, 80, "Second", 200, 0, false, false), 0);
    platform_globals.print_dialog_function = slow_cancelled_dialog;
    // Both windows ask to print through their menus at the same time.
    for (void* window : library.window_handles)
        PostMessageA(static_cast<HWND>(window), WM_SYSCOMMAND, command_print_4_5_inches, 0);
    ASSERT_TRUE(test::wait_until([] {
        std::lock_guard<std::mutex> hold(dialog_calls_lock);
        int shown = 0;
        for (std::size_t i = 0; i < dialog_calls.size(); ++i)
            shown += (dialog_calls[i].flags & PD_RETURNDC) != 0;
        return shown == 2;
    }));
    // A peak of one means the second dialog waited until the first had closed.
    EXPECT_EQ(most_dialogs_open.load(), 1);
}

}  // namespace
