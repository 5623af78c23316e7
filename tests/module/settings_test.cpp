/*
 * Checks the record of settings behind a mark: how fields are reached by id, what a new entry
 * starts with, and how shown values part from stored ones. Set and SetField change a record as the
 * user does, while Repair changes only what is shown. StoredWatermark and StoredIDRecord give back
 * the entry as it is to be saved. Assign carries both sides to another object, which must then
 * stand without its source.
 */
#include "module/settings.h"

#include "formats/text.h"
#include "resource.h"
#include "support/printer_test.h"

namespace {

class Settings : public PrinterTest {
protected:
    // The reference is to the record inside settings, which each call fills anew, so a test that
    // needs the old values takes a copy.
    const SecurityWatermarkRecord& Defaults() {
        settings.SetWatermarkDefaults(driver);
        return settings.Watermark();
    }

    CSPKGSettings settings{&driver, MarkKind::Watermark};
};

TEST_F(Settings, FieldIdsLieAtTheirStoredOffsets) {
    // The index is the field id and the value its byte offset in the record, so id 8 lies at 84.
    // Id 22 has no field and gives null.
    constexpr int kNone = -1;
    constexpr int kOffsets[] = {0,   716,  796,  876,  1436, 1440, 1444, 1472, 84,  164,   88,  1512, 1516,
                                168, 1520, 1524, 1528, 172,  176,  180,  184,  185, kNone, 188, 196,  192};
    for (uint32_t id = 0; id < std::size(kOffsets); ++id) {
        const auto* const field = static_cast<const uint8_t*>(settings.GetField(FieldId{id}));
        EXPECT_EQ(field ? field - BytesOf(settings.Watermark()).data() : kNone, kOffsets[id]) << id;
    }
    EXPECT_EQ(settings.GetField(FieldId{27}), nullptr);
    EXPECT_EQ(settings.GetNumber(FieldId::Kind), 1U);
}

TEST_F(Settings, ATextIsReadOnlyToItsTerminatorAndStoredTerminated) {
    // The text ends where readable memory does.
    auto* const pages = static_cast<wchar_t*>(VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_NOACCESS));
    // Only the first page of two can be read. The text starts at index 2045 of 2048, so its
    // terminator is the last character there and a read beyond it faults.
    VirtualAlloc(pages, 4096, MEM_COMMIT, PAGE_READWRITE);
    settings.SetField(FieldId::ImagePath, std::wcscpy(pages + 2048 - 3, L"ab"));
    // Released before the text is compared, so the record must hold a copy of its own.
    VirtualFree(pages, 0, MEM_RELEASE);
    EXPECT_EQ(settings.GetText(FieldId::ImagePath), L"ab");

    settings.SetField(FieldId::Name, std::wstring(60, L'n').c_str());
    settings.SetField(FieldId::Face, std::string(60, 'f').c_str());
    EXPECT_EQ(settings.Watermark().name, std::wstring(39, L'n'));
    EXPECT_EQ(settings.Watermark().face, std::string(39, 'f'));
}

TEST_F(Settings, OutlineIsAlwaysOnAndOverprintWhereTheDeviceForcesIt) {
    settings.Set(FieldId::Outline, 0);
    EXPECT_EQ(settings.Watermark().outline, 1);
    EXPECT_EQ(settings.GetNumber(FieldId::Overprint), 0U);

    driver.Device().ForcesOverprint().Set(true);
    settings.Set(FieldId::ChosenOverprint, 0);
    EXPECT_EQ(settings.Watermark().overprint, 0);
    // Nothing but this read comes between overprint being 0 and being 1: reading the chosen value
    // is what applies the device's demand, so the order of these checks matters.
    EXPECT_EQ(settings.GetNumber(FieldId::ChosenOverprint), 0U);
    EXPECT_EQ(settings.Watermark().overprint, 1);
    settings.Set(FieldId::Overprint, 0);
    EXPECT_EQ(settings.Watermark().overprint, 1);
}

