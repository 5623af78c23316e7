#include "printing/calibration_texts.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/local_time.h"
#include "base/windows_version.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/driver_values.h"
#include "host/language.h"
#include "module/colors.h"
#include "module/display_names.h"
#include "module/resource_handler.h"

namespace {

using Block = CalibrationTextBlock;

// Lengths are in points.
constexpr int kWidth = 540;
constexpr int kHeaderSize = 14;
constexpr int kTitleSize = 21;
constexpr int kSmallSize = 9;
constexpr int kBodySize = 11;
constexpr int kLineStep = 13;
constexpr int kValueColumn = 180;
constexpr int kSquareSide = 126;
constexpr int kColumnStep = 207;
constexpr int kRowStep = 171;

// The sample names one of the three shadings and frames one of the nine squares, whatever a damaged
// entry says.
Shading ShownShading(const SecurityWatermarkRecord& watermark) {
    return watermark.shading > Shading::Dark ? Shading::Normal : watermark.shading;
}
uint32_t FramedContrast(const SecurityWatermarkRecord& watermark) {
    return std::min(watermark.contrast, kContrastLevels - 1);
}

int ToPoints(int tenthsOfMillimetre) { return MulDiv(tenthsOfMillimetre, 72, kTenthsPerInch); }

std::wstring Today() { return FormatNow(GetDateFormatA, 30); }

// In the first language that the file has. Empty when it names none.
std::wstring FileVersion(const std::wstring& path) {
    Bytes info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (info.empty() || !GetFileVersionInfoW(path.c_str(), 0, info.size(), info.data())) return {};

    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) return {};
    const auto* const translation = static_cast<const WORD*>(value);
    const std::string key = Printf("\\StringFileInfo\\%04x%04x\\FileVersion", translation[0], translation[1]);
    if (!VerQueryValueW(info.data(), Widen(key, kByteMapping).c_str(), &value, &length)) return {};
    return std::wstring(FieldText(std::span(static_cast<const wchar_t*>(value), length)));
}

std::wstring ModuleVersion(CApiDriverObject& driver) {
    const std::string name = FormatModuleName(*driver.GetInstaller(), kModulePattern);
    return FileVersion(DriverFile(driver, Widen(name, GetACP())));
}

UINT ColorNameId(CApiDriverObject& driver, COLORREF color) {
    if (IsColorLocked(UIRecord::Of(driver), PrivateDevMode::Of(driver))) return kBlack.nameId;
    const MarkColor* const known = std::ranges::find(kMarkColors, color, &MarkColor::value);
    return known == std::end(kMarkColors) ? kYellow.nameId : known->nameId;
}

// One that has the glyphs of the texts, whichever language the host shows.
std::wstring Face(CResourceHandler& strings) {
    const WindowsVersion windows = GetWindowsVersion();
    const EastAsianFont* const font = FindEastAsianFont(strings.Language());
    if (font && font->language == Language::Japanese) {
        return windows.isNT ? font->dialogFace : strings.LoadString(font->localFaceId);
    }
    return windows.isNT && windows.major == 5 ? L"Microsoft Sans Serif" : L"Arial";
}

// Takes x from the left margin and y down from the top edge; the block measures from the bottom-left corner.
class Layout {
public:
    Layout(CalibrationTexts& sheet, CResourceHandler& strings, PaperEntry paper)
        : m_sheet(sheet),
          m_block(sheet.block),
          m_strings(strings),
          m_left(ToPoints(paper.LeftMargin())),
          m_height(CalibrationPaperSize(paper.Code()).cy) {}

    // Each of these starts at `y` and returns where the next one does.
    int Header(int y, std::wstring printer, const std::wstring& version) {
        m_block.product = Text(IDS_SHEET_HEADER, 0, y, kHeaderSize);
        m_block.printerName = Text(std::move(printer), kWidth, y, kHeaderSize, Alignment::Right);
        m_block.printerName.style = StyleCode::Italic;
        y += 18;
        m_block.title = Text(IDS_SHEET_TITLE, kWidth / 2, y + 2, kTitleSize);
        m_block.title.alignment = Alignment::Center;
        m_block.titleBar = Box(0, y, kWidth, 27);
        m_block.titleBarKind = 1;
        y += 31;
        m_block.date = Text(m_strings.LoadString(IDS_SHEET_DATE) + Today(), 0, y, kSmallSize);
        m_block.version =
            Text(m_strings.LoadString(IDS_SHEET_VERSION) + version, kWidth, y, kSmallSize, Alignment::Right);
        y += 22;
        m_block.explanation[0] = Text(IDS_SHEET_HINT_1, 0, y);
        m_block.explanation[1] = Text(IDS_SHEET_HINT_2, 0, y + kLineStep);
        return y + 47;
    }

