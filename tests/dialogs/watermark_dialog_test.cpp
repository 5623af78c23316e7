/*
 * Opens the watermark dialog on a stored record, works its controls as a user would, and checks
 * the record, the change notice to the host and the painted samples. Store prepares the record,
 * Edit leaves the dialog with OK and Inspect with Cancel, and TakeChangeNotice reads the notice
 * and clears it for the next step. The fixture's record is a reference to the entry's watermark,
 * so a test that compares bytes copies it before the dialog runs. StoredWatermark gives the form
 * that is kept, which can differ from the record where the host imposes overprint. Flags, files
 * and fakes have to be in place before the dialog opens.
 */
#include <iphlpapi.h>

#include <array>
#include <map>

#include "base/files.h"
#include "dialogs/preview_fixture.h"
#include "dialogs/watermark_dialog_fixture.h"
#include "host/driver_files.h"
#include "module/default_records.h"
#include "ui/help.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// Folds two states of a check box into one value. The Fixed ones are disabled: FixedOn is a box
// that is checked and that the user can't clear.
enum class Box { Off, On, FixedOff, FixedOn };

Box Overprint(HWND dialog) {
    const bool on = IsChecked(dialog, IDC_WMARK_OVERPRINT);
    if (IsEnabled(dialog, IDC_WMARK_OVERPRINT)) return on ? Box::On : Box::Off;
    return on ? Box::FixedOn : Box::FixedOff;
}

// The click opens a second modal dialog and does not return until that one is closed, so the click
// itself is what WithDialog runs, and the second callback works inside it. The same two choices
// are made each time; the button decides whether they count.
void Calibrate(HWND dialog, int button) {
    WithDialog([&] { Click(dialog, IDC_WMARK_CALIBRATE); },
               [&](HWND calibration) {
                   Choose(calibration, IDC_CALIBRATION_SHADING, L"Dark");
                   Choose(calibration, IDC_CALIBRATION_CONTRAST, L"2");
                   Click(calibration, button);
               });
}

// Expects a record whose footer and overprint are off, since a click toggles each of them. A test
// can run it again after a cancelled dialog, because the record is then as it was.
void ChangeEverything(HWND dialog) {
    Type(dialog, IDC_WMARK_NAME, L"Draft");
    Type(dialog, IDC_WMARK_LINE1_TEXT, L"Do not copy");
    Choose(dialog, IDC_WMARK_LINE2_KIND, L"Job name");
    Choose(dialog, IDC_WMARK_LINE3_KIND, L"User-defined");
    // Follows the choice of kind, because a line's text can be typed only while its kind is
    // User-defined.
    Type(dialog, IDC_WMARK_LINE3_TEXT, L"Legal");
    Choose(dialog, IDC_WMARK_FONT, L"Liberation Serif");
    Choose(dialog, IDC_WMARK_SIZE, L"48 pt");
    Choose(dialog, IDC_WMARK_STYLE, L"Bold + Italic");
    Choose(dialog, IDC_WMARK_ANGLE, L"45");
    Click(dialog, IDC_WMARK_FOOTER);
    Choose(dialog, IDC_WMARK_FOOTER_POSITION, L"Right");
    Choose(dialog, IDC_WMARK_PATTERN, L"Lattice");
    Choose(dialog, IDC_WMARK_COLOR, L"Magenta");
    Click(dialog, IDC_WMARK_OVERPRINT);
    Calibrate(dialog, IDOK);
}

TEST_F(WatermarkDialog, OkHandsBackEveryChoiceAndTheDialogShowsThemAgain) {
    Edit(ChangeEverything);
    EXPECT_STREQ(record.name, L"Draft");
    EXPECT_THAT(std::span(record.lineKinds, 3),
                ElementsAre(InfoItemKind::UserText, InfoItemKind::JobName, InfoItemKind::UserText));
    EXPECT_STREQ(record.lineTexts[0], L"Do not copy");
    // Nothing was typed here: the line takes the text that its kind shows.
    EXPECT_STREQ(record.lineTexts[1], L"Job name");
    EXPECT_STREQ(record.lineTexts[2], L"Legal");
    EXPECT_STREQ(record.face, "Liberation Serif");
    EXPECT_EQ(record.size, 48u);
    EXPECT_EQ(record.style, FontStyle::BoldItalic);
    EXPECT_EQ(record.angle, 45u);
    EXPECT_TRUE(record.footer);
    EXPECT_EQ(record.footerAlignment, Alignment::Right);
    EXPECT_EQ(record.pattern, Pattern::Lattice);
    EXPECT_EQ(record.color.value, COLORREF{0xFF00FF});
    EXPECT_EQ(record.color.nameId, 1877u);
    // The two fields are separate: overprint is what applies to the print, and chosenOverprint is
    // the user's own wish. They part when a pattern or the host imposes overprint, and agree here
    // because the user checked a free box.
    EXPECT_TRUE(record.overprint && record.chosenOverprint);
    EXPECT_EQ(record.shading, Shading::Dark);
    // The list counts from 1 and the record from 0, so the item "2" is stored as 1. The dialog
    // opened below has to turn it back into 2.
    EXPECT_EQ(record.contrast, 1u);

    // A second dialog on the same entry proves the way back from record to controls. It is
    // cancelled, so it can't alter what was just checked.
    Inspect([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Edit Security Watermark");
        const std::pair<int, const wchar_t*> kSelections[] = {{IDC_WMARK_LINE2_KIND, L"Job name"},
                                                              {IDC_WMARK_FONT, L"Liberation Serif"},
                                                              {IDC_WMARK_SIZE, L"48 pt"},
                                                              {IDC_WMARK_STYLE, L"Bold + Italic"},
                                                              {IDC_WMARK_ANGLE, L"45"},
                                                              {IDC_WMARK_FOOTER_POSITION, L"Right"},
                                                              {IDC_WMARK_PATTERN, L"Lattice"},
                                                              {IDC_WMARK_COLOR, L"Magenta"}};
        for (const auto& [combo, item] : kSelections) EXPECT_EQ(TextOf(dialog, combo), item);
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE3_TEXT), L"Legal");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_SHADING_VALUE), L"Dark");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_CONTRAST_VALUE), L"2");
        EXPECT_TRUE(IsChecked(dialog, IDC_WMARK_FOOTER));
        EXPECT_EQ(Overprint(dialog), Box::On);
        SaveScreenshot(standin::Picture::Of(dialog), L"watermark");
    });
}

