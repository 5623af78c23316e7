/*
 * Builds watermark and ID tracking records from the string table, the device's defaults and the
 * driver's values. Watermarks start from one blank record, which is then turned into a text or an
 * image mark, so a default set in the blank record reaches both kinds. Built-in entries are known
 * by their position in the returned arrays, while their names follow the language. Nothing is kept
 * between calls, so a changed language or image list shows in the next records made.
 */
#include "module/default_records.h"

#include <cmath>
#include <numbers>

#include "base/code_page.h"
#include "base/windows_version.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/image_editor.h"
#include "host/language.h"
#include "module/colors.h"
#include "module/settings.h"

namespace {

constexpr uint32_t kDefaultTextSize = 72;

RecordColor Black(CResourceHandler* strings) {
    return MakeRecordColor(kBlack, LoadText(strings, kBlack.nameId));
}

uint32_t DefaultContrast(DeviceEntry device) {
    // The device's levels start at 1 and the record's at 0, so 1 becomes 0. A value outside 1 to
    // kContrastLevels, such as 0, gives the middle level instead.
    const uint32_t shown = device.DefaultContrast();
    return shown >= 1 && shown <= kContrastLevels ? shown - 1 : kContrastLevels / 2;
}

// What every watermark starts from.
SecurityWatermarkRecord BlankWatermark(CApiDriverObject& driver, CResourceHandler* strings) {
    const DeviceEntry device = DeviceEntry::Of(driver);
    return {.color = Black(strings),
            .outline = true,
            .pattern = kDefaultPattern,
            .shading = Shading::Normal,
            .contrast = DefaultContrast(device),
            .overprint = device.ForcesOverprint()};
}

// Fills the first line only. Name, angle and style stay as they are in the record passed in, so
// callers set them separately.
void MakeText(SecurityWatermarkRecord& record, std::wstring_view text, std::string_view face) {
    record.type = WatermarkType::Text;
    record.lineKinds[0] = InfoItemKind::UserText;
    SetFieldText(record.lineTexts[0], text);
    SetFieldText(record.face, face);
    record.size = kDefaultTextSize;
}

void MakeImage(SecurityWatermarkRecord& record, UINT nameId, const ListedImage& image) {
    record.type = WatermarkType::Image;
    record.nameId = nameId;
    SetFieldText(record.name, image.name);
    SetFieldText(record.imagePath, image.path);
    // Together with the image type, this flag is what lets the list store drop the record once the
    // editor no longer lists its image.
    record.predefined = true;
    // Replaces the value that the blank record took from the device: an image overprints even
    // where the device does not force it.
    record.overprint = true;
}

// The angle of the page's diagonal in whole degrees. Paper 210 wide and 297 high gives atan(297 /
// 210), about 54.7, so 55 in portrait, and atan(210 / 297), about 35.3, so 35 in landscape.
uint32_t DiagonalAngle(CApiDriverObject& driver) {
    const PaperEntry paper = PaperEntry::CurrentOf(driver);
    const DEVMODEW* const devMode = driver.GetDevMode();
    double rise = paper.Width();
    double run = paper.Height();
    // Without a DEVMODE the page counts as portrait, where the height is the rise.
    if (!devMode || devMode->dmOrientation == DMORIENT_PORTRAIT) std::swap(rise, run);
    // With no paper size, 0 / 0 would be a NaN, which lround cannot turn into an angle.
    return run == 0 ? 0 : std::lround(std::atan(rise / run) * 180 / std::numbers::pi);
}

std::wstring_view DisplayName(std::wstring_view file) {
    const size_t dot = file.find(L'.');
    // Everything from the first dot on must equal the extension, so a name with an earlier dot is
    // shown in full.
    const bool isEditorImage =
        dot != file.npos && EqualsIgnoringCase(file.substr(dot), kEditorImageExtension);
    return CutText(isEditorImage ? file.substr(0, dot) : file, kNameSize - 1);
}

// The language of the string table's texts, or without one the printer's.
LANGID TextLanguage(CApiDriverObject& driver, CResourceHandler* strings) {
    return strings ? strings->Language() : UiLanguage(driver);
}

// Japanese has two words for it, where other languages number one word.
bool HasTwoWordsForConfidential(CApiDriverObject& driver, CResourceHandler* strings) {
    return PrimaryLanguage(TextLanguage(driver, strings)) == Language::Japanese;
}

// A built-in watermark's name is the text of this id, wherever it is stored: another language may have
// stored the entry with another.
UINT BuiltInNameId(CApiDriverObject& driver, CResourceHandler* strings, size_t index) {
    constexpr UINT kIds[kBuiltInWatermarks] = {
        IDS_CONFIDENTIAL, IDS_CONFIDENTIAL,       IDS_SAMPLE,
        IDS_COPY,         IDS_IMAGE_CONFIDENTIAL, IDS_IMAGE_DO_NOT_COPY};
    // Entries 0 and 1 share an id in the table; only with two words available does entry 1 get its
    // own.
    return index == 1 && HasTwoWordsForConfidential(driver, strings) ? IDS_CONFIDENTIAL_SECOND : kIds[index];
}

}  // namespace

