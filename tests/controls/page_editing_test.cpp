#include "base/code_page.h"
#include "controls/page_test.h"

#include <commctrl.h>
#include <winspool.h>

#include "driver/gdi_ledger.h"
#include "driver/print_loop.h"
#include "driver/spool_directory.h"
#include "driver/spooler.h"
#include "host/driver_files.h"
#include "module/colors.h"
#include "printing/calibration_texts.h"
#include "support/request_spy.h"
#include "ui/controls.h"

namespace {

using testing::ElementsAre;

// Most tests here work on one custom entry stored as "Mine". The helpers share that name, so a
// test that renames the entry has to read the store itself.
class PageEditing : public PageTest {
protected:
    // The entry is stored before the page opens, so the page meets it as one that existed already.
    // `change` adjusts the record on its way into the store, for values that a test wants there
    // without the user's doing.
    void OpenOwnEntry(const std::function<void(SecurityWatermarkRecord&)>& change = {}) {
        Store(L"Mine", change);
        Open(L"Mine");
    }
    // Applies what is pending and returns a copy of what the store then holds. The copy does not
    // follow later edits, so a test that edits again has to call this again.
    SecurityWatermarkRecord Applied() {
        ApplyEdits();
        return Stored(L"Mine");
    }
    void ExpectOverprintBox(bool checked, bool enabled) const {
        // Both states are compared as one pair, so a failure shows at once whether the check mark,
        // the enabling or both went wrong.
        EXPECT_EQ(std::pair(IsChecked(page, IDC_PAGE_OVERPRINT), IsEnabled(page, IDC_PAGE_OVERPRINT)),
                  std::pair(checked, enabled));
    }
};

TEST_F(PageEditing, EveryControlReachesTheStoredEntry) {
    OpenOwnEntry();
    // The last face offered is read from the list instead of being named, so the test needs no
    // particular font. It is chosen further down, after the screenshot.
    const std::wstring face = ItemsOf(page, IDC_PAGE_FONT).back();
    Choose(page, IDC_PAGE_LINE_KIND_2, L"User-defined");
    Type(page, IDC_PAGE_LINE_TEXT_2, L"Second");
    Choose(page, IDC_PAGE_LINE_KIND_3, L"Job ID");
    Choose(page, IDC_PAGE_FONT_SIZE, L"48 pt");
    ClickTool(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_BOLD);
    Type(page, IDC_PAGE_ANGLE, L"20");
    Choose(page, IDC_PAGE_PATTERN, L"Leaf");
    Choose(page, IDC_PAGE_COLOR, L"Magenta");
    Choose(page, IDC_PAGE_DENSITY, L"Dark");
    Choose(page, IDC_PAGE_CONTRAST, L"9");
    Click(page, IDC_PAGE_FOOTER);
    // The second click must not switch the alignment off again: the buttons work as a group in
    // which one stays pressed, not as separate toggles. The states checked below show Right still
    // checked and Left merely enabled.
    for (int click = 0; click < 2; ++click) ClickTool(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_RIGHT);
    Click(page, IDC_PAGE_OVERPRINT);
    Screenshot(L"editing");
    Choose(page, IDC_PAGE_FONT, face);
    EXPECT_EQ(ToolState(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_RIGHT), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(ToolState(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_LEFT), TBSTATE_ENABLED);
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_LINE_TEXT_3));

    // Controls count from 1 and the record's arrays from 0, so the second line is lineTexts[1].
    // The third line's text could not be typed, yet it is stored with the name of its kind.
    const SecurityWatermarkRecord stored = Applied();
    EXPECT_STREQ(stored.lineTexts[1], L"Second");
    EXPECT_STREQ(stored.lineTexts[2], L"Job ID");
    EXPECT_EQ(stored.lineKinds[2], InfoItemKind::JobId);
    // The record holds the face in the ANSI code page, while the list gives wide text, so it is
    // widened before the two are compared.
    EXPECT_EQ(Widen(stored.face, GetACP()), face);
    EXPECT_EQ(std::tuple(stored.size, stored.style, stored.angle), std::tuple(48u, FontStyle::Bold, 20u));
    // Contrast is shown from 1 and stored from 0: the "9" chosen above arrives as 8.
    EXPECT_EQ(std::tuple(stored.pattern, stored.color.value, stored.shading, stored.contrast),
              std::tuple(Pattern::Leaf, kMagenta.value, Shading::Dark, 8u));
    // The click on the box sets both overprint fields. They can differ elsewhere, since the guard
    // forces overprint without the user having chosen it.
    EXPECT_EQ(std::tuple(stored.footer, stored.footerAlignment, stored.overprint, stored.chosenOverprint),
              std::tuple(1, Alignment::Right, 1, 1));
}

TEST_F(PageEditing, BuiltInEntriesKeepTheirNameAndContent) {
    // This lives until the end of the test, so it covers the opening as well as the later pick of
    // the image entry.
    const standin::SpoolDirectory images(Modules(), folder.Directory());
    Open(L"Copy");
    // The toolbars stay, with their buttons disabled where they cannot be used.
    EXPECT_THAT(
        UsableControls(),
        ElementsAre(IDC_PAGE_WATERMARKS, IDC_PAGE_NEW, IDC_PAGE_FONT, IDC_PAGE_FONT_SIZE,
                    IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ANGLE, IDC_PAGE_GUARD, IDC_PAGE_PATTERN, IDC_PAGE_COLOR,
                    IDC_PAGE_DENSITY, IDC_PAGE_CONTRAST, IDC_PAGE_PRINT_SAMPLE, IDC_PAGE_PRINT_ONTO,
                    IDC_PAGE_FOOTER, IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_OVERPRINT));
    // State 0 has neither TBSTATE_ENABLED nor TBSTATE_CHECKED, although the toolbar itself is
    // among the usable controls above.
    EXPECT_EQ(ToolState(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_LEFT), 0);
    Pick(L"Confidential [image]");
    // Compared with the text entry above, an image loses font, size, angle, footer and overprint.
    // ElementsAre also fixes the order of the controls, not just which ones they are.
    EXPECT_THAT(UsableControls(),
                ElementsAre(IDC_PAGE_WATERMARKS, IDC_PAGE_NEW, IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_GUARD,
                            IDC_PAGE_PATTERN, IDC_PAGE_COLOR, IDC_PAGE_DENSITY, IDC_PAGE_CONTRAST,
                            IDC_PAGE_PRINT_SAMPLE, IDC_PAGE_PRINT_ONTO, IDC_PAGE_ALIGN_TOOLBAR));
    EXPECT_EQ(ToolState(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_BOLD), 0);
    Screenshot(L"image");
    EXPECT_TRUE(sheet->Ok());  // Choosing is no edit, so nothing is asked.
    EXPECT_EQ(driver.Block()->watermarkIndex, 4u);
}