TEST_F(WatermarkDialog, CancelAndTheCloseBoxLeaveTheEntryAlone) {
    // A copy, since record follows the entry and would otherwise be compared with itself.
    const SecurityWatermarkRecord before = record;
    // Pairs each way out with another mode, so the two runs cover both modes and both messages.
    for (const auto& way : {std::pair(Mode::Edit, WM_COMMAND), std::pair(Mode::Add, WM_CLOSE)}) {
        const auto changeAndLeave = [&](HWND dialog) {
            ChangeEverything(dialog);
            SendMessageW(dialog, way.second, IDCANCEL, 0);
        };
        EXPECT_FALSE(Run(changeAndLeave, way.first));
        // Comparing all bytes also covers the fields that ChangeEverything does not touch.
        EXPECT_TRUE(std::ranges::equal(BytesOf(record), BytesOf(before)));
        EXPECT_FALSE(TakeChangeNotice());
    }
}

TEST_F(WatermarkDialog, AddingStartsFromTheDefaultsEvenBesideABuiltInEntry) {
    // A built-in entry keeps its name and lines closed. Adding must not inherit that, so the new
    // entry has to accept a name and end up without the mark.
    Store([&](auto& r) { r.predefined = true; });
    Edit(
        [](HWND dialog) {
            EXPECT_EQ(TextOf(dialog), L"Add Security Watermark");
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_WMARK_NAME));
            SaveScreenshot(standin::Picture::Of(dialog), L"watermark-add");
            // Types 45 characters, of which the edit keeps 39; the record must then hold the same
            // 39.
            Type(dialog, IDC_WMARK_NAME, std::wstring(45, L'n'));
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_NAME).size(), 39u);
        },
        Mode::Add);
    EXPECT_EQ(record.name, std::wstring(39, L'n'));
    // The default text of the first line, and not the "Secret" that the fixture stored.
    EXPECT_STREQ(record.lineTexts[0], L"Undefined");
    EXPECT_FALSE(record.predefined);
}

TEST_F(WatermarkDialog, ADialogThatCannotBeCreatedIsNotAccepted) {
    // An owner from the test program's own module instead of the fixture's window. DoModal reports
    // this as not accepted, just as it does a cancel, and the entry keeps its name.
    const UniqueWindow stranger = MakeOwnerWindow(GetModuleHandleW(nullptr));
    EXPECT_FALSE(
        CSecurityWmarkPropertiesDlg(host, stranger.Get(), Mode::Add, driver.Settings(), entry).DoModal());
    EXPECT_STREQ(record.name, L"Board papers");
}

TEST_F(WatermarkDialog, TheHostHearsOnlyOfChanges) {
    // The steps run in this order on one entry that is not reset in between. A step that is to
    // count as a change therefore has to choose something other than what the earlier ones left.
    // Overprint alone is toggled and still raises no notice, and a cancelled calibration raises
    // none though values were chosen in it.
    const struct {
        const char* what;
        bool isChange;
        void (*use)(HWND);
    } kCases[] = {
        {"nothing", false, [](HWND) {}},
        {"same pattern", false, [](HWND dialog) { Choose(dialog, IDC_WMARK_PATTERN, L"Gear"); }},
        {"same radio", false, [](HWND dialog) { Click(dialog, IDC_WMARK_STANDARD_PATTERN); }},
        {"same colour", false, [](HWND dialog) { Choose(dialog, IDC_WMARK_COLOR, L"Black"); }},
        {"overprint", false, [](HWND dialog) { Click(dialog, IDC_WMARK_OVERPRINT); }},
        {"cancelled calibration", false, [](HWND dialog) { Calibrate(dialog, IDCANCEL); }},
        {"calibration", true, [](HWND dialog) { Calibrate(dialog, IDOK); }},
        {"name", true, [](HWND dialog) { Type(dialog, IDC_WMARK_NAME, L"Other"); }},
        {"footer", true, [](HWND dialog) { Click(dialog, IDC_WMARK_FOOTER); }},
        {"size", true, [](HWND dialog) { Choose(dialog, IDC_WMARK_SIZE, L"36 pt"); }},
        {"guard", true, [](HWND dialog) { Click(dialog, IDC_WMARK_GUARD_PATTERN); }},
    };
    for (const auto& step : kCases) {
        Edit(step.use);
        // Reading the notice also deletes it, so one step's change can't be taken for the next
        // one's.
        EXPECT_EQ(TakeChangeNotice(), step.isChange) << step.what;
    }
}

TEST_F(WatermarkDialog, ABlankNameIsRefusedBeforeBlankLines) {
    Edit([&](HWND dialog) {
        // Both the line and the name are made invalid, to show which is reported first. Three
        // spaces count as blank, just like an empty text.
        Type(dialog, IDC_WMARK_LINE1_TEXT, L"");
        Type(dialog, IDC_WMARK_NAME, L"   ");
        ExpectRefusal(dialog, L"requires you to type a name");
        EXPECT_EQ(messages.shown.at(0).caption, L"Security Watermark");
        EXPECT_EQ(messages.shown.at(0).flags, UINT{MB_ICONEXCLAMATION});
        EXPECT_EQ(messages.shown.at(0).owner, dialog);
        // Checked while the dialog is still open: a refused OK must not have written anything to
        // the record.
        EXPECT_STREQ(record.name, L"Board papers");

        // Edit presses OK once more after this callback, so both texts have to be valid by then or
        // the dialog would not be accepted.
        Type(dialog, IDC_WMARK_NAME, L"Named");
        Type(dialog, IDC_WMARK_LINE1_TEXT, L"Filled");
    });
    EXPECT_STREQ(record.name, L"Named");
}

TEST_F(WatermarkDialog, LinesWithNothingToPrintAreRefused) {
    std::vector<BYTE> keys;
    // Collects the keys instead of letting them reach the system, where they would go to whatever
    // window has the focus.
    const auto keyboard = FAKE(keybd_event, [&](BYTE key, BYTE, DWORD, ULONG_PTR) { keys.push_back(key); });
    Inspect([&](HWND dialog) {
        // The other two lines print nothing either, so no line is left with a kind.
        Choose(dialog, IDC_WMARK_LINE1_KIND, L"[None]");
        ExpectRefusal(dialog, L"You must select at least one option");

        Choose(dialog, IDC_WMARK_LINE2_KIND, L"User-defined");
        Choose(dialog, IDC_WMARK_LINE3_KIND, L"User-defined");
        Type(dialog, IDC_WMARK_LINE3_TEXT, L"  ");
        ExpectRefusal(dialog, L"Please type valid security watermark text.");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_WMARK_LINE2_TEXT));

        for (const int id : {IDC_WMARK_NAME, IDOK, IDC_WMARK_NAME}) FocusControl(dialog, id);
        // The list covers the whole run up to here, including both refusals and the three moves of
        // the focus, so there is one press of Tab in all.
        EXPECT_THAT(keys, ElementsAre(VK_TAB, VK_TAB)) << "one key, down and up";
    });
}

