#include "ui/combo.h"

#include "formats/text.h"
#include "module/colors.h"
#include "ui/combo_drawing.h"
#include "ui/font_list.h"
#include "ui/form_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class ComboLists : public FormTest {
protected:
    void Fill(std::span<const Choice> choices) {
        LoadItems(items, strings.get(), choices);
        ASSERT_TRUE(combo.Fill(items));
    }

    std::vector<std::pair<std::wstring, uint32_t>> Shown() const {
        std::vector<std::pair<std::wstring, uint32_t>> shown;
        for (int i = 0; i < combo.Count(); ++i) shown.emplace_back(combo.Text(i), combo.Data(i));
        return shown;
    }
    std::wstring Selected() const { return combo.Text(combo.Selection()); }

    const Combo combo = AddCombo(1);
    ComboItems items;
};

TEST_F(ComboLists, EachNameStandsForItsStoredValue) {
    Fill(PatternChoices({.solid = true, .custom = true}));
    EXPECT_THAT(Shown(),
                ElementsAre(Pair(L"Crystal", 7), Pair(L"Wave", 0), Pair(L"Tile", 1), Pair(L"Square", 5),
                            Pair(L"Lattice", 6), Pair(L"Leaf", 2), Pair(L"Diamond", 4), Pair(L"Plaid", 3),
                            Pair(L"Cross", 8), Pair(L"Punk", 9), Pair(L"Pen", 10), Pair(L"Ring", 11),
                            Pair(L"Lock", 12), Pair(L"Circuit", 13), Pair(L"Gear", 14), Pair(L"Graph", 15),
                            Pair(L"Mail", 16), Pair(L"Flower", 17), Pair(L"Stream", 18), Pair(L"Paper", 19),
                            Pair(L"Solid", 20), Pair(L"Custom", 22)));
    Fill(kLineKindChoices);
    EXPECT_THAT(Shown(), ElementsAre(Pair(L"[None]", 0), Pair(L"User-defined", 1), Pair(L"Computer name", 2),
                                     Pair(L"MAC address", 3), Pair(L"Date and time", 4),
                                     Pair(L"User name", 5), Pair(L"Job name", 6), Pair(L"Date", 7),
                                     Pair(L"IP address", 8), Pair(L"Job ID", 9), Pair(L"Time", 10)));
    Fill(kShadingChoices);
    EXPECT_THAT(Shown(), ElementsAre(Pair(L"Light", 0), Pair(L"Normal", 1), Pair(L"Dark", 2)));
}

TEST_F(ComboLists, SyncKeepsAnOfferedValueAndReplacesAnyOtherByTheFirst) {
    const struct {
        Pattern stored;
        Pattern kept;
        const wchar_t* shown;
    } cases[] = {{Pattern::Wave, Pattern::Wave, L"Wave"},
                 {Pattern::Solid, Pattern::Solid, L"Solid"},
                 {Pattern::Custom, Pattern::Crystal, L"Crystal"},
                 {static_cast<Pattern>(0x10001), Pattern::Crystal, L"Crystal"},
                 {Pattern::Guard, Pattern::Guard, L""}};
    for (const auto& test : cases) {
        Fill(PatternChoices({.solid = true}));
        Store([&](auto& r) { r.pattern = test.stored; });
        combo.SyncComboWithRecord(&watermark, FieldId::Pattern);
        EXPECT_EQ(record.pattern, test.kept);
        EXPECT_EQ(Selected(), test.shown);
    }
}

TEST_F(ComboLists, EmptyOrMissingBoxLeavesTheRecordAlone) {
    const SecurityWatermarkRecord before = record;
    for (const Combo& box : {combo, Combo(Form(), 99, {})}) {
        box.SyncComboWithRecord(&watermark, FieldId::Size);
        box.SyncColorName(&watermark);
        FontList().Sync(box, &watermark);
        EXPECT_EQ(box.Selection(), -1);
    }
    EXPECT_TRUE(std::ranges::equal(BytesOf(record), BytesOf(before)));
}

TEST_F(ComboLists, ColourMatchesInAnyCaseAndOnlyItsNameFallsBack) {
    ColorItems colors;
    Store([&](auto& r) { r.color = MakeRecordColor(kCyan, L"CYAN"); });
    LoadColorItems(colors, strings.get(), true);
    combo.Fill(colors);
    combo.SyncColorName(&watermark);
    EXPECT_EQ(Selected(), L"Cyan");
    EXPECT_STREQ(record.color.name, L"CYAN");

    LoadColorItems(colors, strings.get(), false);
    combo.Fill(colors);
    combo.SyncColorName(&watermark);
    EXPECT_THAT(ItemsOf(Form(), 1), ElementsAre(L"Black"));
    EXPECT_STREQ(record.color.name, L"Black");
    EXPECT_EQ(record.color.value, kCyan.value);
}

TEST_F(ComboLists, AnsiHostSendsTextsThroughItsCodePage) {
    // The byte E1 is a Greek alpha in the one code page, and an accented a in the system's.
    const Combo greek = AddCombo(2, {.ansi = true, .codePage = 1253});
    greek.Add(L"\u03B1", 5);
    EXPECT_THAT(ItemsOf(Form(), 2), ElementsAre(L"\u00E1"));
    EXPECT_EQ(greek.Text(0), L"\u03B1");
    EXPECT_EQ(greek.Text(1), L"");
}