TEST_F(PageEditing, ChosenEntryGetsThisMachinesValuesAndOnlyWhatIsOffered) {
    // Set before the page opens, so that the color list is already filled for a monochrome job and
    // comes down to Black.
    driver.Settings().Color().Set(ColorMode::Monochrome);
    OpenOwnEntry([](SecurityWatermarkRecord& record) {
        record.lineKinds[0] = InfoItemKind::JobName;
        record.lineKinds[1] = InfoItemKind::ComputerName;
        SetFieldText(record.lineTexts[1], L"ELSEWHERE");
        record.size = 40;
        record.pattern = Pattern::Solid;
    });
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Mine");
    // The stored "ELSEWHERE" gives way to this machine's name as soon as the entry is shown,
    // without an edit by the user.
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_2), CSPKGSettings::GetComputerName(false));
    EXPECT_THAT(ItemsOf(page, IDC_PAGE_COLOR), ElementsAre(L"Black"));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_COLOR));

    // A size of 40 is not in the list, where 36 is followed by 48, so the page shows 36. This
    // affects the display alone, as the checks below prove.
    EXPECT_EQ(TextOf(page, IDC_PAGE_FONT_SIZE), L"36 pt");
    EXPECT_EQ(TextOf(page, IDC_PAGE_PATTERN), L"Gear");  // As a job prints it.

    // What is not offered is stored as it was, until the user picks what is shown.
    Choose(page, IDC_PAGE_LINE_KIND_2, L"User-defined");
    SecurityWatermarkRecord stored = Applied();
    EXPECT_STREQ(stored.lineTexts[1], L"");
    // An edit to another control must not carry the displayed substitutes along: the store still
    // has 40 and Solid, not the 36 and Gear that the page shows.
    EXPECT_EQ(std::pair(stored.size, stored.pattern), std::pair(40u, Pattern::Solid));
    Open(L"Mine");
    // Picking the item that is already displayed counts as a choice. The size becomes 36, while
    // the pattern, which nobody picked, remains Solid.
    Choose(page, IDC_PAGE_FONT_SIZE, L"36 pt");
    stored = Applied();
    EXPECT_EQ(std::pair(stored.size, stored.pattern), std::pair(36u, Pattern::Solid));
}

TEST_F(PageEditing, GuardForcesItsSettingsAndGivesOverprintBack) {
    // The entry starts out Dark, so the Normal seen below can come from nothing but the guard.
    OpenOwnEntry([](SecurityWatermarkRecord& record) { record.shading = Shading::Dark; });
    Click(page, IDC_PAGE_GUARD);
    EXPECT_THAT(ItemsOf(page, IDC_PAGE_PATTERN), ElementsAre(L"Guard pattern"));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PATTERN));
    EXPECT_EQ(TextOf(page, IDC_PAGE_DENSITY), L"Normal");
    ExpectOverprintBox(true, false);
    Screenshot(L"guard");
    // The guarded state is stored before the guard is switched off. Overprint is then 1 in the
    // store, and the page must still know that the user never asked for it.
    const SecurityWatermarkRecord guarded = Applied();
    EXPECT_EQ(std::tuple(guarded.pattern, guarded.shading, guarded.overprint),
              std::tuple(Pattern::Guard, Shading::Normal, 1));

    // With the guard off, the pattern list is back at Gear, and the box is free and unchecked, as
    // it was before the guard.
    Click(page, IDC_PAGE_GUARD);
    EXPECT_EQ(TextOf(page, IDC_PAGE_PATTERN), L"Gear");
    ExpectOverprintBox(false, true);
    EXPECT_FALSE(Applied().overprint);
}

// Under the tile the box cannot be changed, and shows what a job prints: the entry's own overprint.
TEST_F(PageEditing, OverprintFollowsTheTileAndTheHost) {
    // The file has to be there when the page opens, or Custom would not be in the list to choose.
    // These two bytes are enough for it to be offered.
    folder.Write(kCustomTileFile, AsBytes("BM"));
    OpenOwnEntry();
    Choose(page, IDC_PAGE_PATTERN, L"Custom");
    ExpectOverprintBox(false, false);
    Choose(page, IDC_PAGE_PATTERN, L"Wave");
    ExpectOverprintBox(false, true);
    // Now the entry's own overprint is on. Under Custom the box changes from unchecked and locked,
    // as seen above, to checked and locked, so it shows the entry's value and not a fixed one.
    Click(page, IDC_PAGE_OVERPRINT);
    Choose(page, IDC_PAGE_PATTERN, L"Custom");
    ExpectOverprintBox(true, false);
    Choose(page, IDC_PAGE_PATTERN, L"Wave");

    // Each flag must force overprint by itself, so it is cleared again before the next turn. The
    // click above was not applied and the stored entry has no overprint, so the checked box comes
    // from the flag.
    for (const HostFlag& force : {driver.UI().RendersPageImage(), driver.Device().ForcesOverprint()}) {
        force.Set(true);
        Open(L"Mine");
        ExpectOverprintBox(true, false);
        // Guard on and off again would normally hand the box back to the user. While the host
        // forces overprint it has to stay checked and locked.
        for (int click = 0; click < 2; ++click) Click(page, IDC_PAGE_GUARD);
        ExpectOverprintBox(true, false);
        force.Set(false);
    }
}