TEST_F(WatermarkDialog, OnlyTheUsersOwnLineCanBeTyped) {
    Inspect([](HWND dialog) {
        // Choosing the kind that is already set must not clear the text.
        Choose(dialog, IDC_WMARK_LINE1_KIND, L"User-defined");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE1_TEXT), L"Secret");

        Choose(dialog, IDC_WMARK_LINE1_KIND, L"Computer name");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE1_TEXT), CSPKGSettings::GetComputerName(false));
        EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_LINE1_TEXT));

        // Coming back from another kind starts with an empty edit. "Secret" was replaced by the
        // computer's name and does not return, and the focus moves to where the user has to type.
        Choose(dialog, IDC_WMARK_LINE1_KIND, L"User-defined");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE1_TEXT), L"");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_WMARK_LINE1_TEXT));
    });
}

// Standard, clicked again, changes nothing either.
TEST_F(WatermarkDialog, ValuesThatAreNotOfferedStayStored) {
    for (const Pattern pattern : {Pattern::Solid, Pattern::Custom}) {
        Store([&](auto& r) {
            // Each value is one that its control has no item for. The controls have to show
            // something else or nothing, and OK must not take that for a choice of the user's.
            r.pattern = pattern;
            r.size = 40;
            r.contrast = 9;
            SetFieldText(r.face, "No Such Face");
            r.overprint = false;
            r.chosenOverprint = true;
        });
        const SecurityWatermarkRecord before = record;
        Edit([](HWND dialog) {
            // Twenty patterns, with neither the solid fill nor the custom tile among them. Both
            // stored patterns therefore appear as Gear.
            EXPECT_EQ(ItemsOf(dialog, IDC_WMARK_PATTERN).size(), 20u);
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_PATTERN), L"Gear");
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_SIZE), L"");
            // An unknown face shows the first font in the list, while an unknown size or contrast
            // shows an empty text. In each case the record keeps its own value.
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_FONT), ItemsOf(dialog, IDC_WMARK_FONT).at(0));
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_CONTRAST_VALUE), L"");
            Click(dialog, IDC_WMARK_STANDARD_PATTERN);
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_PATTERN), L"Gear");
            // The box follows overprint, which is off, and not chosenOverprint, which is on. The
            // two are stored in disagreement to tell them apart.
            EXPECT_EQ(Overprint(dialog), Box::Off);
        });
        EXPECT_TRUE(std::ranges::equal(BytesOf(record), BytesOf(before)));
        EXPECT_FALSE(TakeChangeNotice());
    }
}

// A job prints a pattern that it does not know as a solid fill, which the list shows where it offers one,
// and the preview shows in any case.
TEST_F(WatermarkDialog, ThePreviewShowsAPatternOfALaterVersionAsTheSolidFillThatPrints) {
    const auto open = [&](Pattern pattern) {
        Store([&](auto& r) { r.pattern = pattern; });
        // Filled inside the callback, because the control can be pictured only while the dialog is
        // open.
        std::optional<standin::Picture> preview;
        std::wstring listed;
        Inspect([&](HWND dialog) {
            // The 3 leaves out the frame along the edges, which the preview does not paint anew.
            // It would otherwise show up as a difference between pictures.
            preview.emplace(OnScreen(dialog, IDC_WMARK_PREVIEW, 3));
            listed = TextOf(dialog, IDC_WMARK_PATTERN);
        });
        return std::pair(std::move(*preview), listed);
    };
    // With this setting on, the list offers the solid fill, so the unknown pattern can appear
    // there by name. It is switched off further down, where the preview has to manage without the
    // list's help.
    driver.shared.SetDword("Qz_SWMSolid", 1);
    const standin::Picture solid = open(Pattern::Solid).first;
    // Guards the comparisons below: if previews looked alike whatever the pattern, they would pass
    // without proving anything.
    EXPECT_FALSE(LookAlike(open(Pattern::Wave).first, solid));
    // Braces make a pattern with a number that the list does not know.
    const auto [unknown, listed] = open(Pattern{30});
    EXPECT_EQ(listed, L"Solid");
    EXPECT_TRUE(LookAlike(unknown, solid));

    driver.shared.SetDword("Qz_SWMSolid", 0);
    EXPECT_TRUE(LookAlike(open(Pattern{30}).first, solid)) << "where the list offers no solid fill";
}

TEST_F(WatermarkDialog, TheGuardPatternBorrowsOverprintAndGivesItBack) {
    Store([&](auto& r) { r.pattern = Pattern::Leaf; });
    Edit([](HWND dialog) {
        Click(dialog, IDC_WMARK_GUARD_PATTERN);
        EXPECT_EQ(Overprint(dialog), Box::FixedOn);
        EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_PATTERN));
        // Pictures the disabled list before and after a forced redraw. Equal pictures mean that
        // the click had already brought the box up to date; a stale one would change only now.
        const standin::Picture clicked = OnScreen(dialog, IDC_WMARK_PATTERN);
        RedrawWindow(GetDlgItem(dialog, IDC_WMARK_PATTERN), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(LookAlike(clicked, OnScreen(dialog, IDC_WMARK_PATTERN))) << "the box is up to date";
    });
    EXPECT_EQ(record.pattern, Pattern::Guard);
    // The guard pattern stores overprint as on, unlike the custom tile, which shows a checked box
    // and stores it as off.
    EXPECT_TRUE(record.overprint);

    Edit([](HWND dialog) {
        const auto itemsAreAlike = [&] {
            // Compares two items that stand for different patterns. They are drawn alike while the
            // guard pattern closes the list, and differ as soon as it is open again.
            return LookAlike(DrawnItem(dialog, IDC_WMARK_PATTERN, 0),
                             DrawnItem(dialog, IDC_WMARK_PATTERN, 5));
        };
        EXPECT_TRUE(IsChecked(dialog, IDC_WMARK_GUARD_PATTERN));
        EXPECT_EQ(Overprint(dialog), Box::FixedOn);
        EXPECT_TRUE(itemsAreAlike());
        SaveScreenshot(standin::Picture::Of(dialog), L"watermark-guard");

        Click(dialog, IDC_WMARK_STANDARD_PATTERN);
        // The record holds one pattern, and the guard pattern replaced Leaf when it was stored.
        // Going back to the standard ones therefore starts at Gear.
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_PATTERN), L"Gear");
        // Overprint came with the guard pattern and leaves with it, because the user had not
        // chosen it.
        EXPECT_EQ(Overprint(dialog), Box::Off);
        EXPECT_FALSE(itemsAreAlike());
    });
    EXPECT_EQ(record.pattern, Pattern::Gear);
    EXPECT_FALSE(record.overprint);

    // Overprint that was the user's own stays on, and the box is the user's again.
    Store([&](auto& r) {
        r.pattern = Pattern::Guard;
        r.overprint = r.chosenOverprint = true;
    });
    Edit([](HWND dialog) {
        Click(dialog, IDC_WMARK_STANDARD_PATTERN);
        // The counterpart of the case above: chosenOverprint was on, so the box stays checked and
        // merely becomes free again.
        EXPECT_EQ(Overprint(dialog), Box::On);
    });
    EXPECT_EQ(record.pattern, Pattern::Gear);
    EXPECT_TRUE(record.overprint && record.chosenOverprint);
}

