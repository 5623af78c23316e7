/*
 * Checks which paper sizes the New Image dialog offers, how it turns them into pixels and what it
 * reads from typed numbers. The fixture opens one CNewImageDlg again and again against a driver
 * whose tables and job settings the tests change in between. Run leaves closing to its callback,
 * while Inspect, Sizes and AtFirst cancel after looking. Changes to the driver data last until the
 * end of a test, so later expectations in a test rest on earlier steps.
 */
#include "dialogs/new_image_dialog.h"

#include "dialogs/custom_papers.h"
#include "dialogs/dialog_test.h"
#include "dialogs/looks.h"
#include "resource.h"

using testing::ElementsAre;

namespace {

constexpr wchar_t kA4[] = L"A4 (210 x 297 mm)";
constexpr wchar_t kLetter[] = L"Letter (8.5 x 11 in)";
constexpr wchar_t kA5[] = L"A5 (148 x 210 mm)";
constexpr wchar_t kCardItem[] = L"Card (100.5 x 150.0 mm)";
constexpr wchar_t kUserSetting[] = L"User setting";
// Position in the driver's paper table, not in the list. A4, Letter and A5 come before it at 0, 1
// and 2, and these positions are also the bit numbers in a paper mask.
constexpr int kA3Index = 3;

// The chosen item and both fields.
std::wstring Shown(HWND dialog) {
    return TextOf(dialog, IDC_IMAGE_SIZE) + L": " + TextOf(dialog, IDC_IMAGE_WIDTH) + L" x " +
           TextOf(dialog, IDC_IMAGE_HEIGHT);
}

class NewImageDialog : public DialogTest {
protected:
    // The callback must end the dialog itself, or the call does not return. The 99 remains if
    // DoModal never delivers a result.
    int Run(const std::function<void(HWND)>& use) {
        int result = 99;
        WithDialog([&] { result = image.DoModal(owner.Get(), driver.Settings(), host); }, use);
        return result;
    }
    void Inspect(const std::function<void(HWND)>& look) {
        const int result = Run([&](HWND dialog) {
            look(dialog);
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, BaseDlg::kCancelled);
    }
    std::vector<std::wstring> Sizes() {
        std::vector<std::wstring> items;
        Inspect([&](HWND dialog) { items = ItemsOf(dialog, IDC_IMAGE_SIZE); });
        return items;
    }
    std::wstring AtFirst() {
        std::wstring shown;
        Inspect([&](HWND dialog) { shown = Shown(dialog); });
        return shown;
    }

    CNewImageDlg image;
    // A reference into the driver, so what a test writes here is what the dialog reads when it
    // next opens.
    DEVMODEW& devMode = *driver.GetDevMode();
    const MediaEntry media = MediaEntry::At(driver, 0);
};

TEST_F(NewImageDialog, OkHandsOverTheJobsPaperAtTheScreensResolution) {
    const int result = Run([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"New Image");
        // At 96 pixels per inch, 210 mm is 793.7 pixels and 297 mm is 1122.5, which round to 794
        // and 1123.
        EXPECT_EQ(Shown(dialog), L"A4 (210 x 297 mm): 794 x 1123");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_IMAGE_RESOLUTION)));
        // The list is filled although it is hidden.
        EXPECT_THAT(ItemsOf(dialog, IDC_IMAGE_RESOLUTION),
                    ElementsAre(L"96", L"100", L"200", L"300", L"400", L"500", L"600"));
        SaveScreenshot(standin::Picture::Of(dialog), L"new_image");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(std::tuple(image.Width(), image.Height(), image.Resolution()), std::tuple(794, 1123, 96));
}