TEST_F(PageEditing, TileOnceFoundStaysOfferedWhileThePageLives) {
    folder.Write(kCustomTileFile, AsBytes("BM"));
    OpenOwnEntry();
    // The tile disappears after the page has found it. Showing the page and picking the entry
    // again both refresh it, and neither may take Custom out of the list.
    folder.Remove(kCustomTileFile);
    sheet->Page().Show(sheet->Window());
    Pick(L"Mine");
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_PATTERN).back(), L"Custom");
}

TEST_F(PageEditing, FontInstalledWhileTheSheetIsOpenIsOfferedAtTheNextRefresh) {
    // The fake below captures this list by reference, so a face added later is reported by the
    // next enumeration without a new fake.
    std::vector<std::string> faces{"Arial", "Courier New"};
    const auto installed =
        FAKE(EnumFontFamiliesExA, [&](HDC, LOGFONTA*, FONTENUMPROCA report, LPARAM list, DWORD) {
            for (const std::string& face : faces) {
                LOGFONTA font{};
                SetFieldText(font.lfFaceName, face);
                // The callback gets no text metrics, just the LOGFONTA and the font type. Its
                // return value is not looked at, so the whole list is reported each time.
                report(&font, nullptr, TRUETYPE_FONTTYPE, list);
            }
            return TRUE;
        });
    Store(L"Other");
    OpenOwnEntry();
    EXPECT_THAT(ItemsOf(page, IDC_PAGE_FONT), ElementsAre(L"Arial", L"Courier New"));
    // Bodoni is added at the end but expected between Arial and Courier New: the page sorts the
    // names itself. Picking another entry is the refresh that makes it enumerate again.
    faces.emplace_back("Bodoni");
    Pick(L"Other");
    EXPECT_THAT(ItemsOf(page, IDC_PAGE_FONT), ElementsAre(L"Arial", L"Bodoni", L"Courier New"));
}

// The box refuses one text, as when the system has no room for it.
LRESULT CALLBACK RefusingCombo(HWND combo, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                               DWORD_PTR text) {
    // The message is tested first because `second` points to text for CB_ADDSTRING but not for
    // other messages. The texts are compared by content, since the page passes a pointer of its
    // own.
    if (message == CB_ADDSTRING && std::wstring_view(reinterpret_cast<const wchar_t*>(second)) ==
                                       reinterpret_cast<const wchar_t*>(text)) {
        return CB_ERR;
    }
    return DefSubclassProc(combo, message, first, second);
}

TEST_F(PageEditing, ARefusedItemEndsSomeListsAndIsSkippedInOthers) {
    Store(L"Other");
    OpenOwnEntry();
    // The first three lists end before the refused item: without "48 pt", nothing after "36 pt" is
    // added. The last three leave out that item alone: without "2", contrast still runs from "1"
    // through "3" to "9".
    const struct {
        int combo;
        const wchar_t* refused;
        std::vector<std::wstring> shown;
    } cases[] = {
        {IDC_PAGE_FONT_SIZE, L"48 pt", {L"36 pt"}},
        {IDC_PAGE_PATTERN, L"Wave", {L"Crystal"}},
        {IDC_PAGE_LINE_KIND_2, L"User-defined", {L"[None]"}},
        {IDC_PAGE_DENSITY, L"Normal", {L"Light", L"Dark"}},
        {IDC_PAGE_CONTRAST, L"2", {L"1", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}},
        {IDC_PAGE_COLOR, L"Cyan", {L"Black", L"Magenta"}},
    };
    for (const auto& c : cases) {
        // The boxes are subclassed after the page has filled them, so the refusal takes effect at
        // the refill that the next Pick causes.
        SetWindowSubclass(GetDlgItem(page, c.combo), RefusingCombo, 0,
                          reinterpret_cast<DWORD_PTR>(c.refused));
    }
    Pick(L"Other");
    for (const auto& c : cases) EXPECT_EQ(ItemsOf(page, c.combo), c.shown) << c.combo;

    // The lists have gaps now, so an item's position no longer gives its value. Dark is the second
    // density shown instead of the third, and must still be stored as Dark, and Magenta likewise
    // as Magenta.
    Pick(L"Mine");
    Choose(page, IDC_PAGE_COLOR, L"Magenta");
    Choose(page, IDC_PAGE_DENSITY, L"Dark");
    const SecurityWatermarkRecord applied = Applied();
    EXPECT_EQ(applied.color.nameId, kMagenta.nameId);
    EXPECT_EQ(applied.shading, Shading::Dark);
}