TEST_F(WatermarkDialog, TheCustomTileChecksOverprintOnlyWhileItIsChosen) {
    // Written before the dialog opens, so that the list can offer Custom.
    folder.Write(kCustomTileFile, AsBytes("tile"));
    Edit([](HWND dialog) {
        Choose(dialog, IDC_WMARK_PATTERN, L"Custom");
        EXPECT_EQ(Overprint(dialog), Box::FixedOn);
        Choose(dialog, IDC_WMARK_PATTERN, L"Wave");
        EXPECT_EQ(Overprint(dialog), Box::Off);
        // Ends on the custom tile, so OK stores the state in which the box is checked and fixed.
        Choose(dialog, IDC_WMARK_PATTERN, L"Custom");
    });
    EXPECT_EQ(record.pattern, Pattern::Custom);
    // The box only showed overprint as on. The record keeps it off, since the tile does not turn
    // it on for the print.
    EXPECT_FALSE(record.overprint);
}

TEST_F(WatermarkDialog, TheHostCanImposeOverprint) {
    // Two flags with the same effect, each tried alone. The one in use is cleared at the end of
    // its turn, so the second is not tested with the first still on.
    for (const HostFlag flag : {driver.Device().ForcesOverprint(), driver.UI().RendersPageImage()}) {
        flag.Set(true);
        Store([&](auto& r) { r.overprint = r.chosenOverprint = false; });
        Edit([](HWND dialog) {
            EXPECT_EQ(Overprint(dialog), Box::FixedOn);
            // Leaving the guard pattern gives overprint back in other tests. Here the host still
            // demands it, so the box must stay fixed.
            Click(dialog, IDC_WMARK_GUARD_PATTERN);
            Click(dialog, IDC_WMARK_STANDARD_PATTERN);
            EXPECT_EQ(Overprint(dialog), Box::FixedOn);
        });
        // The live record prints with overprint while the user's own choice stays off, so the wish
        // survives once the host no longer insists.
        EXPECT_TRUE(record.overprint);
        EXPECT_FALSE(record.chosenOverprint);

        // A new entry has no stored form to keep: what the host imposes is its own.
        Edit([](HWND) {}, Mode::Add);
        const SecurityWatermarkRecord stored = entry.StoredWatermark();
        EXPECT_TRUE(stored.overprint && stored.chosenOverprint);
        flag.Set(false);
    }
}

