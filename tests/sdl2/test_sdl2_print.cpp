// Printing on the SDL2 backend through the machine's print server: a real job
// to the default queue (scripts/print-queue.sh sets up "PDF", whose jobs come
// out as PDF files in PRINT_OUTPUT_DIR) with the title and the picture where
// the layout puts them; no default queue; a picture that cannot fit.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics.h"
#include "x_display.h"

namespace {

std::string output_folder() {
    const char* folder = std::getenv("PRINT_OUTPUT_DIR");
    return folder ? folder : "";
}

std::set<std::string> pdf_files() {
    std::set<std::string> names;
    if (DIR* folder = opendir(output_folder().c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pdf") == 0) names.insert(name);
        }
        closedir(folder);
    }
    return names;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Word {
    bool found = false;
    double x_min = 0, y_min = 0, x_max = 0;
};

double attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(name + "=\"");
    return at == std::string::npos ? -1 : std::atof(element.c_str() + at + name.size() + 2);
}

// The box of `word` in the output of pdftotext -bbox.
Word find_word(const std::string& html, const std::string& word) {
    Word box;
    const std::size_t end = html.find(">" + word + "</word>");
    if (end == std::string::npos) return box;
    const std::size_t start = html.rfind("<word", end);
    const std::string element = html.substr(start, end - start);
    box.found = true;
    box.x_min = attribute(element, "xMin");
    box.y_min = attribute(element, "yMin");
    box.x_max = attribute(element, "xMax");
    return box;
}

struct Rgb {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
    const unsigned char* at(int x, int y) const {
        return &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)) * 3];
    }
};

Rgb read_ppm(const std::string& path) {
    Rgb image;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> image.width >> image.height >> maxval;
    in.get();
    if (magic != "P6") return Rgb{};
    image.bytes.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
    return image;
}

// The box of the pixels for which `wanted` holds: left, top, right, bottom.
struct Extent {
    int left, top, right, bottom;
};
template <typename Wanted>
Extent extent_of(const Rgb& page, Wanted wanted) {
    Extent box{page.width, page.height, -1, -1};
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (wanted(page.at(x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(Sdl2Print, TheJobArrivesWithTitleAndPictureWhereTheLayoutPutsThem) {
    const std::string folder = output_folder();
    ASSERT_FALSE(folder.empty()) << "PRINT_OUTPUT_DIR names no print output folder";
    const std::set<std::string> before = pdf_files();

    // A red page with a blue bar on its right half.
    ASSERT_GE(open_window(200, 100, "Printed Chart", 10, 10, false, false), 0);
    set_fill_style(1, 0x0000FF);
    fill_bar(0, 0, 199, 99);
    set_fill_style(1, 0xFF0000);
    fill_bar(100, 0, 199, 99);
    // 2 inches wide at 1 inch from the left and top: the title at (1, 1) inch,
    // the picture a quarter inch lower, 2 x 1 inches.
    ASSERT_TRUE(print_image(nullptr, 2.0, 1.0, 1.0, 0, 0, 199, 99, true, nullptr))
        << get_error_code();
    close_window(-1);

    std::string pdf;
    ASSERT_TRUE(eventually([&] {
        for (const std::string& name : pdf_files())
            if (!before.count(name)) pdf = folder + "/" + name;
        return !pdf.empty();
    }, 60000)) << "no PDF came out of the queue";
    // The file is there before the converter has finished writing it.
    const std::string info = folder + "/info.txt";
    EXPECT_TRUE(eventually([&] {
        std::system(("pdfinfo '" + pdf + "' > '" + info + "' 2>&1").c_str());
        return read_text(info).find("Pages:") != std::string::npos;
    }, 10000)) << read_text(info);
    EXPECT_NE(read_text(info).find("Pages:           1\n"), std::string::npos) << read_text(info);

    // The title's words at the left margin (72 points), below the top margin
    // and above the picture.
    ASSERT_EQ(std::system(("pdftotext -bbox '" + pdf + "' '" + folder + "/text.html'").c_str()), 0);
    const std::string text = read_text(folder + "/text.html");
    const Word first = find_word(text, "Printed");
    const Word second = find_word(text, "Chart");
    ASSERT_TRUE(first.found && second.found) << text;
    EXPECT_NEAR(first.x_min, 72.0, 2.0);
    EXPECT_GE(first.y_min, 72.0 - 1.0);
    EXPECT_LT(first.y_min, 90.0);
    EXPECT_GT(second.x_min, first.x_max);

    // At 100 dots an inch: red from (100, 125), 100 x 100 dots, then blue
    // beside it; a dot of smoothing allowed at the edges.
    ASSERT_EQ(std::system(("pdftoppm -r 100 -singlefile '" + pdf + "' '" + folder + "/page'").c_str()), 0);
    const Rgb page = read_ppm(folder + "/page.ppm");
    ASSERT_GT(page.width, 0);
    const Extent red = extent_of(page, [](const unsigned char* p) {
        return p[0] > 200 && p[1] < 60 && p[2] < 60;
    });
    const Extent blue = extent_of(page, [](const unsigned char* p) {
        return p[0] < 60 && p[1] < 60 && p[2] > 200;
    });
    EXPECT_NEAR(red.left, 100, 1);
    EXPECT_NEAR(red.top, 125, 1);
    EXPECT_NEAR(red.right, 199, 1);
    EXPECT_NEAR(red.bottom, 224, 1);
    EXPECT_NEAR(blue.left, 200, 1);
    EXPECT_NEAR(blue.top, 125, 1);
    EXPECT_NEAR(blue.right, 299, 1);
    EXPECT_NEAR(blue.bottom, 224, 1);
}

TEST(Sdl2Print, APictureThatCannotFitIsNotSent) {
    const std::set<std::string> before = pdf_files();
    ASSERT_GE(open_window(20, 20, "too wide", 10, 10, false, false), 0);
    // 2 inches wide beside a 100-inch margin: nothing fits on the sheet.
    EXPECT_FALSE(print_image(nullptr, 2.0, 100.0, 1.0, 0, 0, 19, 19, true, nullptr));
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL);
    close_window(-1);
    usleep(500 * 1000);
    EXPECT_EQ(pdf_files(), before);
}

// With no print server to ask (CUPS_SERVER names no socket) there is no
// default queue: print_image is false with GRAPHICS_ERROR_NO_PRINTER. Run
// in a child that has never asked the server.
TEST(Sdl2Print, NoDefaultQueueRecordsNoPrinter) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
        execl(PRINT_WITHOUT_QUEUE_PROGRAM, PRINT_WITHOUT_QUEUE_PROGRAM, static_cast<char*>(nullptr));
        _exit(99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The program's status is 100 plus the negated code when print_image was
    // false, 1 when it was true.
    EXPECT_EQ(WEXITSTATUS(status), 100 - GRAPHICS_ERROR_NO_PRINTER);
}

}  // namespace