TEST_F(ComboLists, ItemIsDrawnWhereTheDialogSaysAndLeavesTheContextAsItWas) {
    constexpr COLORREF kPictureColor = RGB(0, 0, 0);
    constexpr ComboItemPlaces kPlaces{.unitPadding = 1,
                                      .pictureUnits = 1,
                                      .textUnits = 2,
                                      .mirrored = {40, TA_RIGHT | TA_RTLREADING, ETO_RTLREADING},
                                      .mirroredAnsi = {27, 0, ETO_RTLREADING}};
    const int unit = LOWORD(GetDialogBaseUnits()) / 4 + 1;
    const UniqueBitmap black(CreateBitmap(16, 16, 1, 32, Bytes(16 * 16 * 4).data()));
    combo.Add(L"-", 0);
    for (const bool rightToLeft : {false, true}) {
        const standin::Picture canvas(300, 18);
        SetTextColor(canvas.Context(), RGB(1, 2, 3));
        const DRAWITEMSTRUCT item{.CtlID = 1,
                                  .itemState = ODS_SELECTED,
                                  .hwndItem = combo.Window(),
                                  .hDC = canvas.Context(),
                                  .rcItem = {0, 0, 300, 18}};
        DrawComboItem(item, {}, kPlaces, {.picture = black.Get(), .rightToLeft = rightToLeft});
        const int pictureLeft = rightToLeft ? 155 : unit;
        EXPECT_EQ(canvas.At(pictureLeft, 1), kPictureColor);
        EXPECT_EQ(canvas.At(pictureLeft + 15, 16), kPictureColor);
        EXPECT_EQ(canvas.At(pictureLeft, 0), GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_EQ(canvas.At(290, 1), GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_EQ(GetTextAlign(canvas.Context()), UINT{TA_LEFT});
        EXPECT_EQ(GetTextColor(canvas.Context()), RGB(1, 2, 3));
    }
}

class Fonts : public ComboLists {
protected:
    Fonts() {
        const auto japanese = FAKE(GetACP, [] { return 932; });
        const auto installed =
            FAKE(EnumFontFamiliesExA, [](HDC, LOGFONTA* wanted, FONTENUMPROCA report, LPARAM list, DWORD) {
                const auto offer = [&](const char* face, DWORD type = TRUETYPE_FONTTYPE) {
                    LOGFONTA font{};
                    SetFieldText(font.lfFaceName, face);
                    report(&font, nullptr, type, list);
                };
                if (wanted->lfCharSet == SHIFTJIS_CHARSET) {
                    for (const char* face : {"Local Gothic", "Both", "\x83\x53"}) offer(face);
                } else if (wanted->lfCharSet == ANSI_CHARSET) {
                    for (const char* face : {"apple", "BOTH", "Zebra", "Arial"}) offer(face);
                    offer("Bitmap", RASTER_FONTTYPE);
                }
                return TRUE;
            });
        fonts.Load(Form());
        fonts.Fill(combo);
    }

    FontList fonts;
};

TEST_F(Fonts, TrueTypeFacesOfBothScriptsAreListedOnceInByteOrder) {
    // The faces are the system's, so they read in its code page whatever the language.
    EXPECT_THAT(ItemsOf(Form(), 1),
                ElementsAre(L"Arial", L"Both", L"Local Gothic", L"Zebra", L"apple", L"\u30B4"));
}

TEST_F(Fonts, RecordKeepsAFaceThatIsListedUnderEitherName) {
    const struct {
        LANGID language;
        const char* stored;
        const wchar_t* shown;
        const char* kept;
    } cases[] = {{0x0409, "ZEBRA", L"Zebra", "ZEBRA"},
                 {0x0411, "MS PGothic", L"Local Gothic", "MS PGothic"},
                 {0x0412, "MS PGothic", L"Arial", "Arial"},
                 {0x0411, "Missing", L"Arial", "Arial"}};
    for (const auto& test : cases) {
        Store([&](auto& r) { SetFieldText(r.face, test.stored); });
        const bool hasLocalName = LocalFaceId(test.language, test.stored) == IDS_FACE_JAPANESE;
        fonts.Sync(combo, &watermark, hasLocalName ? L"Local Gothic" : L"");
        EXPECT_EQ(Selected(), test.shown);
        EXPECT_STREQ(record.face, test.kept);
    }
}

TEST_F(Fonts, TheDialogTakesALocalNameOnlyAsItIsWrittenAndThePageInAnyCase) {
    const struct {
        const char* stored;
        const wchar_t* localName;
        const wchar_t* inDialog;
        const wchar_t* onPage;
    } cases[] = {{"MS PGothic", L"Local Gothic", L"Local Gothic", L"Local Gothic"},
                 {"MS PGothic", L"LOCAL GOTHIC", L"Arial", L"Local Gothic"},
                 {"zebra", L"", L"Zebra", L"Zebra"}};
    for (const auto& test : cases) {
        fonts.SelectFontByName(combo, test.stored, test.localName);
        EXPECT_EQ(Selected(), test.inDialog) << test.stored;
        Store([&](auto& r) { SetFieldText(r.face, test.stored); });
        fonts.Sync(combo, &watermark, test.localName);
        EXPECT_EQ(Selected(), test.onPage) << test.stored;
    }
}

}  // namespace