TEST_F(PageEditing, AngleStaysWithinAFullTurn) {
    OpenOwnEntry();
    // Too large a number is cut to 360 and a negative one raised to 0. "45x" stays in the edit but
    // counts as 45. Empty text changes nothing, so its row expects the 45 stored by the row before
    // it: the order of the rows matters.
    const std::tuple<const wchar_t*, const wchar_t*, uint32_t> typings[] = {
        {L"400", L"360", 360}, {L"45x", L"45x", 45}, {L"", L"", 45}, {L"-5", L"0", 0}};
    for (const auto& [typed, shown, angle] : typings) {
        Type(page, IDC_PAGE_ANGLE, typed);
        EXPECT_EQ(TextOf(page, IDC_PAGE_ANGLE), shown);
        // Empty text is no new angle, so neither Save nor Apply is checked for it.
        if (*typed) {
            EXPECT_TRUE(IsEnabled(page, IDC_PAGE_SAVE)) << typed;
            // The angle is in the entry already: OK stores it without asking.
            EXPECT_TRUE(sheet->Apply()) << typed;
        }
        EXPECT_EQ(Stored(L"Mine").angle, angle);
    }

    // A positive delta lowers the angle and a negative one raises it. From 33 a delta of 5 lands
    // on 30, not on 28. The ends hold: 0 stays at 0, and 355 with -20 stops at 360 instead of
    // reaching 375.
    const std::tuple<const wchar_t*, int, const wchar_t*> spins[] = {
        {L"33", 5, L"30"}, {L"40", 5, L"35"}, {L"33", 20, L"10"}, {L"0", 1, L"0"}, {L"355", -20, L"360"}};
    for (const auto& [from, delta, to] : spins) {
        Type(page, IDC_PAGE_ANGLE, from);
        // The position in the notification is left at 0, so the page has to start from the angle
        // in the edit to arrive at the expected values.
        NMUPDOWN step{{GetDlgItem(page, IDC_PAGE_ANGLE_SPIN), IDC_PAGE_ANGLE_SPIN, UDN_DELTAPOS}, 0, delta};
        SendMessageW(page, WM_NOTIFY, IDC_PAGE_ANGLE_SPIN, reinterpret_cast<LPARAM>(&step));
        EXPECT_EQ(TextOf(page, IDC_PAGE_ANGLE), to);
    }
    // The arrow key moves by exactly one, from 133 to 134, without the jump to a round number that
    // the larger deltas above make.
    Type(page, IDC_PAGE_ANGLE, L"133");
    Press(VK_UP);
    EXPECT_EQ(TextOf(page, IDC_PAGE_ANGLE), L"134");
}

TEST_F(PageEditing, PreviewFollowsTheEntryAndGoesWithIt) {
    Open();
    // The preview with no entry chosen is the yardstick: it must differ from an entry's preview,
    // and come back unchanged once [None] is picked.
    const auto empty = Preview();
    Pick(L"Copy");
    const auto black = Preview();
    EXPECT_NE(black, empty);
    Choose(page, IDC_PAGE_COLOR, L"Cyan");
    EXPECT_NE(Preview(), black);
    Pick(L"[None]");
    EXPECT_EQ(Preview(), empty);
}

TEST_F(PageEditing, PrintSampleSendsAJobAtEachPressAndSaysSo) {
    standin::Spooler spooler(Modules());
    OpenOwnEntry();
    messages.Expect(L"A print sample is now being sent");
    Click(page, IDC_PAGE_PRINT_SAMPLE);
    // A changed contrast makes the second job differ from the first. The repeats below change
    // nothing, so their bytes must equal those of the second job.
    Choose(page, IDC_PAGE_CONTRAST, L"2");
    messages.Expect(L"A print sample is now being sent");
    Press(IDC_PAGE_PRINT_SAMPLE, VK_RETURN);
    // Held down, the key repeats, and each repeat is another sample.
    ASSERT_EQ(Focused(), IDC_PAGE_PRINT_SAMPLE);
    for (int repeat = 0; repeat < 3; ++repeat) {
        messages.Expect(L"A print sample is now being sent");
        HoldDown(VK_RETURN);
    }

    // One click, one key press and three repeats make five jobs, each announced by a message of
    // its own.
    ASSERT_EQ(spooler.jobs.size(), 5u);
    EXPECT_EQ(spooler.jobs[0].document, "SecurityWatermarkCalibration");
    EXPECT_TRUE(spooler.jobs[0].bytes != spooler.jobs[1].bytes);
    for (size_t job = 2; job < spooler.jobs.size(); ++job)
        EXPECT_TRUE(spooler.jobs[job].bytes == spooler.jobs[1].bytes);
    EXPECT_TRUE(sheet->IsOpen());
}

// Memory runs out for the sample's texts once its document is started: nothing is sent and nothing is
// said, the sheet stays, and the next press sends one.
TEST_F(PageEditing, PrintSampleWithoutMemoryLeavesThePageWorking) {
    standin::Spooler spooler(Modules());
    int documents = 0;
    // Raised when the first document starts and lowered when the second does. Memory is thus
    // refused during the first sample alone, and the second press can succeed.
    bool refusing = false;
    int refusals = 0;
    // The redirection applies to the plugin's import, so the call inside the lambda goes on to the
    // spooler set up above.
    const auto started = REDIRECT_IMPORT({plugin.Module()}, StartDocPrinterA, [&](auto... arguments) {
        refusing = ++documents == 1;
        return StartDocPrinterA(arguments...);
    });
    const auto refused = REDIRECT_IMPORT({plugin.Module()}, malloc, [&](size_t size) {
        // The order of the conditions makes `refusals` count real refusals only: it is raised when
        // the flag is up and the size matches. Being at least 1 from then on, it also makes the
        // condition true and yields the null pointer.
        return refusing && size == sizeof(CalibrationTexts) && ++refusals ? nullptr : malloc(size);
    });
    OpenOwnEntry();
    Click(page, IDC_PAGE_PRINT_SAMPLE);
    // Without this the test could pass with no refusal at all, for instance if the texts were no
    // longer allocated at this size.
    ASSERT_EQ(refusals, 1);
    EXPECT_TRUE(spooler.jobs.empty());
    EXPECT_FALSE(spooler.IsPrinterOpen());
    ASSERT_TRUE(sheet->IsOpen());

    messages.Expect(L"A print sample is now being sent");
    Click(page, IDC_PAGE_PRINT_SAMPLE);
    EXPECT_EQ(spooler.jobs.size(), 1u);
}