// The Text radio gives the user's own overprint back, as far as the pattern and the host leave it to the
// user. Both templates hide the radio, so its command is sent in its place.
TEST_F(WatermarkDialog, TheTextTypeTakesBackTheChosenOverprint) {
    folder.Write(kCustomTileFile, AsBytes("tile"));
    const HostFlag forced = driver.Device().ForcesOverprint(), required = driver.UI().RendersPageImage();
    // One row describes a stored record, what is done to it, and what must come out. The box is
    // what shows after the radio's command, printed is the overprint stored by OK, and chosen is
    // both the stored wish and the expected one, as the radio must not change it.
    struct Case {
        const char* name;
        Pattern pattern;
        bool overprint, chosen;
        const wchar_t* picked;  // in the pattern list before the radio
        const HostFlag* imposed;
        Box box;
        bool printed;
    };
    // In the first row overprint is on but the wish is off, so the radio unchecks the box and OK
    // stores off. For "custom tile picked" the wish is on, yet the tile fixes the box and OK
    // stores off. The guard row has the wish off and stores on, because that pattern brings
    // overprint with it.
    const Case kCases[] = {
        {"chosen off", Pattern::Leaf, true, false, nullptr, nullptr, Box::Off, false},
        {"chosen on", Pattern::Leaf, false, true, nullptr, nullptr, Box::On, true},
        {"custom tile picked", Pattern::Leaf, false, true, L"Custom", nullptr, Box::FixedOn, false},
        {"custom tile stored", Pattern::Custom, true, false, nullptr, nullptr, Box::FixedOn, false},
        {"guard", Pattern::Guard, true, false, nullptr, nullptr, Box::FixedOn, true},
        {"device forces", Pattern::Leaf, false, false, nullptr, &forced, Box::FixedOn, true},
        {"host requires", Pattern::Leaf, false, false, nullptr, &required, Box::FixedOn, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Store([&](auto& r) {
            r.pattern = c.pattern;
            r.overprint = c.overprint;
            r.chosenOverprint = c.chosen;
        });
        // Set after the record is stored and before the dialog opens, and cleared right after it
        // closes, so the next row starts without it.
        if (c.imposed) c.imposed->Set(true);
        Edit([&](HWND dialog) {
            if (c.picked) Choose(dialog, IDC_WMARK_PATTERN, c.picked);
            SendMessageW(dialog, WM_COMMAND, IDC_WMARK_TYPE_TEXT, 0);
            EXPECT_EQ(Overprint(dialog), c.box);
        });
        if (c.imposed) c.imposed->Set(false);
        EXPECT_EQ(record.type, WatermarkType::Text);
        // The braces turn the expected bool into the byte type that the record uses.
        EXPECT_EQ(record.overprint, uint8_t{c.printed});
        EXPECT_EQ(record.chosenOverprint, uint8_t{c.chosen});
    }
}

// The preview is painted anew inside its frame: the 3 pixels along the control's edges keep what they showed.
TEST_F(WatermarkDialog, ANewColourRepaintsThePreviewAndThePattern) {
    Inspect([](HWND dialog) {
        // ColorsOf returns a map, and its operator[] answers 0 for a colour that does not occur,
        // so a missing colour needs no lookup of its own.
        EXPECT_GT(ColorsOf(OnScreen(dialog, IDC_WMARK_PREVIEW))[PreviewTintsOf(kBlack).ink], 0);
        Choose(dialog, IDC_WMARK_COLOR, L"Cyan");
        const standin::Picture preview = OnScreen(dialog, IDC_WMARK_PREVIEW, 3);
        EXPECT_GT(ColorsOf(preview)[PreviewTintsOf(kCyan).ink], 0);
        // Not one pixel of the old ink or fill may remain inside the frame, or the new picture was
        // painted over the old one without clearing it.
        EXPECT_EQ(ColorsOf(preview)[PreviewTintsOf(kBlack).ink], 0);
        EXPECT_EQ(ColorsOf(preview)[PreviewTintsOf(kBlack).fill], 0);
        // Taken without the margin of 3, the picture still has the old fill. This proves that the
        // frame was left alone, which the check above can't see.
        EXPECT_GT(ColorsOf(OnScreen(dialog, IDC_WMARK_PREVIEW))[PreviewTintsOf(kBlack).fill], 0) << "edges";
        // A COLORREF keeps red in its lowest byte, so 0xFFFF00 is full blue and green without red:
        // cyan.
        EXPECT_GT(ColorsOf(OnScreen(dialog, IDC_WMARK_PATTERN))[COLORREF{0xFFFF00}], 0);
        // The items of the colour list keep their own colours whichever is chosen: the one at
        // index 2 is still magenta.
        EXPECT_GT(ColorsOf(DrawnItem(dialog, IDC_WMARK_COLOR, 2))[kMagenta.value], 0);
    });
}

TEST_F(WatermarkDialog, TheColourLockLeavesBlackAndMakesTheJobMonochrome) {
    // Stores a colour that the lock will not allow, so Black in the dialog can't simply be the
    // stored value.
    Store([&](auto& r) { r.color = MakeRecordColor(kCyan, L"Cyan"); });
    driver.UI().ColorLock().Set(true);
    Inspect([](HWND dialog) {
        EXPECT_THAT(ItemsOf(dialog, IDC_WMARK_COLOR), ElementsAre(L"Black"));
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_COLOR), L"Black");
        EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_COLOR) || IsEnabled(dialog, IDC_WMARK_COLOR_LABEL));
        // The samples in the pattern list must not use the stored cyan either.
        EXPECT_EQ(ColorsOf(DrawnItem(dialog, IDC_WMARK_PATTERN, 0))[kCyan.value], 0);
    });
    // Holds although Inspect cancelled the dialog: opening it under the lock is enough to change
    // the job's settings.
    EXPECT_EQ(driver.Settings().Color(), ColorMode::Monochrome);
}

TEST_F(WatermarkDialog, BuiltInEntriesKeepTheirNameAndLines) {
    const auto strings = CResourceHandler::For(driver);
    const auto builtIn = MakeDefaultWatermarks(driver, strings.get());
    // Puts a record in place, presses OK without a change, and returns which of seven controls
    // were open. They are collected in the order of the loop, which the expected lists below have
    // to follow.
    const auto enabled = [&](const SecurityWatermarkRecord& watermark) {
        entry.Keep(watermark);
        std::vector<int> ids;
        Edit([&](HWND dialog) {
            for (const int id : {IDC_WMARK_NAME, IDC_WMARK_LINE1_KIND, IDC_WMARK_LINE1_TEXT, IDC_WMARK_FONT,
                                 IDC_WMARK_FOOTER, IDC_WMARK_PATTERN, IDC_WMARK_OVERPRINT}) {
                if (IsEnabled(dialog, id)) ids.push_back(id);
            }
        });
        // Closed or not, no control may alter the record when the user changes nothing.
        EXPECT_TRUE(std::ranges::equal(BytesOf(record), BytesOf(watermark)));
        return ids;
    };
    // The first built-in entry leaves its look open but not its name or lines, and the last one
    // leaves the pattern alone. An image entry of the user's own differs from that in its name,
    // which can be typed.
    EXPECT_THAT(enabled(builtIn.front()),
                ElementsAre(IDC_WMARK_FONT, IDC_WMARK_FOOTER, IDC_WMARK_PATTERN, IDC_WMARK_OVERPRINT));
    EXPECT_THAT(enabled(builtIn.back()), ElementsAre(IDC_WMARK_PATTERN));
    EXPECT_THAT(enabled(MakeImageWatermark(driver, strings.get(), {L"Logo", L""})),
                ElementsAre(IDC_WMARK_NAME, IDC_WMARK_PATTERN));
}

TEST_F(WatermarkDialog, AnAnsiHostGetsEightBitWindowsAndMessages) {
    driver.BecomeAnsi();
    // The umlaut exists in the dialog's code page, so the text survives the way into an eight-bit
    // edit and back. The next test takes characters that do not.
    Store([&](auto& r) { SetFieldText(r.lineTexts[0], L"Geschäftlich"); });
    Edit([&](HWND dialog) {
        // Differs from the password dialog, whose window stays Unicode on such a host.
        EXPECT_FALSE(IsWindowUnicode(dialog));
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE1_TEXT), L"Geschäftlich");
        Type(dialog, IDC_WMARK_NAME, L"");
        ExpectRefusal(dialog, L"type a name");
        Type(dialog, IDC_WMARK_NAME, L"Entwürfe");
    });
    // The message box has to be the eight-bit one as well, not just the window.
    EXPECT_TRUE(messages.shown.at(0).ansi);
    EXPECT_STREQ(record.name, L"Entwürfe");
    EXPECT_STREQ(record.lineTexts[0], L"Geschäftlich");
}