    int Squares(int y, uint32_t selected) {
        for (uint32_t i = 0; i < kContrastLevels; ++i) {
            const int left = static_cast<int>(i % 3) * kColumnStep;
            const int top = y + static_cast<int>(i / 3) * kRowStep;
            const PackageBox box = Box(left, top, kSquareSide, kSquareSide);
            const Block::Text label = Text(ContrastNameId(i), left, top + kSquareSide + 4);
            m_block.squares[i] = {label.text, i + 1, label.x, label.y, label.size, label.style, box};
            if (i != selected) continue;
            m_block.selectionFrame = box;
            m_block.selectionLabel = Text(IDS_SHEET_CURRENT_SELECTION, left, top + kSquareSide + 19);
        }
        return y + 515;
    }

    void Settings(int y, UINT colorId, UINT patternId, UINT shadingId) {
        m_block.settingsHeading = Text(IDS_SHEET_CURRENT_SETTINGS, 0, y);
        m_block.settingsHeading.style = StyleCode::Bold;
        m_block.lineAboveHeading = Rule(y - 2, kWidth / 2);
        m_block.lineBelowHeading = Rule(y + kLineStep, kWidth / 2);
        y += 15;
        m_block.color = Setting(IDS_WATERMARK_COLOR, colorId, y);
        m_block.pattern = Setting(IDS_BACKGROUND_PATTERN, patternId, y + kLineStep);
        m_block.shading = Setting(IDS_PATTERN_SHADING, shadingId, y + 2 * kLineStep);
        m_block.closingLine = Rule(y + 64, kWidth);
    }

private:
    Block::Text Text(std::wstring text, int x, int y, int size, Alignment alignment = Alignment::Left) {
        const wchar_t* const kept = m_sheet.texts.emplace_back(std::move(text)).c_str();
        return {kept, m_left + x, m_height - y - size, size, StyleCode::Regular, alignment};
    }
    Block::Text Text(UINT id, int x, int y, int size = kBodySize) {
        return Text(m_strings.LoadString(id), x, y, size);
    }
    Block::Setting Setting(UINT labelId, UINT valueId, int y) {
        return {Text(labelId, 0, y), Text(valueId, kValueColumn, y)};
    }
    PackageBox Box(int x, int y, int width, int height) const {
        return {m_left + x, m_left + x + width, m_height - y, m_height - y - height};
    }
    Block::Line Rule(int y, int length) const {
        return {m_left, m_height - y, m_left + length, m_height - y};
    }

    CalibrationTexts& m_sheet;
    Block& m_block;
    CResourceHandler& m_strings;
    int m_left;
    int m_height;
};

}  // namespace

uint16_t CalibrationPaperCode(CApiDriverObject& driver) {
    constexpr LANGID kLetterLanguages[] = {kEnglishUnitedStates, kEnglishCanada, kFrenchCanada};
    return std::ranges::count(kLetterLanguages, driver.GetUILanguage()) ? DMPAPER_LETTER : DMPAPER_A4;
}

SIZE CalibrationPaperSize(uint16_t paperCode) {
    return paperCode == DMPAPER_LETTER ? SIZE{612, 792} : SIZE{595, 842};
}

std::unique_ptr<CalibrationTexts> BuildCalibrationTexts(CApiDriverObject& driver, PaperEntry paper,
                                                        const SecurityWatermarkRecord& watermark) {
    auto sheet = std::make_unique<CalibrationTexts>();
    const std::unique_ptr<CResourceHandler> strings = CResourceHandler::For(driver);
    if (!strings) return sheet;

    Layout layout(*sheet, *strings, paper);
    const wchar_t* const printer = driver.GetKeyPrinterName();
    int y =
        ToPoints(paper.TopMargin()) + MulDiv(kHeaderSize, GetDeviceCaps(WindowDC().Get(), LOGPIXELSY), 72);
    y = layout.Header(y, TextForHost(driver, printer ? printer : L""), ModuleVersion(driver));
    y = layout.Squares(y, FramedContrast(watermark));
    layout.Settings(y, ColorNameId(driver, watermark.color.value), NameId(watermark.pattern),
                    NameId(ShownShading(watermark)));

    sheet->face = Narrow(Face(*strings), ScriptCodePage(), "ApiControlSetPrologEpilog");
    sheet->block.face = sheet->face.c_str();
    sheet->block.one = 1;
    return sheet;
}