// A repair is shown; what is stored is the entry's own value, or whatever the user has set since.
TEST_F(Settings, RepairsAreShownButTheEntryIsStoredAsItWasOrAsTheUserSetIt) {
    SecurityWatermarkRecord own = Defaults();
    own.pattern = Pattern::Custom;
    own.outline = 0;
    SetFieldText(own.face, "Elsewhere");
    settings.Keep(own);
    settings.Repair(FieldId::Pattern, static_cast<uint32_t>(Pattern::Crystal));
    settings.Repair(FieldId::Face, std::string_view("Arial"));
    EXPECT_EQ(settings.GetNumber(FieldId::Outline), 1U);
    EXPECT_EQ(std::tuple(settings.Watermark().pattern, std::string(settings.Watermark().face)),
              std::tuple(Pattern::Crystal, std::string("Arial")));
    const SecurityWatermarkRecord stored = settings.StoredWatermark();
    EXPECT_THAT(BytesOf(stored), testing::ElementsAreArray(BytesOf(own)));

    // Set through the field access, even to what a repair shows: the user's.
    settings.Set(FieldId::Angle, 10);
    // The repair already shows Crystal. Setting the same value must still replace the stored
    // Custom, so a set may not be skipped for being equal to what is shown.
    settings.Set(FieldId::Pattern, Pattern::Crystal);
    settings.Repair(FieldId::Shading, static_cast<uint32_t>(Shading::Dark));
    SecurityWatermarkRecord changed = own;
    changed.angle = 10;
    changed.pattern = Pattern::Crystal;
    CSPKGSettings copy;
    copy.Assign(settings);
    const SecurityWatermarkRecord copied = copy.StoredWatermark();
    EXPECT_THAT(BytesOf(copied), testing::ElementsAreArray(BytesOf(changed)));

    CSPKGSettings tracking(MarkKind::IDTracking);
    tracking.SetIDDefaults();
    // Without a call to Keep, the defaults serve as the stored entry, whose mode is Verify.
    tracking.Repair(IDFieldId::Mode, static_cast<uint32_t>(TrackingMode::Fast));
    tracking.SetIDField(CSPKGSettings::ItemField(0), L"Now");
    EXPECT_EQ(tracking.IDRecord().mode, TrackingMode::Fast);
    EXPECT_EQ(tracking.StoredIDRecord().mode, TrackingMode::Verify);
    EXPECT_STREQ(tracking.StoredIDRecord().itemTexts[0], L"Now");
}

TEST_F(Settings, ANewWatermarkIsUndefinedBlackTextAlongTheDiagonal) {
    // Members left out here are zero. The comparison takes in every byte of the record, so a
    // changed default in any field fails.
    const SecurityWatermarkRecord expected{.name = L"Undefined",
                                           .color = {0, L"Black", 1870},
                                           .outline = 1,
                                           .pattern = Pattern{14},
                                           .shading = Shading::Normal,
                                           .contrast = 4,
                                           .type = WatermarkType::Text,
                                           .lineTexts = {L"Undefined"},
                                           .lineKinds = {InfoItemKind::UserText},
                                           .face = "ARIAL",
                                           .size = 72,
                                           .angle = 55};
    EXPECT_THAT(BytesOf(Defaults()), testing::ElementsAreArray(BytesOf(expected)));

    // On the turned page the diagonal is at 90 - 55 = 35 degrees.
    driver.GetDevMode()->dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(Defaults().angle, 35U);
    // Paper without a height has no diagonal to follow, so the text lies level.
    PaperEntry::CurrentOf(driver).Height().Set(0);
    EXPECT_EQ(Defaults().angle, 0U);
}

TEST_F(Settings, ANewWatermarkFollowsTheDeviceAndTheLanguage) {
    // The device counts from 1 and the record from 0, so 9 becomes 8. A value out of range, such
    // as 10, gives the usual 4.
    for (const auto& [preferred, contrast] : {std::pair{1, 0U}, {9, 8U}, {10, 4U}}) {
        driver.Device().DefaultContrast().Set(preferred);
        EXPECT_EQ(Defaults().contrast, contrast);
    }
    // The face goes with the language of the texts, which Windows offers where it has a face for them.
    const auto anyScript =
        FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            return found(wanted, nullptr, 0, data);
        });
    for (const auto& [language, face] :
         {std::pair{0x0411, "MS PGothic"}, {0x0404, "MingLiU"}, {0x041E, "Microsoft Sans Serif"}}) {
        UseLanguage(language);
        CSPKGSettings fresh{&driver, MarkKind::Watermark};
        fresh.SetWatermarkDefaults(driver);
        EXPECT_STREQ(fresh.Watermark().face, face);
    }
    driver.Device().ForcesOverprint().Set(true);
    EXPECT_TRUE(Defaults().overprint && Defaults().chosenOverprint);
}

TEST_F(Settings, ACopyOutlivesItsSource) {
    auto source = std::make_unique<CSPKGSettings>(&driver, MarkKind::IDTracking);
    source->SetIDDefaults();
    source->SetIDField(9, std::wstring(50, L'x'));
    // Id 10 names no text field here: the set is ignored and the get gives null.
    source->SetIDField(10, L"nowhere");
    CSPKGSettings copy;
    EXPECT_EQ(copy.LoadString(IDS_COPY), L"");
    copy.Assign(*source);
    // Gone before the copy is read, so anything that the copy only pointed to in it would fail.
    source.reset();

    EXPECT_EQ(copy.Name(), L"Undefined");
    EXPECT_EQ(copy.GetIDField(9), std::wstring(39, L'x'));
    EXPECT_EQ(copy.GetIDField(10), nullptr);
    EXPECT_EQ(copy.IDRecord().mode, TrackingMode::Verify);
    EXPECT_EQ(copy.LoadString(IDS_COPY), L"Copy");
}

}  // namespace
