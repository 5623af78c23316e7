// Repaints of the previews, at their size on the page. The module exports no way to a preview alone, so its
// classes are linked in here; their bitmaps come from the module.
#include "bench.h"
#include "dialogs/id_preview.h"
#include "dialogs/watermark_preview.h"
#include "driver/import_redirect.h"
#include "driver/picture.h"
#include "host/image_editor.h"
#include "module/default_records.h"

namespace {

constexpr int kControl = 100;
constexpr SIZE kSize{264, 219};
constexpr double kFrame = 16;

// An editor that takes no time, with an image of the built-in ones' size.
void AnswerAtOnce(IEProcessParam* request) {
    request->width = 2400;
    request->height = 1200;
}

void MeasureRepaint(const char* work, const auto& preview) {
    const standin::Picture picture(kSize.cx, kSize.cy);
    const double time = BestOf(100, [&] {
        preview.Draw(picture.Context(), kControl);
        GdiFlush();
    });
    PrintRow({work, time, "one frame", kFrame, 1});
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
    settings.Watermark() = watermarks.front();
    MeasureRepaint("Repaint: text watermark", CDrawPreview(host, &settings, true));

    // Loading the editor is the editor's time too.
    const CQIEEditIF loaded(directory);
    const auto editor = standin::ReplaceExport({GetModuleHandleW(nullptr)}, kEditorExport, AnswerAtOnce);
    // Not being installed, the image lies in the driver directory.
    settings.Watermark() = watermarks.back();
    settings.Watermark().predefined = false;
    MeasureRepaint("Repaint: image watermark, less the editor", CDrawPreview(host, &settings, true));

    driver.Settings().PagesPerSheet().Set(4);
    const IDTrackingRecord entry = MakeNewIDRecord(strings.get());
    MeasureRepaint("Repaint: tracking mark", CIDTPreview(host, &entry));
}
