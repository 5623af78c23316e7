// What the user picks in an editing control of the page or of an entry's dialog is stored as picked, even
// where it is what a repair shows; every field that the control does not set stays as it was stored.
#include "base/code_page.h"
#include "controls/page_test.h"

#include <commctrl.h>

#include "controls/security_page.h"
#include "module/colors.h"
#include "module/stored_lists.h"

namespace {

using testing::ElementsAreArray;

enum class Surface { Page, WatermarkDialog, TrackingDialog };

// One way of using one control, on one entry. `use` gets the page or the dialog, and leaves what is shown
// as the user's pick; `picked` makes that pick in the stored record, from what the control showed first.
struct PickCase {
    std::string what;
    Surface surface;
    // Applied to the entry before it is stored; the empty default leaves a new entry as it is.
    // `tracking` does the same for the tracking surface.
    std::function<void(SecurityWatermarkRecord&)> watermark = [](auto&) {};
    std::function<void(IDTrackingRecord&)> tracking = [](auto&) {};
    std::function<void(standin::Driver&)> printer = [](standin::Driver&) {};
    // Has no default: a case without it would throw std::bad_function_call when run, so Picks,
    // Twice or the case itself must set it.
    std::function<void(HWND, const std::wstring& shown)> use;
    // Zero means that no text is read, and both functions then get an empty string.
    int control = 0;  // Whose first text `use` and `picked` get.
    std::function<void(SecurityWatermarkRecord&, const std::wstring& shown)> pickedWatermark =
        [](auto&, const std::wstring&) {};
    std::function<void(IDTrackingRecord&, const std::wstring& shown)> pickedTracking =
        [](auto&, const std::wstring&) {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickCase; otherwise a failure would show the case as raw bytes.
void PrintTo(const PickCase& pick, std::ostream* out) { *out << pick.what; }

// Another item, and then the one first shown.
void ChooseOtherThenShown(HWND window, int combo, const std::wstring& other, const std::wstring& shown) {
    // The detour makes the second choice a real change of the selection. What the box shows at the
    // end equals what it showed first, so only the user's act tells the pick from an untouched
    // control.
    Choose(window, combo, other);
    Choose(window, combo, shown);
}

// The two ways of using a combo box, or an edit.
std::vector<PickCase> Picks(const PickCase& pick, const wchar_t* other, bool isEdit = false) {
    // The lambdas run long after this function has returned, hence the capture by value. `other`
    // is captured as a pointer and must therefore point to a string literal or something that
    // lives as long.
    const int control = pick.control;
    PickCase twice = pick;
    twice.what += ", another and back";
    twice.use = [=](HWND window, const std::wstring& shown) {
        if (isEdit) {
            Type(window, control, other);
            Type(window, control, shown);
        } else {
            ChooseOtherThenShown(window, control, other, shown);
        }
    };
    // This variant never leaves the shown item. Where a repair shows 36 for a stored 40, choosing
    // 36 outright has to store 36 too, although the text of the control does not change.
    PickCase once = pick;
    once.what += ", the one shown";
    once.use = [=](HWND window, const std::wstring& shown) {
        isEdit ? Type(window, control, shown) : Choose(window, control, shown);
    };
    // The order matters: MakeCases reaches for cases.back() after adding a pair and counts on
    // finding the variant that picks just the one shown.
    return {twice, once};
}

// A box or a button, ticked and unticked; or one button and then the one that was on.
PickCase Twice(PickCase pick, const std::function<void(HWND)>& click, std::function<void(HWND)> back = {}) {
    pick.what += ", twice";
    // One click function serves a toggle, since the second click undoes the first. Buttons that
    // exclude each other need a `back` of their own, which clicks the one that was on.
    if (!back) back = click;
    pick.use = [=](HWND window, const std::wstring&) {
        click(window);
        back(window);
    };
    return pick;
}

std::function<void(HWND)> ClickOn(int id) {
    return [=](HWND window) { Click(window, id); };
}

// Finds a toolbar button by its command id and clicks in its middle: a button from 24 to 48 is hit
// at 36. The click is returned, not made, because no window exists while the cases are built.
std::function<void(HWND)> ClickTool(int toolbar, int button) {
    return [=](HWND page) {
        RECT place{};
        SendDlgItemMessageW(page, toolbar, TB_GETRECT, button, reinterpret_cast<LPARAM>(&place));
        const LPARAM middle = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        SendDlgItemMessageW(page, toolbar, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendDlgItemMessageW(page, toolbar, WM_LBUTTONUP, 0, middle);
    };
}

// A click on the check image of a row of the tracking dialog's list.
void ClickRow(HWND dialog, int row) {
    const HWND list = GetDlgItem(dialog, IDC_ID_ITEMS);
    // The list view reads from `left` which part of the row is wanted, and then overwrites the
    // whole rectangle with that part's bounds.
    RECT label{.left = LVIR_LABEL};
    SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&label));
    // The check image lies just to the left of the label: with a label that starts at 24, the
    // click lands at 16, halfway up the row.
    const LPARAM point = MAKELPARAM(label.left - 8, (label.top + label.bottom) / 2);
    // The release is queued before the press is sent, as the list view can wait in a loop of its
    // own, inside the press, for the button to come up. Sent afterwards, the release would come
    // too late to end that wait.
    PostMessageW(list, WM_LBUTTONUP, 0, point);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    standin::PumpMessages();
}

// Stores an entry named "Mine", lets the case use a control on it, and reads the entry back past
// the page's own lists.
class PagePicks : public PageTest, public testing::WithParamInterface<PickCase> {
protected:
    // The cast is unchecked: the sheet's page has to be an ApiCtrlSetSecurityPkg.
    ApiCtrlSetSecurityPkg& Commands() { return static_cast<ApiCtrlSetSecurityPkg&>(sheet->Page()); }