// The sample shows the contrast and shading that a job prints, also after the guard has set the shading.
TEST_F(PageEditing, PrintSampleHasTheContrastAndShadingThatJobsPrint) {
    const standin::Spooler spooler(Modules());
    const RequestSpy spy(plugin.Module());
    OpenOwnEntry();
    Choose(page, IDC_PAGE_CONTRAST, L"2");
    // Light is chosen so that the guard has something to override. A sample that took the shading
    // from before the guard would differ from the job, which prints Normal.
    Choose(page, IDC_PAGE_DENSITY, L"Light");
    Click(page, IDC_PAGE_GUARD);
    messages.Expect(L"A print sample is now being sent");
    Click(page, IDC_PAGE_PRINT_SAMPLE);
    ASSERT_EQ(spooler.jobs.size(), 1u);
    // A copy is taken now, because the job printed below becomes the spy's last request. The
    // calibration flag then tells the two apart: set for the sample, clear for the job.
    const SecurityPackageRecord sample = spy.LastRequest();
    ASSERT_TRUE(sample.pattern.calibration);

    // The job prints from what is stored, so the edits have to be applied before it runs.
    ApplyEdits();
    standin::Job job(driver);
    ASSERT_FALSE(standin::PrintJob(plugin, job, 1).sheets.at(0).over.writes.empty());  // The guard's.
    const SecurityPackageRecord printed = spy.LastRequest();
    ASSERT_FALSE(printed.pattern.calibration);
    EXPECT_EQ(Stored(L"Mine").shading, Shading::Normal);
    EXPECT_EQ(sample.pattern.shading, printed.pattern.shading);
    EXPECT_EQ(sample.pattern.contrast, printed.pattern.contrast);
}

// Each repeat of a held Enter on New answers the question about the unsaved entry with its default, Yes,
// and makes the next one, until the list is full and New is disabled.
TEST_F(PageEditing, EnterHeldOnNewMakesEntriesUntilTheListIsFull) {
    Open();
    // The first New finds nothing unsaved and asks nothing. The 19 repeats each ask about the
    // entry made before them, which gives 20 entries and 19 questions.
    Press(IDC_PAGE_NEW, VK_RETURN);
    for (int repeat = 0; repeat < 19; ++repeat) {
        ASSERT_EQ(Focused(), IDC_PAGE_NEW);
        messages.Expect(kSaveQuestion, IDYES);
        HoldDown(VK_RETURN);
    }
    // [None], six built-in entries and 20 custom ones.
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 1 + 26u);
    EXPECT_EQ(Picked(), L"Undefined_20");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NEW));
    // New has just been disabled and can no longer hold the focus, so it has moved to the list.
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    ASSERT_EQ(messages.shown.size(), 19u);
    EXPECT_EQ(messages.shown.back().flags & MB_DEFMASK, UINT{MB_DEFBUTTON1}) << "Yes";

    // The key goes on to the sheet's OK, which asks about the last entry too.
    messages.Expect(kSaveQuestion, IDYES);
    HoldDown(VK_RETURN);
    EXPECT_FALSE(sheet->IsOpen());
    const Names stored = StoredCustomNames();
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.front(), L"Undefined_01");
    EXPECT_EQ(stored.back(), L"Undefined_20");
}

TEST_F(PageEditing, AnsiHostEditsInTheLanguagesCodePage) {
    driver.BecomeAnsi();
    Open();
    Click(page, IDC_PAGE_NEW);
    // Neither the umlaut nor the euro sign is ASCII, so a conversion through a wrong code page on
    // the way in or out would show in the stored text.
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Gepr\u00FCft \u20AC");
    SaveAs(L"B\u00FCro");
    messages.Expect(L"Are you sure", IDNO);
    Click(page, IDC_PAGE_DELETE);
    EXPECT_TRUE(messages.shown.at(0).ansi);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_STREQ(Stored(L"B\u00FCro").lineTexts[0], L"Gepr\u00FCft \u20AC");
}

// The edit shows what the code page can hold of the name; the entry keeps the name it has.
TEST_F(PageEditing, AnsiHostKeepsANameThatItCannotShow) {
    Store(L"\u0396eta");
    // Six built-in entries come first, so index 6 is the first custom one.
    SetChoice(L"\u0396eta", 6);
    driver.BecomeAnsi();
    Open();
    ASSERT_EQ(TextOf(page, IDC_PAGE_NAME), L"?eta");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    // The edit holds "?eta" at this point. Saving must not take that for a new name, and neither
    // must the apply after the second edit. The single stored name below shows that no second
    // entry came of it.
    Click(page, IDC_PAGE_SAVE);
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited again");
    ApplyEdits();
    EXPECT_EQ(AppliedName(), L"\u0396eta");
    EXPECT_THAT(StoredCustomNames(), testing::ElementsAre(L"\u0396eta"));
    EXPECT_STREQ(Stored(L"\u0396eta").lineTexts[0], L"Edited again");
}

TEST_F(PageEditing, KeysRunEachButtonOnce) {
    Open();
    Press(IDC_PAGE_NEW, VK_RETURN);
    EXPECT_EQ(Picked(), L"Undefined_01");
    EXPECT_EQ(Focused(), IDC_PAGE_NEW);
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));

    // The Enter that saves does not close the sheet; the next one does.
    Type(page, IDC_PAGE_NAME, L"By key");
    // Tab goes from the name to Save, and Enter presses it. Save is then disabled and the focus
    // passes to OK, where the next Enter closes the sheet.
    Press(VK_TAB);
    Press(VK_RETURN);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(Picked(), L"By key");
    EXPECT_EQ(Focused(), IDOK);
    Press(VK_RETURN);
    EXPECT_FALSE(sheet->IsOpen());

    Open();
    // The letter, Enter and Space each have to ask exactly once. The answer No keeps the entry, so
    // the next key finds it again.
    for (const UINT key : {UINT{'D'}, UINT{VK_RETURN}, UINT{VK_SPACE}}) {
        messages.Expect(L"Are you sure", IDNO);
        Press(IDC_PAGE_DELETE, key);
    }
    messages.Expect(L"Are you sure", IDYES);
    Press(IDC_PAGE_DELETE, 'D');
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    Press(IDC_PAGE_NEW, 'A');
    EXPECT_EQ(Picked(), L"Undefined_01");

    messages.Expect(L"Are you sure", IDYES);
    // A WM_HOTKEY carries its virtual key in the high word of lParam. It reaches the page without
    // Delete having the focus, and Pump then handles whatever was posted in response.
    SendMessageW(page, WM_HOTKEY, 0, MAKELPARAM(0, 'D'));
    Pump();
    EXPECT_EQ(Picked(), L"[None]");
}