TEST_F(NewImageDialog, LandscapeTurnsChosenSizesButNeverTypedOnes) {
    StoreCustomPapers(driver.shared, 2, {kCard, kHalfLetter});
    devMode.dmOrientation = DMORIENT_LANDSCAPE;
    Run([](HWND dialog) {
        EXPECT_EQ(Shown(dialog), L"A4 (210 x 297 mm): 1123 x 794");
        Choose(dialog, IDC_IMAGE_SIZE, kLetter);
        EXPECT_EQ(Shown(dialog), L"Letter (8.5 x 11 in): 1056 x 816");
        Choose(dialog, IDC_IMAGE_SIZE, L"Half (5.50 x 8.05 in)");
        // 8.05 inches are 772.8 pixels and 5.50 inches are 528. Landscape puts the longer side
        // first, and the item's own text is not turned.
        EXPECT_EQ(Shown(dialog), L"Half (5.50 x 8.05 in): 773 x 528");
        Choose(dialog, IDC_IMAGE_SIZE, kUserSetting);
        EXPECT_EQ(Shown(dialog), L"User setting: 773 x 528");
        Choose(dialog, IDC_IMAGE_SIZE, kCardItem);
        Type(dialog, IDC_IMAGE_WIDTH, L"640");
        // Leaving the field is what applies the typed width and switches the list to the user
        // setting. The height of 380 remains from the card: 100.5 mm at 96 pixels per inch,
        // turned.
        SetFocus(GetDlgItem(dialog, IDC_IMAGE_HEIGHT));
        EXPECT_EQ(Shown(dialog), L"User setting: 640 x 380");
        Type(dialog, IDC_IMAGE_HEIGHT, L"4x80");
        // The focus stays in the field: only ending the dialog takes it away.
        MSG enter{GetFocus(), WM_KEYDOWN, VK_RETURN};
        // Translates the Return key into a press of the default button, as a dialog's message loop
        // would.
        IsDialogMessageW(dialog, &enter);
    });
    // The letter in "4x80" is refused by the digits-only field, which leaves 480. It arrives
    // although the field never lost the focus before OK.
    EXPECT_EQ(std::pair(image.Width(), image.Height()), std::pair(640, 480));
}

TEST_F(NewImageDialog, TheMirroredTwinTakesAnyKeysAndReadsTheLeadingNumber) {
    UseLanguage(0x0401);
    Inspect([](HWND dialog) {
        EXPECT_LT(GetControlRect(dialog, IDC_IMAGE_WIDTH).left,
                  GetControlRect(dialog, IDC_IMAGE_WIDTH_LABEL).left);
        for (const int edit : {IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT}) {
            // Of the three styles asked for, only scrolling may be set. Without ES_NUMBER any key
            // gets into the field, so the reading code has to cope with the texts below.
            EXPECT_EQ(
                GetWindowLongW(GetDlgItem(dialog, edit), GWL_STYLE) & (ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL),
                ES_AUTOHSCROLL);
        }
        SaveScreenshot(standin::Picture::Of(dialog), L"new_image_rtl");
        // Reading skips spaces and a plus sign and stops at the first character that is no digit,
        // so " +12px" gives 12. Empty, wordy, negative and zero input ends at the minimum of 1.
        // The last number is 2^32 + 5 and must stop at the largest int instead of wrapping round
        // to 5.
        for (const auto& [typed, read] : {std::pair{L" +12px", L"12"},
                                          {L"", L"1"},
                                          {L"wide", L"1"},
                                          {L"-5", L"1"},
                                          {L"0", L"1"},
                                          {L"4294967301", L"2147483647"}}) {
            Type(dialog, IDC_IMAGE_WIDTH, typed);
            // The field is read and rewritten when it loses the focus, so the corrected text can
            // be seen only after this.
            SetFocus(GetDlgItem(dialog, IDOK));
            EXPECT_EQ(TextOf(dialog, IDC_IMAGE_WIDTH), read) << typed;
        }
    });
}