    // The entry's bytes as the driver's store holds them, which no load has repaired.
    template <class Record>
    Record StoredBytes() {
        const auto records = ReadSharedRecords<Record>(driver, false).records;
        const auto mine = std::ranges::find(records, std::wstring_view(L"Mine"),
                                            [](const Record& record) { return FieldText(record.name); });
        // An expectation does not stop the test, so a missing entry is reported here and the empty
        // record below keeps the end iterator from being dereferenced.
        EXPECT_NE(mine, records.end());
        return mine == records.end() ? Record{} : *mine;
    }
    SecurityWatermarkRecord StoredWatermark() { return StoredBytes<SecurityWatermarkRecord>(); }
    IDTrackingRecord StoredTracking() { return StoredBytes<IDTrackingRecord>(); }
    // Saves a new tracking entry with this machine's own values as its texts. The comparison is
    // bytewise, so a text that the dialog filled in differently would count as a change. `change`
    // runs last and can override any of these defaults.
    void StoreTracking(const std::function<void(IDTrackingRecord&)>& change) {
        IDTrackingRecord record = MakeNewIDRecord(CResourceHandler::For(driver).get());
        SetFieldText(record.name, L"Mine");
        // As a page on this machine shows them.
        SetFieldText(record.itemTexts[0], CSPKGSettings::GetDateTimeFormat(false));
        SetFieldText(record.itemTexts[1], CSPKGSettings::GetUserName(false));
        SetFieldText(record.itemTexts[2], CSPKGSettings::GetComputerName(false));
        SetFieldText(record.itemTexts[3], CSPKGSettings::GetMACAddress());
        change(record);
        CSecurityPkgLinkFromToReg list(driver.Settings(), nullptr, driver);
        list.LoadIDRecords();
        list.AddIDRecord(record, false);
        list.SaveIDRecords();
    }