// Thai is tested first and has a fixed face. After it come the East Asian languages with a face of
// their own, and `western` serves whatever is left.
std::string DefaultFace(CApiDriverObject& driver, CResourceHandler* strings, const char* western) {
    const LANGID language = TextLanguage(driver, strings);
    if (PrimaryLanguage(language) == Language::Thai) return "Microsoft Sans Serif";
    const EastAsianFont* const font = FindEastAsianFont(language);
    if (!font) return western;
    // Older systems know these faces only by their local names.
    if (IsWin2000OrLater()) return font->watermarkFace;
    return Narrow(LoadText(strings, font->localFaceId), GetACP(), "CSPKGSettings");
}

BYTE DefaultFaceCharset(CApiDriverObject& driver, CResourceHandler* strings) {
    return FaceCharset(TextLanguage(driver, strings));
}

SecurityWatermarkRecord MakeNewWatermark(CApiDriverObject& driver, CResourceHandler* strings) {
    SecurityWatermarkRecord record = BlankWatermark(driver, strings);
    const std::wstring undefined = LoadText(strings, IDS_UNDEFINED_WATERMARK);
    SetFieldText(record.name, undefined);
    MakeText(record, undefined, DefaultFace(driver, strings, "ARIAL"));
    record.angle = DiagonalAngle(driver);
    // Taken after the record is complete, so the choice starts out equal to what the device asks
    // for.
    record.chosenOverprint = record.overprint;
    return record;
}

IDTrackingRecord MakeNewIDRecord(CResourceHandler* strings) {
    IDTrackingRecord record{.itemKinds = {InfoItemKind::DateAndTime, InfoItemKind::UserName,
                                          InfoItemKind::ComputerName, InfoItemKind::MacAddress},
                            .color = Black(strings),
                            .dotSize = DotSize::Fine,
                            .mode = TrackingMode::Verify};
    SetFieldText(record.name, LoadText(strings, IDS_UNDEFINED_ID_ENTRY));
    return record;
}

std::array<SecurityWatermarkRecord, kBuiltInWatermarks> MakeDefaultWatermarks(CApiDriverObject& driver,
                                                                              CResourceHandler* strings) {
    const SecurityWatermarkRecord blank = BlankWatermark(driver, strings);
    const std::string face = DefaultFace(driver, strings);
    const auto text = [&](size_t index, FontStyle style) {
        SecurityWatermarkRecord record = blank;
        const UINT id = BuiltInNameId(driver, strings, index);
        MakeText(record, LoadText(strings, id), face);
        // Name and printed text can differ: where a language has one word, entry 1 prints the word
        // alone but is named with " 2" behind it.
        SetFieldText(record.name, BuiltInWatermarkName(driver, strings, index));
        record.nameId = id;
        record.predefined = true;
        record.style = style;
        record.angle = 30;
        return record;
    };
    const auto image = [&](size_t index, const wchar_t* file) {
        SecurityWatermarkRecord record = blank;
        MakeImage(record, BuiltInNameId(driver, strings, index),
                  {BuiltInWatermarkName(driver, strings, index), DriverFile(driver, file)});
        return record;
    };

    // The order must match the ids in BuiltInNameId, and it fixes the places by which stored lists
    // recognise these entries.
    return {text(0, FontStyle::Regular), text(1, FontStyle::Italic),       text(2, FontStyle::Bold),
            text(3, FontStyle::Bold),    image(4, kConfidentialImageFile), image(5, kNoCopyImageFile)};
}