// A key that spends its button, on the last entry that Delete may take or the last that the list holds,
// leaves the focus on the list, and the keyboard goes on from there.
TEST_F(PageEditing, AButtonSpentByItsKeyLeavesTheKeyboardWorking) {
    // Checks that the focus is on the list, that Tab goes to the control the dialog would give
    // next, and that Escape closes the sheet. Closing this way drops what the test did, so the
    // store is as before.
    const auto expectKeyboardGoesOn = [&](int spent) {
        ASSERT_FALSE(IsEnabled(page, spent));
        const HWND list = GetDlgItem(page, IDC_PAGE_WATERMARKS);
        ASSERT_EQ(GetFocus(), list);
        Press(VK_TAB);
        EXPECT_EQ(GetFocus(), GetNextDlgTabItem(page, list, FALSE));
        Press(VK_ESCAPE);
        EXPECT_FALSE(sheet->IsOpen());
    };
    Store(L"Mine");
    Open(L"Mine");
    messages.Expect(L"Are you sure", IDYES);
    Press(IDC_PAGE_DELETE, VK_RETURN);
    expectKeyboardGoesOn(IDC_PAGE_DELETE);

    // Escape dropped the deletion, so the list has room for one entry fewer.
    Open();
    Press(IDC_PAGE_NEW, VK_RETURN);
    // "Mine" is still stored, so 19 places are free. The press above takes the first, and these 18
    // turns take the rest.
    for (int entry = 2; entry < 20; ++entry) {
        messages.Expect(kSaveQuestion, IDYES);
        Press(IDC_PAGE_NEW, VK_RETURN);
    }
    expectKeyboardGoesOn(IDC_PAGE_NEW);
}

// Each language has its own letters for New, Delete and Edit; the live page has no Edit.
TEST_F(PageEditing, AnItalianPageAnswersItsOwnKeys) {
    // The language has to be set before the page opens and takes its letters from it.
    UseLanguage(0x0410);
    Open();
    const auto hotKey = [&](UINT key) {
        SendMessageW(page, WM_HOTKEY, 0, MAKELPARAM(0, key));
        Pump();
    };
    const size_t items = ItemsOf(page, IDC_PAGE_WATERMARKS).size();
    hotKey(0x47);  // G
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), items + 1);
    // These three keys must do nothing. An entry made by one of them would upset the count at the
    // end, and a question would upset the count of messages.
    hotKey('A');
    hotKey('D');
    hotKey('M');
    messages.Expect(L"", IDNO);
    hotKey('E');
    EXPECT_EQ(messages.shown.size(), 1U);
    Press(IDC_PAGE_NEW, 'G');
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), items + 2);
}

LRESULT CALLBACK RecordStyles(HWND button, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                              DWORD_PTR styles) {
    // Notes each style that the button is given, in order, and still passes the message on, so the
    // button changes as usual. `styles` points to the test's own vector.
    if (message == BM_SETSTYLE) reinterpret_cast<std::vector<WPARAM>*>(styles)->push_back(first);
    return DefSubclassProc(button, message, first, second);
}

TEST_F(PageEditing, EnterOnSaveComplainsOnceAndLeavesOkWorking) {
    OpenOwnEntry();
    Choose(page, IDC_PAGE_LINE_KIND_1, L"[None]");
    messages.Expect(L"at least one option");
    // WM_NEXTDLGCTL moves the default look along with the focus, as the dialog manager does.
    // SetFocus alone would leave that look on OK.
    SendMessageW(sheet->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(page, IDC_PAGE_SAVE)),
                 TRUE);
    std::vector<WPARAM> okStyles;
    SetWindowSubclass(GetDlgItem(sheet->Window(), IDOK), RecordStyles, 0,
                      reinterpret_cast<DWORD_PTR>(&okStyles));
    Press(VK_RETURN);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(Focused(), IDOK);
    // OK loses its default look to the Save that had the focus, and gets it back when the sheet applies.
    EXPECT_THAT(okStyles, testing::IsSupersetOf({WPARAM{BS_PUSHBUTTON}, WPARAM{BS_DEFPUSHBUTTON}}));
    EXPECT_EQ(okStyles.back(), WPARAM{BS_DEFPUSHBUTTON});

    Choose(page, IDC_PAGE_LINE_KIND_1, L"Time");
    // "Copy" belongs to a built-in entry, so the name is refused at Save and the focus again ends
    // on OK.
    Type(page, IDC_PAGE_NAME, L"Copy");
    messages.Expect(L"You must use another name");
    Press(IDC_PAGE_SAVE, VK_RETURN);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(Focused(), IDOK);
    // The refused name is done with: a later save that passes leaves the focus where it is.
    SetFocus(GetDlgItem(page, IDC_PAGE_FONT_SIZE));
    EXPECT_EQ(Applied().lineKinds[0], InfoItemKind::Time);
    EXPECT_EQ(Focused(), IDC_PAGE_FONT_SIZE);
}