    // Uses the control in `window` as the case says, from what it shows first.
    std::wstring Use(HWND window) {
        const PickCase& pick = GetParam();
        // Read before the control is used, because a repair shows its value at this point and the
        // expected record may be built from it.
        const std::wstring shown = pick.control ? TextOf(window, pick.control) : L"";
        pick.use(window, shown);
        return shown;
    }
    // Runs while the dialog is open. The text goes out through `shown`, since after the click on
    // OK the control can no longer be asked for it.
    void UseAndAccept(HWND dialog, int ok, std::wstring& shown) {
        shown = Use(dialog);
        Click(dialog, ok);
    }
};

// The expected record starts as the bytes in the store before the page opens, and then gets just
// the change that the case names. A repair that the page writes back on its own therefore fails
// the test, even in a field that the case does not mention.
TEST_P(PagePicks, TheStoredFieldIsTheUsersLastPickAndTheRestIsAsStored) {
    const PickCase& pick = GetParam();
    pick.printer(driver);
    std::wstring shown;
    if (pick.surface == Surface::TrackingDialog) {
        StoreTracking(pick.tracking);
        // Read back from the store rather than kept from StoreTracking, so that whatever saving
        // itself does to a record is on both sides of the comparison.
        IDTrackingRecord expected = StoredTracking();
        SetChoice(L"Mine", kBuiltInIDRecords, MarkKind::IDTracking);
        Open();
        // The page's list of tracking entries is created here as a child window, for which the
        // menu argument carries the control id. It has to exist before the call of OnSetActive, so
        // that the activation finds it in place.
        CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, page,
                        reinterpret_cast<HMENU>(IDC_PAGE_ID_LIST), nullptr, nullptr);
        sheet->Page().OnSetActive(0);
        WithDialog([&] { Commands().EditIDEntry(); },
                   [&](HWND dialog) { UseAndAccept(dialog, IDC_ID_OK, shown); });
        EXPECT_TRUE(sheet->Ok());
        pick.pickedTracking(expected, shown);
        const IDTrackingRecord stored = StoredTracking();
        EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(expected)));
        return;
    }

    Store(L"Mine", pick.watermark);
    SecurityWatermarkRecord expected = StoredWatermark();
    Open(L"Copy");
    Pick(L"Mine");
    if (pick.surface == Surface::WatermarkDialog) {
        WithDialog([&] { Commands().EditWatermark(); },
                   [&](HWND dialog) { UseAndAccept(dialog, IDOK, shown); });
    } else {
        shown = Use(page);
        // A pick can leave nothing to save, and the button is then disabled. The click is skipped
        // in that case, and the comparison below decides whether that was right.
        if (IsEnabled(page, IDC_PAGE_SAVE)) Click(page, IDC_PAGE_SAVE);
    }
    EXPECT_TRUE(sheet->Ok());
    pick.pickedWatermark(expected, shown);
    const SecurityWatermarkRecord stored = StoredWatermark();
    EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(expected)));
}

constexpr auto kPage = Surface::Page;
constexpr auto kDialog = Surface::WatermarkDialog;
constexpr auto kTracking = Surface::TrackingDialog;

// The tile's file is not there in these cases, and the pattern lists show Gear instead.
void Custom(SecurityWatermarkRecord& r) { r.pattern = Pattern::Custom; }
void Size40(SecurityWatermarkRecord& r) { r.size = 40; }
void OtherFace(SecurityWatermarkRecord& r) { SetFieldText(r.face, "Elsewhere Sans"); }
// A colour name of another language, which the list gives in the page's.
void DutchCyan(SecurityWatermarkRecord& r) { r.color = MakeRecordColor(kCyan, L"Cyaan"); }
// The page shows magenta for it, so Magenta is what a pick of the shown item stores.
void Yellow(SecurityWatermarkRecord& r) { r.color = MakeRecordColor(kYellow, L"Yellow"); }
// Neither value is on offer: the controls show Light and 0 for them. A case that picks just one of
// the two expects the other to stay at 7 or 12.
void OddCalibration(SecurityWatermarkRecord& r) {
    r.shading = static_cast<Shading>(7);
    r.contrast = 12;
}
// An offered pattern and a shading other than Normal, so that a case can see which of the two a
// click resets.
void Lattice(SecurityWatermarkRecord& r) {
    r.pattern = Pattern::Lattice;
    r.shading = Shading::Dark;
}
void WithFooter(SecurityWatermarkRecord& r) {
    r.footer = true;
    r.footerAlignment = Alignment::Center;
}
void GuardWithoutOverprint(SecurityWatermarkRecord& r) {
    r.pattern = Pattern::Guard;
    r.overprint = r.outline = 0;
}

void SetPattern(SecurityWatermarkRecord& r, Pattern pattern) { r.pattern = pattern; }
// So that line 1 may be emptied.
void TwoLines(SecurityWatermarkRecord& r) {
    r.lineKinds[1] = InfoItemKind::UserText;
    SetFieldText(r.lineTexts[1], L"Second");
}

