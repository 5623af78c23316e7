#include "driver/property_sheet.h"
#include "driver/reading_order.h"
#include "resource.h"
#include "support/printer_test.h"

namespace {

using PageDirection = PrinterTest;

std::vector<COLORREF> PixelsOf(HWND label, const wchar_t* text) {
    SetWindowTextW(label, text);
    const standin::Picture picture = standin::Picture::Of(label);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.At(x, y));
    }
    return pixels;
}

// Latin letters, which every font has, show the reading order as well as Hebrew ones. The stand-in lets
// Wine's labels follow the style that the page sets, as Windows' do.
TEST_F(PageDirection, AHebrewLabelHasItsColonOnTheLeft) {
    const standin::ReadingOrder readingOrder;
    UseLanguage(0x040D);
    standin::PropertySheet sheet(driver, plugin);
    sheet.Open();
    const HWND label = GetDlgItem(sheet.PageWindow(), IDC_PAGE_WATERMARKS_LABEL);
    const std::vector<COLORREF> shown = PixelsOf(label, L"Name:");

    SetWindowLongW(label, GWL_EXSTYLE, GetWindowLongW(label, GWL_EXSTYLE) & ~WS_EX_RTLREADING);
    EXPECT_TRUE(shown == PixelsOf(label, L":Name"));
    EXPECT_FALSE(shown == PixelsOf(label, L"Name:"));
}

}  // namespace