// A host that runs no dialog manager hands Tab to the button as a key-down: the focus moves on by one control
// and the key is spent.
TEST_F(PageEditing, TabOnAButtonMovesOnOnceWithoutADialogManager) {
    OpenOwnEntry();
    for (const int button : {IDC_PAGE_NEW, IDC_PAGE_DELETE, IDC_PAGE_PRINT_SAMPLE}) {
        SCOPED_TRACE(button);
        const HWND control = GetDlgItem(page, button);
        // A disabled button cannot take the focus, and the test would then say nothing about Tab.
        ASSERT_TRUE(IsWindowEnabled(control));
        SetFocus(control);
        const HWND next = GetNextDlgTabItem(page, control, FALSE);
        PostMessageW(control, WM_KEYDOWN, VK_TAB, 1);
        // The two top bits mark a key that was down and is now released, as Windows sends it with
        // a key-up.
        PostMessageW(control, WM_KEYUP, VK_TAB, 0xC0000001);
        int handled = 0;
        // This loop leaves out IsDialogMessage, so nobody but the button can act on Tab. The limit
        // ends the test if messages keep producing new ones.
        for (MSG message; handled < 100 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++handled) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        EXPECT_LT(handled, 100);
        EXPECT_EQ(GetFocus(), next);
    }
}

// A host that runs no dialog manager hands Enter to Save as a key-down, and no Apply follows from it: the
// user's next OK applies.
TEST_F(PageEditing, SaveByAKeyDownLeavesTheNextOkWorking) {
    OpenOwnEntry();
    Type(page, IDC_PAGE_LINE_TEXT_1, L"By key");
    // The key-down is sent to the button directly and no key-up follows. Save being disabled
    // afterwards shows that the key-down alone was enough to save.
    SendDlgItemMessageW(page, IDC_PAGE_SAVE, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"By key");
}

// The icons are read afresh at each paint, and each paint gives back all that it made.
TEST_F(PageEditing, IconsLeaveNothingBehindAtEachPaint) {
    OpenOwnEntry();
    const RECT icon = GetControlRect(page, IDC_PAGE_ANGLE_ICON);
    const auto paint = [&] { RedrawWindow(page, &icon, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    // One paint before the ledger starts keeps anything that is made once and then kept out of the
    // count.
    paint();
    const standin::GdiLedger ledger(Modules());
    for (int turn = 0; turn < 200; ++turn) paint();
    // At least 8 objects for each paint, so 1600 in all. Without this lower limit, a paint that
    // drew nothing would pass the check for leftovers.
    EXPECT_GE(ledger.Created(), 200u * 8);
    EXPECT_EQ(ledger.Left(), 0u);
}

TEST_F(PageEditing, KeyboardReachesEveryControlAndTogglesAStyle) {
    OpenOwnEntry([](SecurityWatermarkRecord& record) { record.style = FontStyle::BoldItalic; });
    // The list of usable controls doubles as the expected tab order, and its first control must
    // have the focus on opening.
    for (const int id : UsableControls()) {
        EXPECT_EQ(Focused(), id);
        Press(VK_TAB);
    }
    SetFocus(GetDlgItem(page, IDC_PAGE_STYLE_TOOLBAR));
    // Space acts on the toolbar's first button, Bold. The entry began as BoldItalic, so Italic is
    // left.
    Press(VK_SPACE);
    EXPECT_EQ(ToolState(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_BOLD), TBSTATE_ENABLED);
    EXPECT_EQ(Applied().style, FontStyle::Italic);
}

using PageSelectionControls = PageTest;

TEST_F(PageSelectionControls, RangeIsFilteredAsTypedAndCheckedOnLeaving) {
    Open(L"Copy");
    Choose(page, IDC_PAGE_PRINT_ONTO, L"Only on specified pages");
    EXPECT_EQ(Focused(), IDC_PAGE_RANGE);
    // The letter and the leading zero are dropped while typing. The open range "3-" is let
    // through, since more may follow, and is refused only when the page is left.
    Type(page, IDC_PAGE_RANGE, L"1x,03-");
    EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"1,3-");

    SetFocus(GetDlgItem(page, IDC_PAGE_WATERMARKS));
    messages.Expect(L"Please enter your specified pages.");
    // Leaving the page and validating it each complain once and return false. The focus, moved
    // away above, is brought back to the range.
    EXPECT_FALSE(sheet->Page().OnKillActive(0));
    messages.Expect(L"Please enter your specified pages.");
    EXPECT_FALSE(sheet->Page().ValidatePage());
    EXPECT_EQ(Focused(), IDC_PAGE_RANGE);

    Type(page, IDC_PAGE_RANGE, L"1,3-5");
    ApplyEdits();
    EXPECT_EQ(driver.Block()->pageSelection, PageSelection::Specified);
    Open();
    EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"1,3-5");

    Choose(page, IDC_PAGE_PRINT_ONTO, L"All pages except first page");
    ApplyEdits();
    EXPECT_EQ(driver.Block()->pageSelection, PageSelection::AllButFirst);
    // The typed pages do not outlive the choice they belong to: the stored range is emptied along
    // with it.
    EXPECT_STREQ(driver.Block()->pageRange, "");
}

// Another entry chosen for the job's pages leaves the user where those pages are typed; opening the page
// still starts in the list.
TEST_F(PageSelectionControls, ChoosingAnEntryForSpecifiedPagesFocusesTheRange) {
    // The reference leads into the job's own data, so the pages set here are what the page finds
    // when it opens.
    SecurityPkgPluginData& chosen = SetChoice(L"Copy", 3);
    chosen.pageSelection = PageSelection::Specified;
    SetFieldText(chosen.pageRange, "2-3");
    Open();
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    Pick(L"Sample");
    EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"2-3");
    EXPECT_EQ(Focused(), IDC_PAGE_RANGE);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_STREQ(driver.Block()->pageRange, "2-3");
}