// Builds the cases before any test runs, so they hold functions of a window rather than windows or
// texts. Designated initializers have to follow the order of the fields in PickCase.
std::vector<PickCase> MakeCases() {
    using W = SecurityWatermarkRecord;
    using T = IDTrackingRecord;
    std::vector<PickCase> cases;
    const auto add = [&](std::vector<PickCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
    const auto no = [](W&, const std::wstring&) {};

    // The page.
    add(Picks({.what = "page pattern, custom tile without its file",
               .surface = kPage,
               .watermark = Custom,
               .control = IDC_PAGE_PATTERN,
               .pickedWatermark = [](W& r, auto&) { r.pattern = Pattern::Gear; }},
              L"Wave"));
    add(Picks({.what = "page pattern, plain",
               .surface = kPage,
               .watermark = Lattice,
               .control = IDC_PAGE_PATTERN,
               .pickedWatermark = no},
              L"Wave"));
    add(Picks({.what = "page size, 40 pt",
               .surface = kPage,
               .watermark = Size40,
               .control = IDC_PAGE_FONT_SIZE,
               .pickedWatermark = [](W& r, auto&) { r.size = 36; }},
              L"48 pt"));
    add(Picks(
        {.what = "page size, plain", .surface = kPage, .control = IDC_PAGE_FONT_SIZE, .pickedWatermark = no},
        L"48 pt"));
    // The substitute depends on the machine, so the expected face is taken from the control's text
    // and brought to the ANSI code page, in which the record holds it.
    add(Picks({.what = "page font, a face that this machine lacks",
               .surface = kPage,
               .watermark = OtherFace,
               .control = IDC_PAGE_FONT,
               .pickedWatermark =
                   [](W& r, const std::wstring& shown) { SetFieldText(r.face, Narrow(shown, GetACP())); }},
              L"Liberation Serif"));
    // A record keeps the colour's name next to its value. Here the value stays kCyan, and the pick
    // replaces only the name "Cyaan" by "Cyan".
    add(Picks({.what = "page colour, a name of another language",
               .surface = kPage,
               .watermark = DutchCyan,
               .control = IDC_PAGE_COLOR,
               .pickedWatermark = [](W& r, auto&) { r.color = MakeRecordColor(kCyan, L"Cyan"); }},
              L"Magenta"));
    add(Picks({.what = "page colour, yellow",
               .surface = kPage,
               .watermark = Yellow,
               .control = IDC_PAGE_COLOR,
               .pickedWatermark = [](W& r, auto&) { r.color = MakeRecordColor(kMagenta, L"Magenta"); }},
              L"Cyan"));
    // Only the density is picked: the shading goes from 7 to Light, while the contrast stays at 12
    // although its box shows 0.
    add(Picks({.what = "page density, not offered",
               .surface = kPage,
               .watermark = OddCalibration,
               .control = IDC_PAGE_DENSITY,
               .pickedWatermark = [](W& r, auto&) { r.shading = Shading::Light; }},
              L"Dark"));
    add(Picks({.what = "page contrast, not offered",
               .surface = kPage,
               .watermark = OddCalibration,
               .control = IDC_PAGE_CONTRAST,
               .pickedWatermark = [](W& r, auto&) { r.contrast = 0; }},
              L"5"));
    // Back to the user's own text, the line's edit is emptied, and so is the line.
    const auto emptied = [](W& r, auto&) { SetFieldText(r.lineTexts[0], L""); };
    add(Picks({.what = "page line kind",
               .surface = kPage,
               .watermark = TwoLines,
               .control = IDC_PAGE_LINE_KIND_1,
               .pickedWatermark = emptied},
              L"Job name"));
    // The last case added is the one that picks the shown kind. It never leaves the user's own
    // text, so nothing empties the line and the record stays as stored.
    cases.back().pickedWatermark = no;
    add(Picks(
        {.what = "page line text", .surface = kPage, .control = IDC_PAGE_LINE_TEXT_1, .pickedWatermark = no},
        L"Other", true));
    add(Picks({.what = "page angle", .surface = kPage, .control = IDC_PAGE_ANGLE, .pickedWatermark = no},
              L"20", true));
    cases.push_back(
        Twice({.what = "page bold", .surface = kPage}, ClickTool(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_BOLD)));
    // The alignment buttons exclude each other, so the way back from right is a click on centre,
    // not a second click on right.
    cases.push_back(Twice({.what = "page alignment", .surface = kPage, .watermark = WithFooter},
                          ClickTool(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_RIGHT),
                          ClickTool(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_CENTER)));
    cases.push_back(Twice({.what = "page footer", .surface = kPage}, ClickOn(IDC_PAGE_FOOTER)));
    cases.push_back(Twice({.what = "page overprint", .surface = kPage}, ClickOn(IDC_PAGE_OVERPRINT)));
    cases.push_back(Twice({.what = "page guard, on a plain entry",
                           .surface = kPage,
                           .watermark = Lattice,
                           .pickedWatermark =
                               [](W& r, auto&) {
                                   // The way back from the guard is not to the old pattern:
                                   // Lattice with Dark shading ends as Gear with Normal.
                                   r.pattern = Pattern::Gear;
                                   r.shading = Shading::Normal;
                               }},
                          ClickOn(IDC_PAGE_GUARD)));
    // The guard shows overprint and the outline; its box sets only the overprint.
    cases.push_back(Twice({.what = "page guard, without its overprint",
                           .surface = kPage,
                           .watermark = GuardWithoutOverprint,
                           .pickedWatermark =
                               [](W& r, auto&) {
                                   // The pattern ends as Guard again, so it is not set here. The
                                   // overprint goes from 0 to 1, and the outline stays 0 though
                                   // the guard shows it.
                                   r.shading = Shading::Normal;
                                   r.overprint = 1;
                               }},
                          ClickOn(IDC_PAGE_GUARD)));
    // Off, the guard gives back the user's own choice; ticked, overprint is the user's.
    cases.push_back({.what = "page overprint, after the guard that had it",
                     .surface = kPage,
                     .watermark =
                         [](W& r) {
                             r.pattern = Pattern::Guard;
                             r.overprint = 1;
                             r.chosenOverprint = 0;
                         },
                     .use =
                         [](HWND page, auto&) {
                             // Turning the guard off brings the overprint back to the chosen 0, so
                             // the next click ticks the box instead of clearing it, and both
                             // fields end at 1.
                             Click(page, IDC_PAGE_GUARD);
                             Click(page, IDC_PAGE_OVERPRINT);
                         },
                     .pickedWatermark =
                         [](W& r, auto&) {
                             r.pattern = Pattern::Gear;
                             r.overprint = r.chosenOverprint = 1;
                         }});

    // The watermark dialog, on an entry as the page shows it.
    add(Picks({.what = "dialog pattern, custom tile without its file",
               .surface = kDialog,
               .watermark = Custom,
               .control = IDC_WMARK_PATTERN,
               .pickedWatermark = [](W& r, auto&) { r.pattern = Pattern::Gear; }},
              L"Wave"));
    add(Picks({.what = "dialog pattern, plain",
               .surface = kDialog,
               .watermark = Lattice,
               .control = IDC_WMARK_PATTERN,
               .pickedWatermark = no},
              L"Wave"));
    add(Picks({.what = "dialog colour, a name of another language",
               .surface = kDialog,
               .watermark = DutchCyan,
               .control = IDC_WMARK_COLOR,
               .pickedWatermark = [](W& r, auto&) { r.color = MakeRecordColor(kCyan, L"Cyan"); }},
              L"Magenta"));
    add(Picks({.what = "dialog size, 40 pt",
               .surface = kDialog,
               .watermark = Size40,
               .control = IDC_WMARK_SIZE,
               .pickedWatermark = [](W& r, auto&) { r.size = 36; }},
              L"48 pt"));
    add(Picks({.what = "dialog font, a face that this machine lacks",
               .surface = kDialog,
               .watermark = OtherFace,
               .control = IDC_WMARK_FONT,
               .pickedWatermark =
                   [](W& r, const std::wstring& shown) { SetFieldText(r.face, Narrow(shown, GetACP())); }},
              L"Liberation Serif"));
    add(Picks({.what = "dialog style", .surface = kDialog, .control = IDC_WMARK_STYLE, .pickedWatermark = no},
              L"Bold"));
    add(Picks({.what = "dialog angle",
               .surface = kDialog,
               .watermark = [](W& r) { r.angle = 45; },
               .control = IDC_WMARK_ANGLE,
               .pickedWatermark = no},
              L"90"));
    add(Picks({.what = "dialog footer position",
               .surface = kDialog,
               .watermark = WithFooter,
               .control = IDC_WMARK_FOOTER_POSITION,
               .pickedWatermark = no},
              L"Right"));
    add(Picks({.what = "dialog line kind",
               .surface = kDialog,
               .watermark = TwoLines,
               .control = IDC_WMARK_LINE1_KIND,
               .pickedWatermark = emptied},
              L"Job name"));
    cases.back().pickedWatermark = no;
    add(Picks({.what = "dialog line text",
               .surface = kDialog,
               .control = IDC_WMARK_LINE1_TEXT,
               .pickedWatermark = no},
              L"Other", true));
    // Typing the old name again matters: the entry is looked up as "Mine" afterwards.
    add(Picks({.what = "dialog name", .surface = kDialog, .control = IDC_WMARK_NAME, .pickedWatermark = no},
              L"Other", true));
    cases.push_back(Twice({.what = "dialog footer", .surface = kDialog}, ClickOn(IDC_WMARK_FOOTER)));
    cases.push_back(Twice({.what = "dialog overprint", .surface = kDialog}, ClickOn(IDC_WMARK_OVERPRINT)));
    // These two buttons set the pattern alone. Lattice becomes Gear, but the shading stays Dark,
    // whereas the page's guard box resets it to Normal.
    cases.push_back(Twice({.what = "dialog guard and standard pattern",
                           .surface = kDialog,
                           .watermark = Lattice,
                           .pickedWatermark = [](W& r, auto&) { SetPattern(r, Pattern::Gear); }},
                          ClickOn(IDC_WMARK_GUARD_PATTERN), ClickOn(IDC_WMARK_STANDARD_PATTERN)));

    // OK in the calibration picks both of its values as they are shown; Cancel picks neither.
    const auto calibrate = [](bool accept) {
        return [=](HWND dialog, auto&) {
            // The click does not return before the calibration closes, so the inner dialog is
            // handled in a nested WithDialog. The outer one is still accepted with OK by the test,
            // even after a Cancel in here.
            WithDialog([&] { Click(dialog, IDC_WMARK_CALIBRATE); },
                       [&](HWND calibration) {
                           // Only the shading is touched. The contrast is left alone, and OK has
                           // to store its shown 0 all the same.
                           ChooseOtherThenShown(calibration, IDC_CALIBRATION_SHADING, L"Dark", L"Light");
                           Click(calibration, accept ? IDOK : IDCANCEL);
                       });
        };
    };
    cases.push_back({.what = "dialog calibration, not offered",
                     .surface = kDialog,
                     .watermark = OddCalibration,
                     .use = calibrate(true),
                     .pickedWatermark = [](W& r, auto&) {
                         r.shading = Shading::Light;
                         r.contrast = 0;
                     }});
    cases.push_back({.what = "dialog calibration, not offered, cancelled",
                     .surface = kDialog,
                     .watermark = OddCalibration,
                     .use = calibrate(false),
                     .pickedWatermark = no});

    // The tracking dialog.
    const auto noTracking = [](T&, const std::wstring&) {};
    // On a printer that does not render the page image, the dialog shows Verify as Fast.
    const auto cannotVerify = [](standin::Driver& printer) { printer.UI().RendersPageImage().Set(false); };
    add(Picks({.what = "tracking mode, Verify where the host cannot",
               .surface = kTracking,
               .tracking = [](T& r) { r.mode = TrackingMode::Verify; },
               .printer = cannotVerify,
               .control = IDC_ID_MODE,
               .pickedTracking = [](T& r, auto&) { r.mode = TrackingMode::Fast; }},
              L"Upper right"));
    add(Picks({.what = "tracking mode, plain",
               .surface = kTracking,
               .tracking = [](T& r) { r.mode = TrackingMode::Presentation; },
               .control = IDC_ID_MODE,
               .pickedTracking = noTracking},
              L"Fast"));
    add(Picks({.what = "tracking dot size",
               .surface = kTracking,
               .control = IDC_ID_DOT_SIZE,
               .pickedTracking = noTracking},
              L"2 (Coarse)"));
    add(Picks({.what = "tracking colour",
               .surface = kTracking,
               .control = IDC_ID_COLOR,
               .pickedTracking = noTracking},
              L"Magenta"));
    add(Picks(
        {.what = "tracking name", .surface = kTracking, .control = IDC_ID_NAME, .pickedTracking = noTracking},
        L"Other", true));
    // Row 1 is the second row, as rows count from 0. The first click flips its check and the
    // second one restores it.
    cases.push_back(Twice({.what = "tracking job name", .surface = kTracking, .pickedTracking = noTracking},
                          [](HWND dialog) { ClickRow(dialog, 1); }));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, PagePicks, testing::ValuesIn(MakeCases()));

}  // namespace