std::wstring BuiltInWatermarkName(CApiDriverObject& driver, CResourceHandler* strings, size_t index) {
    if (index >= kBuiltInWatermarks) return {};
    const UINT id = BuiltInNameId(driver, strings, index);
    std::wstring name = LoadText(strings, id);
    // Two entries with the same word would be indistinguishable in a search by name, so they are
    // numbered.
    if (id == IDS_CONFIDENTIAL && !HasTwoWordsForConfidential(driver, strings)) {
        name += index == 0 ? L" 1" : L" 2";
    }
    return name;
}

std::array<IDTrackingRecord, kBuiltInIDRecords> MakeDefaultIDRecords(CResourceHandler* strings) {
    IDTrackingRecord plain = MakeNewIDRecord(strings);
    // The four texts follow the order of the item kinds set in MakeNewIDRecord.
    SetFieldText(plain.itemTexts[0], CSPKGSettings::GetDateTimeFormat(false));
    SetFieldText(plain.itemTexts[1], CSPKGSettings::GetUserName(false));
    SetFieldText(plain.itemTexts[2], CSPKGSettings::GetComputerName(false));
    SetFieldText(plain.itemTexts[3], CSPKGSettings::GetMACAddress());
    plain.locked = true;

    // Copied only once `plain` is filled, so the second entry differs from the first just in its
    // job name item and its own name.
    IDTrackingRecord withJobName = plain;
    withJobName.itemKinds[IDTrackingRecord::kJobNameItem] = InfoItemKind::JobName;
    SetFieldText(withJobName.itemTexts[IDTrackingRecord::kJobNameItem], LoadText(strings, IDS_ID_JOB_NAME));

    const auto named = [&](IDTrackingRecord record, UINT id) {
        record.nameId = id;
        SetFieldText(record.name, LoadText(strings, id));
        return record;
    };
    return {named(plain, IDS_ID_SAMPLE_1), named(withJobName, IDS_ID_SAMPLE_2)};
}

std::vector<ListedImage> ReadImageList(CApiDriverObject& driver) {
    constexpr size_t kMaxImages = 12;
    wchar_t buffer[3696] = {};
    DWORD size = sizeof buffer;
    // The size goes in as the buffer's capacity in bytes. A larger one coming back must be refused
    // before the span is made from it.
    if (!driver.QueryDriverValue("QIEData", buffer, &size) || size > sizeof buffer) return {};
    const std::wstring_view list = FieldText(std::span(buffer, size / sizeof(wchar_t)));
    if (list.empty()) return {};

    std::vector<ListedImage> images;
    for (size_t start = 0; start <= list.size() && images.size() < kMaxImages;) {
        // For "a,b" the first round takes "a" and moves to 2. There no comma is left, the count
        // runs past the end, substr takes "b", and start becomes 4, beyond the size of 3.
        const std::wstring_view file = list.substr(start, list.find(L',', start) - start);
        images.push_back({std::wstring(DisplayName(file)), DriverFile(driver, L"\\").append(file)});
        start += file.size() + 1;
    }
    return images;
}

SecurityWatermarkRecord MakeImageWatermark(CApiDriverObject& driver, CResourceHandler* strings,
                                           const ListedImage& image) {
    SecurityWatermarkRecord record = BlankWatermark(driver, strings);
    MakeImage(record, IDS_EDITOR_IMAGE, image);
    return record;
}
