// Repaints of the previews, at their size on the page. The module exports no way to a preview alone, so its
// classes are linked in here; their bitmaps come from the module.
#include "bench.h"
#include "dialogs/id_preview.h"
#include "dialogs/watermark_preview.h"
#include "driver/gdi_ledger.h"
#include "driver/picture.h"
#include "driver/spool_directory.h"
#include "module/default_records.h"
#include "module/watermark_image.h"

namespace {

constexpr int kControl = 100;
constexpr SIZE kSize{264, 219};
constexpr double kFrame = 16;

void MeasureRepaint(const char* work, const auto& preview) {
    const standin::Picture picture(kSize.cx, kSize.cy);
    const double time = BestOf(100, [&] {
        preview.Draw(picture.Context(), kControl);
        GdiFlush();
    });
    PrintRow({work, time, "one frame", kFrame, 1});
}

// Every object that a paint makes is to be freed by it.
void CountGdiObjects(const char* work, const auto& preview) {
    constexpr int kRepaints = 1000;
    const standin::Picture picture(kSize.cx, kSize.cy);
    const standin::GdiLedger ledger({GetModuleHandleW(nullptr)});
    for (int turn = 0; turn < kRepaints; ++turn) preview.Draw(picture.Context(), kControl);
    std::printf("%-46s %8zu made  %8zu freed  %5zu left%s\n", work, ledger.Created(), ledger.Deleted(),
                ledger.Left(), ledger.Left() != 0 ? "  LEFT" : "");
    std::fflush(stdout);
}

void MeasureRepaints(const char* work, const char* gdiWork, const auto& preview) {
    MeasureRepaint(work, preview);
    CountGdiObjects(gdiWork, preview);
}

}  // namespace

void MeasurePreviews(const standin::PlugIn& plugin, const std::wstring& directory) {
    BenchDriver driver(directory);
    const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kSize.cx, kSize.cy, nullptr,
                                              nullptr, plugin.Module(), nullptr));
    CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, kSize.cx, kSize.cy, window.Get(),
                    reinterpret_cast<HMENU>(kControl), nullptr, nullptr);
    const PreviewHost host{window.Get(), driver.Settings(), &driver.system, &driver, driver.GetDevMode()};

    const auto strings = CResourceHandler::For(driver);
    const auto watermarks = MakeDefaultWatermarks(driver, strings.get());
    CSPKGSettings settings(&driver, MarkKind::Watermark);
    settings.Keep(watermarks.front());
    MeasureRepaints("Repaint: text watermark", "GDI objects of 1000 repaints: text watermark",
                    CDrawPreview(host, &settings, true));

    // Each paint loads the editor, has it read and draw the built-in image, and unloads it.
    const standin::SpoolDirectory spool({GetModuleHandleW(nullptr)}, directory);
    settings.Keep(watermarks.back());
    if (!EditorImage(driver, WatermarkImagePath(settings.Watermark())).QuerySize()) {
        throw std::runtime_error("the editor does not read the built-in image");
    }
    MeasureRepaints("Repaint: image watermark", "GDI objects of 1000 repaints: image watermark",
                    CDrawPreview(host, &settings, true));

    driver.Settings().PagesPerSheet().Set(4);
    const IDTrackingRecord entry = MakeNewIDRecord(strings.get());
    MeasureRepaints("Repaint: tracking mark", "GDI objects of 1000 repaints: tracking mark",
                    CIDTPreview(host, &entry));
}