// The Enter that saves goes on to OK, which the range refuses: the user's next OK, once the range is mended,
// applies.
TEST_F(PageSelectionControls, ARangeRefusedAfterASaveByEnterLeavesTheNextOkWorking) {
    Store(L"Mine");
    Open(L"Mine");
    Choose(page, IDC_PAGE_PRINT_ONTO, L"Only on specified pages");
    // The empty item between the commas makes the range invalid. The entry is saved by Enter all
    // the same, and the refusal comes from OK afterwards.
    Type(page, IDC_PAGE_RANGE, L"1,,2");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"By key");
    messages.Expect(L"Please enter your specified pages.");
    Press(IDC_PAGE_SAVE, VK_RETURN);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(Focused(), IDC_PAGE_RANGE);

    Type(page, IDC_PAGE_RANGE, L"1,2");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_STREQ(driver.Block()->pageRange, "1,2");
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"By key");
}

TEST_F(PageSelectionControls, PagesThatShareASheetAreAllMarked) {
    // The field is filled to its last byte, so reading has to stop at its size: exactly 80
    // characters are expected.
    std::ranges::fill(SetChoice(L"Copy", 3).pageRange, '1');  // It has no terminator.
    driver.Block()->pageSelection = PageSelection::Specified;
    Open();
    EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), std::wstring(80, L'1'));

    driver.Settings().PagesPerSheet().Set(2);
    // The sheet is already open when the setting changes. Activating the page again makes it read
    // the new value and replace the stored choice of pages with All.
    sheet->Page().OnSetActive(0);
    EXPECT_EQ(TextOf(page, IDC_PAGE_PRINT_ONTO), L"All pages");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PRINT_ONTO));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->pageSelection, PageSelection::All);

    // Shown again on such a job, the page still offers no choice of pages, and takes none: a stored tracking
    // choice, which no save question stands before, would be applied with them.
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    Open();
    sheet->Page().Show(sheet->Window());
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PRINT_ONTO));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PRINT_ONTO_LABEL));
    const HWND list = GetDlgItem(page, IDC_PAGE_PRINT_ONTO);
    SendMessageW(list, CB_SETCURSEL, 1, 0);  // "First page only"
    // CB_SETCURSEL sends no notification, so the one that a user's choice would cause is sent by
    // hand. The page must ignore it, although the list now has another item selected.
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PAGE_PRINT_ONTO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->pageSelection, PageSelection::All);
    Open();
    EXPECT_EQ(TextOf(page, IDC_PAGE_PRINT_ONTO), L"All pages");
}

TEST_F(PageSelectionControls, CoverIsTheUsersChoiceUnlessTheHostPrintsOnIt) {
    driver.Settings().HasCover().Set(true);
    Open(L"Copy");
    Click(page, IDC_PAGE_FRONT_COVER);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_TRUE(driver.Block()->frontCover);
    Pick(L"[None]");
    // Without an entry there is nothing to mark on the cover, so the box is cleared even though it
    // was applied as checked.
    EXPECT_FALSE(IsChecked(page, IDC_PAGE_FRONT_COVER));

    driver.Settings().PrintsOnFrontCover().Set(true);
    Pick(L"Copy");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_FRONT_COVER));
    Choose(page, IDC_PAGE_PRINT_ONTO, L"Only on specified pages");
    // When the host prints on the cover, the box is locked and follows the range: "2-4" leaves out
    // page 1 and clears it, and "1-4" includes page 1 and checks it.
    Type(page, IDC_PAGE_RANGE, L"2-4");
    EXPECT_FALSE(IsChecked(page, IDC_PAGE_FRONT_COVER));
    Type(page, IDC_PAGE_RANGE, L"1-4");
    EXPECT_TRUE(IsChecked(page, IDC_PAGE_FRONT_COVER));

    driver.Settings().HasCover().Set(false);
    // With the cover gone from the job, the stored flag must be false, although the range still
    // includes page 1.
    sheet->Page().OnSetActive(0);
    messages.Expect(kSaveQuestion, IDYES);  // The pages chosen above.
    EXPECT_TRUE(sheet->Ok());
    EXPECT_FALSE(driver.Block()->frontCover);
}

// Enter in the range applies the sheet while the range still has the focus: the cover that the host prints
// on is stored as the text that is stored rules it, not as the one that the page opened with.
TEST_F(PageSelectionControls, EnterInTheRangeStoresTheCoverThatItsTextRules) {
    // The two rows are opposites. In each, the typed range reverses the cover that the page opened
    // with, so a value kept from the opening would fail either way.
    const struct {
        const char* before;
        const wchar_t* typed;
        const char* stored;
        bool cover;
    } cases[] = {{"2-4", L"1-4", "1-4", true}, {"1-4", L"2-4", "2-4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SecurityPkgPluginData& chosen = SetChoice(L"Copy", 3);
        chosen.pageSelection = PageSelection::Specified;
        SetFieldText(chosen.pageRange, c.before);
        driver.Settings().HasCover().Set(true);
        driver.Settings().PrintsOnFrontCover().Set(true);
        Open();
        EXPECT_EQ(IsChecked(page, IDC_PAGE_FRONT_COVER), !c.cover);

        Type(page, IDC_PAGE_RANGE, c.typed);
        if (c.cover) Screenshot(L"specified_pages_on_a_printed_cover");
        // The focus never leaves the range before the sheet applies, so the page cannot rely on a
        // loss of focus to bring the cover up to date.
        Press(VK_RETURN);
        ASSERT_FALSE(sheet->IsOpen());
        EXPECT_STREQ(driver.Block()->pageRange, c.stored);
        EXPECT_EQ(driver.Block()->frontCover, c.cover);
    }
}

}  // namespace