TEST_F(WatermarkDialog, AnAnsiHostKeepsTheTextsThatItsCodePageCannotShow) {
    driver.BecomeAnsi();
    Store([&](auto& r) {
        // The edits can't show these characters. An OK that took the edits as they read would
        // store substitutes for them and tell the host of a change.
        SetFieldText(r.name, L"Entwurf \u20AC");
        SetFieldText(r.lineTexts[0], L"\u6A5F\u5BC6");
    });
    const SecurityWatermarkRecord before = record;
    Edit([](HWND) {});
    EXPECT_THAT(BytesOf(record), ElementsAreArray(BytesOf(before)));
    EXPECT_FALSE(TakeChangeNotice());

    // What the user types is taken as ever, and only that.
    Edit([](HWND dialog) { Type(dialog, IDC_WMARK_NAME, L"Entwurf 2"); });
    // The typed name replaces the old one while the line, which was not touched, keeps its two
    // characters. Each text is thus judged by itself, and a change in one does not make the dialog
    // read the others.
    EXPECT_STREQ(record.name, L"Entwurf 2");
    EXPECT_STREQ(record.lineTexts[0], L"\u6A5F\u5BC6");
    EXPECT_TRUE(TakeChangeNotice());
}

// OK without a change hands back the entry as it was stored, and a line of this machine's name with the
// name of this machine. What the host imposes, and the empty text of a line of no kind, are only shown.
TEST_F(WatermarkDialog, OkWithoutAChangeKeepsWhatTheHostImposes) {
    driver.UI().RendersPageImage().Set(true);
    Store([&](auto& r) {
        r.overprint = r.chosenOverprint = 0;
        r.lineKinds[1] = InfoItemKind::ComputerName;
        SetFieldText(r.lineTexts[1], L"ELSEWHERE");
        SetFieldText(r.lineTexts[2], L"Unprinted");
    });
    SecurityWatermarkRecord expected = record;
    // The one difference that OK may make: "ELSEWHERE" gives way to this machine's name. All the
    // other bytes have to match the record from before.
    SetFieldText(expected.lineTexts[1], CSPKGSettings::GetComputerName(false));

    Edit([](HWND dialog) {
        EXPECT_TRUE(IsChecked(dialog, IDC_WMARK_OVERPRINT));
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE2_TEXT), CSPKGSettings::GetComputerName(false));
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE3_TEXT), L"");
    });
    // The live record follows the host and has overprint on, while the stored form compared below
    // keeps the 0.
    EXPECT_EQ(record.overprint, 1);
    const SecurityWatermarkRecord stored = entry.StoredWatermark();
    EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(expected)));
    // The replaced machine name does not count as a change, since the user did nothing.
    EXPECT_FALSE(TakeChangeNotice());
}

// Each kind of line that has a value of its own shows it from the start, and OK hands it back as the line's
// text, on a wide host and on an ANSI one, which asks Windows in its own form.
TEST_F(WatermarkDialog, ALineShowsTheValueOfItsKindFromTheStart) {
    // Every text is ASCII, and a call copies it with its terminator.
    const auto give = [](std::string_view text, auto* out) {
        std::copy(text.begin(), text.end(), out)[0] = 0;
        return static_cast<int>(text.size()) + 1;
    };
    // The wide and the eight-bit fakes answer in different case, and the locale ones with
    // different patterns, so the text shows which form of the call was used.
    const auto computer =
        FAKE(GetComputerNameW, [&](wchar_t* name, DWORD*) { return give("PRESSROOM", name); });
    const auto computerA =
        FAKE(GetComputerNameA, [&](char* name, DWORD*) { return give("pressroom", name); });
    const auto user = FAKE(GetUserNameW, [&](wchar_t* name, DWORD*) { return give("jane.doe", name); });
    const auto userA = FAKE(GetUserNameA, [&](char* name, DWORD*) { return give("JANE.DOE", name); });
    // Each kind other than the short date gets the time pattern. The patterns have no quoted
    // parts, and the dialog is to show them as they are, not a formatted date.
    const auto pattern = [](LCTYPE kind) { return kind == LOCALE_SSHORTDATE ? "dd.MM.yyyy" : "HH:mm:ss"; };
    const auto patternA = [](LCTYPE kind) { return kind == LOCALE_SSHORTDATE ? "d/M/yy" : "h:mm tt"; };
    const auto locale =
        FAKE(GetLocaleInfoW, [&](LCID, LCTYPE kind, wchar_t* out, int) { return give(pattern(kind), out); });
    const auto localeA =
        FAKE(GetLocaleInfoA, [&](LCID, LCTYPE kind, char* out, int) { return give(patternA(kind), out); });
    // One network card, and no table of addresses.
    const auto adapters = FAKE(GetAdaptersInfo, [](IP_ADAPTER_INFO* out, ULONG*) -> ULONG {
        *out = {.AddressLength = 6,
                .Address = {0x00, 0x0A, 0xFF, 0x10, 0x02, 0xC3},
                .Type = MIB_IF_TYPE_ETHERNET};
        SetFieldText(out->Description, "Ethernet card");
        SetFieldText(out->IpAddressList.IpAddress.String, "10.0.0.5");
        return NO_ERROR;
    });
    // Neither table has data, so the address has to come from the card's own record.
    const auto addresses = FAKE(GetIpAddrTable, [](auto...) -> DWORD { return ERROR_NO_DATA; });
    const auto interfaces = FAKE(GetIfTable, [](auto...) -> DWORD { return ERROR_NO_DATA; });

    const struct {
        InfoItemKind kind;
        const wchar_t *wide, *ansi;
    } kinds[] = {{InfoItemKind::ComputerName, L"PRESSROOM", L"pressroom"},
                 {InfoItemKind::MacAddress, L"00-0A-FF-10-02-C3", L"00-0A-FF-10-02-C3"},
                 {InfoItemKind::DateAndTime, L"dd.MM.yyyy HH:mm:ss", L"d/M/yy h:mm tt"},
                 {InfoItemKind::UserName, L"jane.doe", L"JANE.DOE"},
                 {InfoItemKind::JobName, L"Job name", L"Job name"},
                 {InfoItemKind::Date, L"dd.MM.yyyy", L"d/M/yy"},
                 {InfoItemKind::IpAddress, L"10.0.0.5", L"10.0.0.5"},
                 {InfoItemKind::JobId, L"Job ID", L"Job ID"},
                 {InfoItemKind::Time, L"HH:mm:ss", L"h:mm tt"}};
    // The wide host comes first, because the driver is turned into an ANSI one midway and stays
    // so.
    for (const bool ansi : {false, true}) {
        if (ansi) driver.BecomeAnsi();
        for (const auto& one : kinds) {
            const InfoItemKind kind = one.kind;
            const std::wstring value = ansi ? one.ansi : one.wide;
            SecurityWatermarkRecord stored = entry.Watermark();
            stored.lineKinds[1] = kind;
            // A text that no kind produces, so a line that merely kept its stored text can't pass.
            SetFieldText(stored.lineTexts[1], L"Stale");
            entry.Keep(stored);
            Edit([&](HWND dialog) {
                EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE2_TEXT), value) << ansi;
                EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_LINE2_TEXT)) << value;
            });
            // Asks for the stored form, to show that the value reached the entry and not just the
            // edit.
            EXPECT_EQ(std::wstring(FieldText(entry.StoredWatermark().lineTexts[1])), value) << ansi;
        }
    }
}