TEST_F(NewImageDialog, BothTwinsHaveTheTemplatesOwnStyles) {
    // Visible child controls; labels start a group, edits have a border, and the keys reach all but labels.
    constexpr LONG kLabel = 0x50020000 | SS_LEFT;
    constexpr LONG kField = 0x50810000 | ES_AUTOHSCROLL;
    constexpr LONG kEditableList = 0x50010000 | CBS_DROPDOWN;
    for (const bool mirrored : {false, true}) {
        const LONG digits = mirrored ? 0 : ES_NUMBER;
        std::vector<std::pair<int, LONG>> found;
        // Reads the resource instead of an open window, so styles that change at run time play no
        // part.
        for (const auto& control :
             TemplateControls(plugin.Module(), mirrored ? IDD_NEW_IMAGE_RTL : IDD_NEW_IMAGE)) {
            EXPECT_EQ(control.extendedStyle, 0) << mirrored << ' ' << control.id;
            found.emplace_back(control.id, control.style);
        }
        // The order counts too, since the order of controls in a template is the order in which
        // Tab visits them.
        EXPECT_THAT(
            found, ElementsAre(
                       std::pair(IDC_IMAGE_SIZE_LABEL, kLabel),
                       std::pair(IDC_IMAGE_SIZE, kEditableList | WS_VSCROLL),
                       std::pair(IDC_IMAGE_WIDTH_LABEL, kLabel), std::pair(IDC_IMAGE_WIDTH, kField | digits),
                       std::pair(IDC_IMAGE_WIDTH_UNIT, kLabel), std::pair(IDC_IMAGE_HEIGHT_LABEL, kLabel),
                       std::pair(IDC_IMAGE_HEIGHT, kField | digits), std::pair(IDC_IMAGE_HEIGHT_UNIT, kLabel),
                       std::pair(IDC_IMAGE_RESOLUTION_LABEL, kLabel & ~WS_VISIBLE),
                       std::pair(IDC_IMAGE_RESOLUTION, kEditableList & ~WS_VISIBLE),
                       std::pair(IDOK, 0x50030000 | BS_DEFPUSHBUTTON),
                       std::pair(IDCANCEL, 0x50010000 | BS_PUSHBUTTON)))
            << mirrored;
    }
}

TEST_F(NewImageDialog, ListsWhatThePaperSourceTakes) {
    StoreCustomPapers(driver.shared, 1, {kCard});
    // Bit n stands for paper n of the table, so 0b101 allows A4 and A5, and 0b010 further down
    // allows Letter.
    media.PaperMask().Set(0b101);
    const MediaEntry manualFeed(driver.tables[DeviceTable::Media].emplace_back(48).data());
    manualFeed.Code().Set(DMBIN_MANUAL);
    manualFeed.PaperMask().Set(0b010);
    devMode.dmDefaultSource = DMBIN_MANUAL;
    // The job asks for manual feed, but the source is not followed yet, so the first media row
    // still decides.
    EXPECT_THAT(Sizes(), ElementsAre(kA4, kA5, kCardItem, kUserSetting));

    driver.UI().MediaFollowsSource().Set(true);
    // Now the row for manual feed decides. It names Letter alone, and the custom card is gone as
    // well.
    EXPECT_THAT(Sizes(), ElementsAre(kLetter, kUserSetting));

    devMode.dmDefaultSource = DMBIN_ENVELOPE;
    driver.Device().TakesCustomSizes().Set(false);
    // No row has the envelope source, so the first one serves again. The card is missing this time
    // because the device takes no custom sizes.
    EXPECT_THAT(Sizes(), ElementsAre(kA4, kA5, kUserSetting));

    driver.tables[DeviceTable::Media].clear();
    EXPECT_THAT(Sizes(), ElementsAre(kUserSetting));
}

TEST_F(NewImageDialog, EachSizeCarriesItsPaperOrItsCustomEntry) {
    StoreCustomPapers(driver.shared, 1, {kCard});
    media.PaperMask().Set(0b101);
    Inspect([](HWND dialog) {
        const auto data = [&](int item) {
            return static_cast<ULONG_PTR>(
                SendDlgItemMessageW(dialog, IDC_IMAGE_SIZE, CB_GETITEMDATA, item, 0));
        };
        // The paper's code is in the upper half and its table position in the lower. A5 is the
        // second item but carries 2, its place in the table.
        EXPECT_EQ(data(0), ULONG_PTR{DMPAPER_A4} << 16 | 0);
        EXPECT_EQ(data(1), ULONG_PTR{DMPAPER_A5} << 16 | 2);
        // A custom size carries a pointer instead of packed numbers, so code that reads the item
        // data has to know which sort of item it has. It is read here while the dialog is still
        // open.
        const auto* const card = reinterpret_cast<const CustomPaperSize*>(data(2));
        ASSERT_NE(card, nullptr);
        EXPECT_STREQ(card->name, kCard.name);
        EXPECT_EQ(card->width, kCard.width);
        EXPECT_EQ(data(3), ULONG_PTR{0xFFFF} << 16 | 3)
            << "the papers end after the last that the mask names";
    });
}

TEST_F(NewImageDialog, CustomSizesReadInTheUsersLanguageOnAnAnsiHostToo) {
    CustomPaperSize unterminated = kHalfLetter;
    // Leaves no terminating zero in the name. The list must still stop in time, and it shows 31
    // characters.
    std::ranges::fill(unterminated.name, 'x');
    // The name is split because a hexadecimal escape takes in all hex digits that follow, and the
    // "e" would become part of it. The 2100 and 2970 are tenths of a millimetre, shown with a
    // German decimal comma.
    StoreCustomPapers(driver.shared, 2,
                      {{"Gr\xFC\xDF"
                        "e",
                        2100, 2970, true},
                       unterminated});
    // Takes the standard papers out, so that just the custom sizes and the translated user setting
    // remain.
    media.PaperMask().Set(0);
    UseLanguage(0x0407);
    driver.BecomeAnsi();
    EXPECT_THAT(Sizes(),
                ElementsAre(L"Grüße (210,0 x 297,0 mm)", std::wstring(31, L'x') + L" (5,50 x 8,05 in)",
                            testing::Ne(kUserSetting)));
}

TEST_F(NewImageDialog, ShowsItselfAsItOpens) {
    EXPECT_TRUE(IsShownByItsInit([&] { image.DoModal(owner.Get(), driver.Settings(), host); }));
}

TEST_F(NewImageDialog, AJobPaperThatIsNotListedStartsAsUserSetting) {
    // Leaves out bit 0, the job's A4. The fields still get its pixels, so the size comes from the
    // paper table and not from the list.
    media.PaperMask().Set(0b110);
    EXPECT_EQ(AtFirst(), L"User setting: 794 x 1123");
    devMode.dmPaperSize = DMPAPER_LEGAL;
    // No size is found for this paper, and both fields fall to the minimum of 1.
    EXPECT_EQ(AtFirst(), L"User setting: 1 x 1");
}

TEST_F(NewImageDialog, ARefusedOutputPaperGivesWayToTheFallback) {
    const PrivateDevMode job = driver.Settings();
    const std::wstring a3 = L"A3 (297 x 420 mm): ";
    devMode.dmPaperSize = DMPAPER_A3;
    EXPECT_EQ(AtFirst(), a3 + L"1123 x 1587") << "not the output paper";
    job.OutputPaper().Set(kA3Index);
    // Once A3 is also the output paper, the fields hold Letter, 816 x 1056, although the list
    // still names A3.
    EXPECT_EQ(AtFirst(), a3 + L"816 x 1056");
    driver.Device().TakesLargePaper().Set(true);
    // A device that takes large paper gets the size of A3 again, until the job itself refuses it
    // below.
    EXPECT_EQ(AtFirst(), a3 + L"1123 x 1587");
    job.RefusesLargePaper().Set(true);
    driver.language = kEnglishCanada;
    // With this language the replacement is A4 instead of Letter.
    EXPECT_EQ(AtFirst(), a3 + L"794 x 1123");

    // The inner assignment gives the table row and the job the same code, so the job's paper is
    // still found at this position.
    PaperEntry::At(driver, kA3Index).Code().Set(devMode.dmPaperSize = 295);
    job.Fallback().Set(FallbackPaper::Envelope);
    // The envelope's 416 x 831 pixels correspond to 110 x 220 mm.
    EXPECT_EQ(AtFirst(), a3 + L"416 x 831");
    job.Fallback().Set(FallbackPaper{2});
    // With this fallback value the paper keeps its own size.
    EXPECT_EQ(AtFirst(), a3 + L"1123 x 1587");
}

TEST_F(NewImageDialog, EveryLanguagesTextsFit) {
    for (const LANGID language : kMeasurableLanguages) {
        UseLanguage(language);
        CNewImageDlg fresh;  // A dialog keeps the language in which it first opened.
        // Opens `fresh` directly, because Run would use the fixture's `image` and its first
        // language.
        WithDialog([&] { fresh.DoModal(owner.Get(), driver.Settings(), host); },
                   [&](HWND dialog) {
                       EXPECT_THAT(FindMisfits(dialog), testing::IsEmpty()) << std::hex << language;
                       Click(dialog, IDCANCEL);
                   });
    }
}

}  // namespace