// The hidden path edit holds only what the code page can show of the path, and that is no change.
TEST_F(WatermarkDialog, AnAnsiHostKeepsAnImagePathThatItsCodePageCannotShow) {
    driver.BecomeAnsi();
    // Takes a readable image from the test folder, so that the path's characters are all that sets
    // this file apart.
    const Bytes image = ReadWholeFile(folder.Directory() + L"confidential.qie", 1 << 24).value();
    // The system's code page holds the sign, which the editor is given; the dialog's does not.
    const std::wstring path = folder.Write(L"Entwurf \u20AC.qie", image);
    Store([&](auto& r) {
        r.type = WatermarkType::Image;
        SetFieldText(r.imagePath, path);
    });
    // A built-in image entry and one of the user's own both have to keep the path. The order
    // leaves the entry as the user's own at the end.
    for (const uint8_t predefined : {1, 0}) {
        Store([&](auto& r) { r.predefined = predefined; });
        const bool accepted = Run([&](HWND dialog) {
            Click(dialog, IDOK);
            // A refused OK leaves the dialog open, and the modal call would then not return.
            // Cancelling ends it with false, so the test fails with a message instead of hanging.
            if (!messages.shown.empty()) Click(dialog, IDCANCEL);  // Refused, it leaves only Cancel.
        });
        EXPECT_TRUE(accepted) << int{predefined};
        EXPECT_EQ(record.imagePath, path);
    }
}

TEST_F(WatermarkDialog, TheCalibrationControlsHaveTheirOwnHelp) {
    Inspect([](HWND dialog) {
        // The button and the value belong to calibration and lead to its topic, while the font
        // list stands for the rest of the dialog. The expected topics follow this order.
        for (const int id : {IDC_WMARK_CALIBRATE, IDC_WMARK_CONTRAST_VALUE, IDC_WMARK_FONT}) {
            HELPINFO request{.cbSize = sizeof request, .iCtrlId = id};
            SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
        }
    });
    EXPECT_THAT(driver.helpShown, ElementsAre(EndsWith(kCalibrationTopic), EndsWith(kCalibrationTopic),
                                              EndsWith(kWatermarkTopic)));
}

TEST_F(WatermarkDialog, ArabicIsMirrored) {
    UseLanguage(0x0401);
    Inspect([&](HWND dialog) {
        // Here the preview lies wholly to the right of the font list.
        EXPECT_GT(GetControlRect(dialog, IDC_WMARK_PREVIEW).left,
                  GetControlRect(dialog, IDC_WMARK_FONT).right);
        SaveScreenshot(standin::Picture::Of(dialog), L"watermark-rtl");
        Type(dialog, IDC_WMARK_NAME, L"");
        ExpectRefusal(dialog, L"");
    });
    // The same icon as in the unmirrored dialog, with right alignment and right-to-left reading
    // added to the box.
    EXPECT_EQ(messages.shown.at(0).flags, UINT{MB_ICONEXCLAMATION | MB_RIGHT | MB_RTLREADING});
}

TEST_F(WatermarkDialog, BothTwinsHaveTheTemplatesOwnStyles) {
    // Marks a control that one of the twins does not have. It can't be mistaken for a real entry,
    // as no style in the table is 0.
    constexpr LONG kAbsent = 0;
    // The first value of each pair is for the plain template and the second for the mirrored one.
    // Most controls have the same style in both; the font list and the two calibration values
    // differ.
    const std::map<int, std::pair<LONG, LONG>> styles = {
        {IDC_WMARK_NAME_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_NAME, {0x50810080, 0x50810080}},
        {IDC_WMARK_PREVIEW, {0x50000007, 0x50000007}},
        {IDC_WMARK_TEXT_RULE, {0x50001007, kAbsent}},
        {IDC_WMARK_TYPE_TEXT, {0x50010009, kAbsent}},
        {IDC_WMARK_LINE1_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_LINE1_KIND, {0x50210003, 0x50210003}},
        {IDC_WMARK_LINE1_TEXT, {0x50810080, 0x50810080}},
        {IDC_WMARK_LINE2_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_LINE2_KIND, {0x50210003, 0x50210003}},
        {IDC_WMARK_LINE2_TEXT, {0x50810080, 0x50810080}},
        {IDC_WMARK_LINE3_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_LINE3_KIND, {0x50210003, 0x50210003}},
        {IDC_WMARK_LINE3_TEXT, {0x50810080, 0x50810080}},
        {IDC_WMARK_FONT_LABEL, {0x50000000, 0x50000000}},
        {IDC_WMARK_FONT, {0x50310043, 0x50210043}},
        {IDC_WMARK_SIZE_LABEL, {0x50000000, 0x50000000}},
        {IDC_WMARK_SIZE, {0x50210003, 0x50210003}},
        {IDC_WMARK_STYLE_LABEL, {0x50000000, 0x50000000}},
        {IDC_WMARK_STYLE, {0x50210003, 0x50210003}},
        {IDC_WMARK_ANGLE_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_ANGLE, {0x50210003, 0x50210003}},
        {IDC_WMARK_FOOTER, {0x50010003, 0x50010003}},
        {IDC_WMARK_FOOTER_POSITION, {0x50210003, 0x50210003}},
        {IDC_WMARK_TYPE_IMAGE, {0x50010009, kAbsent}},
        {IDC_WMARK_IMAGE_PATH, {0x50810080, kAbsent}},
        {IDC_WMARK_BROWSE, {0x50010000, kAbsent}},
        {IDC_WMARK_PATTERN_RULE, {0x50001007, kAbsent}},
        {IDC_WMARK_STANDARD_PATTERN, {0x50030009, 0x50030009}},
        {IDC_WMARK_PATTERN, {0x50210213, 0x50210213}},
        {IDC_WMARK_GUARD_PATTERN, {0x50010009, 0x50010009}},
        {IDC_WMARK_COLOR_RULE, {0x50001007, kAbsent}},
        {IDC_WMARK_COLOR_LABEL, {0x50000000, 0x50000000}},
        {IDC_WMARK_COLOR, {0x50210213, 0x50210213}},
        {IDC_WMARK_OUTLINE, {0x50010003, 0x50010003}},
        {IDC_WMARK_OVERPRINT, {0x50010003, 0x50010003}},
        {IDC_WMARK_CALIBRATE, {0x50010000, 0x50010000}},
        {IDOK, {0x50010001, 0x50010001}},
        {IDCANCEL, {0x50010000, 0x50010000}},
        {IDC_SHADING_LABEL, {0x50020000, 0x50020000}},
        {IDC_TEXT_CONTRAST_LABEL, {0x50020000, 0x50020000}},
        {IDC_WMARK_CALIBRATION_HEADING, {0x50020000, 0x50020000}},
        {IDC_WMARK_SHADING_VALUE, {0x50020002, 0x50020000}},
        {IDC_WMARK_CONTRAST_VALUE, {0x50020002, 0x50020000}},
        {IDC_WMARK_BOTTOM_RULE, {0x50001007, 0x50001007}},
        {IDC_WMARK_TEXT_HEADING, {0x50000000, 0x50000000}},
        {IDC_WMARK_PATTERN_HEADING, {0x50000000, 0x50000000}},
    };
    for (const bool mirrored : {false, true}) {
        std::map<int, LONG> expected;
        for (const auto& [id, twins] : styles) {
            // Leaves absent controls out of the expected map. Entered with 0, they would demand a
            // control that the template lacks.
            if (const LONG style = mirrored ? twins.second : twins.first; style != kAbsent)
                expected[id] = style;
        }
        std::map<int, LONG> found;
        std::vector<std::array<LONG, 4>> separators;
        for (const auto& control :
             TemplateControls(plugin.Module(), mirrored ? IDD_WATERMARK_RTL : IDD_WATERMARK)) {
            EXPECT_EQ(control.extendedStyle, 0) << mirrored << ' ' << control.id;
            // Controls with the id -1 can't be told apart in a map, where each would overwrite the
            // one before, so they are listed by place instead. The mirrored twin has three of
            // them, with the style that the plain one gives to the three rules under their own
            // ids.
            if (control.id == -1) {
                EXPECT_EQ(control.style, 0x50001007);
                const RECT& at = control.place;
                separators.push_back({at.left, at.top, at.right, at.bottom});
            } else {
                found[control.id] = control.style;
            }
        }
        // Comparing whole maps finds a missing control and an additional one, as well as a wrong
        // style.
        EXPECT_EQ(found, expected) << mirrored;
        if (mirrored) {
            EXPECT_THAT(separators,
                        ElementsAre(std::array<LONG, 4>{8, 9, 175, 1}, std::array<LONG, 4>{8, 120, 215, 1},
                                    std::array<LONG, 4>{8, 158, 260, 1}));
        } else {
            EXPECT_THAT(separators, IsEmpty());
        }
    }
}

TEST_F(WatermarkDialog, TheHeadingsWidthFollowsTheLanguageAndItsRegion) {
    const auto width = [&](LANGID language) {
        UseLanguage(language);
        RECT heading{};
        Inspect([&](HWND dialog) { heading = GetControlRect(dialog, IDC_WMARK_TEXT_HEADING); });
        return heading.right - heading.left;
    };
    // Both languages are French, so a width chosen by the primary language alone would come out
    // the same for the two.
    EXPECT_EQ(width(kFrenchFrance), width(kFrenchCanada) + 40);
    // All three are laid out from right to left, yet Farsi has a width of its own. The mirrored
    // layout by itself does not decide it.
    EXPECT_EQ(width(0x0429), width(0x0401) - 120) << "Farsi, unlike Arabic and Hebrew";
    EXPECT_EQ(width(0x040D), width(0x0401));
}

TEST_F(WatermarkDialog, EveryLanguagesTextsFit) {
    // In the mirrored twin the contrast label's box reaches 13 units into its value's, so the label's text,
    // which starts at the box's left, lies partly under the value in Arabic, whose label is the longest.
    const auto contrastLabelUnderItsValue =
        ElementsAre(AllOf(StartsWith("control 2538: "), EndsWith(" runs 20 pixels into control 2544")));
    for (const LANGID language : kMeasurableLanguages) {
        UseLanguage(language);
        Inspect([&](HWND dialog) {
            if (language == 0x0401) {
                // Arabic must show exactly this one overlap: a second misfit fails the test, and
                // so does a layout in which the overlap is gone. Whoever moves these controls has
                // to adjust the expectation too.
                EXPECT_THAT(FindMisfits(dialog), contrastLabelUnderItsValue);
            } else {
                EXPECT_THAT(FindMisfits(dialog), IsEmpty()) << std::hex << language;
            }
        });
    }
}

}  // namespace

// A line of no kind shows no text. Made the user's own and left so, it prints none.
TEST_F(WatermarkDialog, ALineOfNoKindMadeTheUsersTextKeepsTheEmptyTextThatItShowed) {
    // The stored text is not empty, so the empty one at the end can't simply have been left over.
    Store([&](auto& r) {
        r.lineKinds[2] = InfoItemKind::None;
        SetFieldText(r.lineTexts[2], L"Unprinted");
    });
    Edit([](HWND dialog) {
        Choose(dialog, IDC_WMARK_LINE3_KIND, L"User-defined");
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE3_TEXT), L"");
    });
    const SecurityWatermarkRecord stored = entry.StoredWatermark();
    EXPECT_EQ(stored.lineKinds[2], InfoItemKind::UserText);
    // Choosing a kind makes the line the user's, and the empty text that it showed replaces
    // "Unprinted". A line of no kind that is left alone keeps its hidden text instead.
    EXPECT_EQ(FieldText(stored.lineTexts[2]), L"");
}

// A kind that the list lacks has no value to show, so its line shows its own text, and keeps it.
TEST_F(WatermarkDialog, ALineOfAKindThatTheListLacksShowsItsOwnText) {
    Store([&](auto& r) {
        // The cast makes a kind that the list has no item for. OK has to keep this number together
        // with the text, so the comparison covers the whole record.
        r.lineKinds[2] = static_cast<InfoItemKind>(11);
        SetFieldText(r.lineTexts[2], L"Stored");
    });
    const SecurityWatermarkRecord expected = record;
    Edit([](HWND dialog) { EXPECT_EQ(TextOf(dialog, IDC_WMARK_LINE3_TEXT), L"Stored"); });
    const SecurityWatermarkRecord stored = entry.StoredWatermark();
    EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(expected)));
}
