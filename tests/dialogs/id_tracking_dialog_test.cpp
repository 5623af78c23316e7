/*
 * Works the ID dialog the way a user would, through messages to its controls, and then checks what
 * reached the entry. The fixture's Run opens the dialog modally, hands its window to a callback
 * and presses the closing button, so expectations about the open dialog sit in the callback and
 * those about the outcome follow Run. ItemList turns clicks and keys on the item rows into list
 * view messages. The tests share one entry per fixture, and `record` shows its state after each
 * run, so steps inside a test build on each other.
 */
#include "dialogs/id_tracking_dialog.h"

#include <commctrl.h>

#include "dialogs/dialog_test.h"
#include "dialogs/looks.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "module/colors.h"
#include "support/stored_entry.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Mode = CSecurityIDTrackPropertiesDlg::Mode;

constexpr int kUserRow = 0;
constexpr int kJobRow = 1;
constexpr int kAddressRow = 2;
constexpr size_t kUserItem = IDTrackingRecord::kUserTextItem;
constexpr size_t kJobItem = IDTrackingRecord::kJobNameItem;
constexpr size_t kAddressItem = IDTrackingRecord::kIpAddressItem;
constexpr wchar_t kHint[] = L"Please enter desired information here!";
// State image numbers of a list view start at 1, since 0 means that a row has no image. The order
// must match the dialog's images, because Checks returns the raw numbers.
enum CheckImage { kOff = 1, kOn, kLockedOff, kLockedOn };

// The list of optional items, as a user works it.
class ItemList {
public:
    explicit ItemList(HWND dialog) : m_list(GetDlgItem(dialog, IDC_ID_ITEMS)) {}

    std::wstring Cell(int row, int column) const {
        // The control cuts longer texts to fit this buffer, so a cell reads as at most 99
        // characters.
        wchar_t text[100] = {};
        LVITEMW item{.iSubItem = column, .pszText = text, .cchTextMax = std::size(text)};
        SendMessageW(m_list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    std::vector<int> Checks() const {
        std::vector<int> images;
        for (int row = 0; row < SendMessageW(m_list, LVM_GETITEMCOUNT, 0, 0); ++row) {
            // The image number sits in bits 12 to 15 of the state, so a state of 0x2000 gives 2,
            // which is kOn.
            images.push_back(SendMessageW(m_list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12);
        }
        return images;
    }

    // The check box lies just left of the label, so 8 pixels before the label's start hits it,
    // while 20 pixels after the start lands on the text.
    void ClickCheck(int row) const { ClickAt(row, -8); }
    void ClickLabel(int row) const { ClickAt(row, 20); }

    // Null while no label is being edited. Type and TypeAndPress ask for it anew with each
    // message, so an editor must be open before they are called.
    HWND Editor() const { return reinterpret_cast<HWND>(SendMessageW(m_list, LVM_GETEDITCONTROL, 0, 0)); }
    // Returns the editor that opens, or null if the row refuses to be edited. Tests use the null
    // as the sign of a refusal.
    HWND Edit(int row) const { return reinterpret_cast<HWND>(SendMessageW(m_list, LVM_EDITLABELW, row, 0)); }
    // Selects the old text so that the first character replaces it. Sending characters one by one
    // makes the editor apply its length limit, which setting the text at once would bypass. An
    // empty `text` sends no character and leaves the old content in place.
    void Type(std::wstring_view text) const {
        SendMessageW(Editor(), EM_SETSEL, 0, -1);
        for (const wchar_t key : text) SendMessageW(Editor(), WM_CHAR, key, 1);
    }
    void TypeAndPress(std::wstring_view text, WPARAM key) const {
        Type(text);
        SendMessageW(Editor(), WM_KEYDOWN, key, 0);
    }

private:
    // `x` counts from the start of the label.
    void ClickAt(int row, int x) const {
        // On the way in, `left` tells the list which part of the row to measure. The call then
        // overwrites it with the real rectangle.
        RECT label{.left = LVIR_LABEL};
        SendMessageW(m_list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&label));
        const LPARAM point = MAKELPARAM(label.left + x, (label.top + label.bottom) / 2);
        // The list waits for the button to rise, to tell a click from a drag.
        PostMessageW(m_list, WM_LBUTTONUP, 0, point);
        // The release has to be queued before this call, because the call does not return until
        // the list has handled the press, and the list looks for the release while doing so.
        // Pumping afterwards handles whatever is still waiting.
        SendMessageW(m_list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        standin::PumpMessages();
    }

    HWND m_list;
};

// Holds an entry with a known record and opens the dialog on it. Tests change the record through
// Store or Embed before a run, and read `record` after it.
class IDTrackingDialog : public DialogTest {
protected:
    // The name and mode differ from what Add starts with, "Undefined" and Fast or Verify, so a
    // test can tell a record that was left alone from one that was replaced.
    IDTrackingDialog() {
        entry.SetIDDefaults();
        Store([](auto& r) {
            SetFieldText(r.name, L"Payroll");
            r.mode = TrackingMode::UpperRight;
        });
    }
    void Store(const std::function<void(IDTrackingRecord&)>& change) { SetStoredIDRecord(entry, change); }

    // Presses the button once `use` is done.
    bool Run(
        Mode mode, int button, const std::function<void(HWND)>& use = [](HWND) {}) {
        // Set by `open` when DoModal returns, which happens after the second callback has pressed
        // the button. WithDialog therefore has to finish before the value means anything.
        bool accepted = false;
        const auto open = [&] {
            accepted =
                CSecurityIDTrackPropertiesDlg(host, owner.Get(), mode, driver.Settings(), entry).DoModal();
        };
        WithDialog(open, [&](HWND dialog) {
            use(dialog);
            Click(dialog, button);
        });
        return accepted;
    }

    // Puts one item into the record and leaves the other slots alone. The kind decides whether the
    // row starts checked, and None means off.
    void Embed(size_t item, InfoItemKind kind, std::wstring_view text) {
        Store([&](auto& r) {
            r.itemKinds[item] = kind;
            SetFieldText(r.itemTexts[item], text);
        });
    }

    // The tests expect this value after an OK in Edit mode with a change by the user, and not
    // after Add, after Cancel or after an OK without a change.
    bool HostWasTold() { return ReadDword(driver, Store::User, "Qz_IsPluginChanged") == 1u; }

    // Must be declared before `record`, which is bound to it during construction.
    CSPKGSettings entry{&driver, MarkKind::IDTracking};
    const IDTrackingRecord& record = entry.IDRecord();
};

// With nothing selected the index is -1, which `at` turns into an exception instead of a read
// outside the list.
std::wstring Selected(HWND dialog, int id) {
    return ItemsOf(dialog, id).at(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}

TEST_F(IDTrackingDialog, AddStartsFromTheDefaultsAndVerifiesOnlyWhereTheHostCan) {
    for (const bool canVerify : {false, true}) {
        driver.UI().RendersPageImage().Set(canVerify);
        // Repeated in each round, because the OK of the round before has cleared the item. Without
        // it the second round could not show that Add ignores a stored item.
        Embed(kJobItem, InfoItemKind::JobName, L"Job name");
        EXPECT_TRUE(Run(Mode::Add, IDC_ID_OK, [&](HWND dialog) {
            EXPECT_EQ(TextOf(dialog), L"Add ID");
            EXPECT_EQ(TextOf(dialog, IDC_ID_NAME), L"Undefined");
            EXPECT_EQ(ItemsOf(dialog, IDC_ID_MODE).size(), canVerify ? 4u : 3u);
            EXPECT_EQ(Selected(dialog, IDC_ID_MODE), canVerify ? L"Verify" : L"Fast");
            EXPECT_THAT(ItemList(dialog).Checks(), ElementsAre(kOff, kOff, kOff));
        }));
        // OK without any input still stores the defaults over "Payroll", and the host is not told
        // about it.
        EXPECT_STREQ(record.name, L"Undefined");
        EXPECT_EQ(record.mode, canVerify ? TrackingMode::Verify : TrackingMode::Fast);
        EXPECT_EQ(record.itemKinds[kJobItem], InfoItemKind::None);
        EXPECT_FALSE(HostWasTold());
    }
}

TEST_F(IDTrackingDialog, OnlyOkHandsBackWhatWasChosenOnEitherHost) {
    const auto edit = [](HWND dialog) {
        // A leading space, four letters and 40 times x make 45 characters, more than the name can
        // hold.
        Type(dialog, IDC_ID_NAME, L" Caf\u00E9" + std::wstring(40, L'x'));
        Choose(dialog, IDC_ID_COLOR, L"Magenta");
        Choose(dialog, IDC_ID_DOT_SIZE, L"2 (Coarse)");
        Choose(dialog, IDC_ID_MODE, L"Presentation");
        const ItemList list(dialog);
        // Checking the user row opens its editor at once, which is why the next line can type
        // without calling Edit.
        list.ClickCheck(kUserRow);
        list.TypeAndPress(L"Board only", VK_RETURN);
        list.ClickCheck(kJobRow);
        list.ClickCheck(kAddressRow);
    };
    const IDTrackingRecord before = record;
    EXPECT_FALSE(Run(Mode::Edit, IDCANCEL, edit));
    EXPECT_FALSE(Run(Mode::Add, IDCANCEL, edit));
    // Compares whole records byte by byte, so a cancelled Add must not leave its defaults behind
    // either.
    EXPECT_TRUE(std::ranges::equal(BytesOf(record), BytesOf(before)));
    EXPECT_FALSE(HostWasTold());

    // The ANSI round comes last because nothing in the loop turns the driver back.
    for (const bool ansi : {false, true}) {
        if (ansi) driver.BecomeAnsi();
        // The clicks in `edit` toggle the rows, so both rounds must start from the same unchecked
        // record.
        entry.Keep(before);
        EXPECT_TRUE(Run(Mode::Edit, IDC_ID_OK, [&](HWND dialog) {
            EXPECT_EQ(IsWindowUnicode(dialog), !ansi);
            edit(dialog);
            SaveScreenshot(standin::Picture::Of(dialog), ansi ? L"id_tracking_ansi" : L"id_tracking");
        }));
        // The name is cut to 39 characters: the five of the space and "Café", then 34 of the 40 x.
        // The leading space is kept.
        EXPECT_EQ(record.name, L" Caf\u00E9" + std::wstring(34, L'x'));
        // A COLORREF holds red in its lowest byte and blue in its third, so this is full red and
        // full blue.
        EXPECT_EQ(record.color.value, COLORREF{0xFF00FF});
        EXPECT_EQ(record.color.nameId, 1877u);
        EXPECT_STREQ(record.color.name, L"Magenta");
        EXPECT_EQ(record.dotSize, DotSize::Coarse);
        EXPECT_EQ(record.mode, TrackingMode::Presentation);
        using enum InfoItemKind;
        // The three checked rows fill the fifth to seventh slots. The four kinds before them have
        // no row in the list and stay in place.
        EXPECT_THAT(record.itemKinds, ElementsAre(DateAndTime, UserName, ComputerName, MacAddress, UserText,
                                                  JobName, IpAddress, None, None));
        EXPECT_STREQ(record.itemTexts[kUserItem], L"Board only");
        EXPECT_STREQ(record.itemTexts[kJobItem], L"Job name");
        EXPECT_EQ(record.itemTexts[kAddressItem], entry.GetIPAddress());
        EXPECT_TRUE(HostWasTold());
    }
}

TEST_F(IDTrackingDialog, BlankNameIsRefusedAndTheDialogStays) {
    // Closes with Cancel, since a refused OK leaves the dialog open and Run would otherwise wait
    // for it to end.
    Run(Mode::Edit, IDCANCEL, [&](HWND dialog) {
        for (const wchar_t* name : {L"", L"   "}) {
            Type(dialog, IDC_ID_NAME, name);
            // Must come before the click, as the message appears while the click is being handled.
            messages.Expect(L"requires you to type a name");
            Click(dialog, IDC_ID_OK);
            // A failure leaves just this callback, so Run still presses Cancel and the dialog does
            // not stay open.
            ASSERT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(messages.shown.back().caption, L"Security Watermark");
            EXPECT_EQ(messages.shown.back().flags, UINT{MB_ICONEXCLAMATION});
            EXPECT_EQ(messages.shown.back().owner, dialog);
        }
    });
    EXPECT_STREQ(record.name, L"Payroll");
}

TEST_F(IDTrackingDialog, UserTextIsTypedInTheLabelsPlaceAndShownAsTheValue) {
    Embed(kUserItem, InfoItemKind::UserText, L"Draft");
    Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) {
        const ItemList list(dialog);
        // A click on the label neither checks the row nor changes another one, and the next lines
        // show that the job row has no editor.
        list.ClickLabel(kJobRow);
        EXPECT_THAT(list.Checks(), ElementsAre(kOn, kOff, kOff));
        EXPECT_FALSE(list.Edit(kJobRow));

        // The editor opens with the stored value, not with the label "User-defined" in whose place
        // it stands.
        EXPECT_EQ(TextOf(list.Edit(kUserRow)), L"Draft");
        list.TypeAndPress(L"abandoned", VK_ESCAPE);
        EXPECT_EQ(list.Cell(kUserRow, 1), L"Draft");

        // Switching the row off empties its value. Switching it on again offers the hint, so the
        // former "Draft" is not brought back.
        list.ClickCheck(kUserRow);
        EXPECT_EQ(list.Cell(kUserRow, 1), L"");
        list.ClickCheck(kUserRow);
        EXPECT_EQ(TextOf(list.Editor()), kHint);
        // Types nothing and just confirms, so the hint itself becomes the value and the row stays
        // on.
        list.TypeAndPress(L"", VK_RETURN);
        EXPECT_EQ(list.Cell(kUserRow, 1), kHint);
        EXPECT_THAT(list.Checks(), ElementsAre(kOn, kOff, kOff));

        // Editing a row that is off switches it on.
        list.ClickCheck(kUserRow);
        EXPECT_EQ(TextOf(list.Edit(kUserRow)), kHint);
        list.TypeAndPress(std::wstring(45, L'y'), VK_RETURN);
        EXPECT_THAT(list.Checks(), ElementsAre(kOn, kOff, kOff));
        // The typed text goes to the second column, while the label that was edited on screen
        // keeps its own text.
        EXPECT_EQ(list.Cell(kUserRow, 0), L"User-defined");
    });
    // Of the 45 characters typed, 39 are stored, the same length as for the name.
    EXPECT_EQ(record.itemTexts[kUserItem], std::wstring(39, L'y'));
}

TEST_F(IDTrackingDialog, OkTakesAUserTextThatIsStillBeingTyped) {
    Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) {
        const ItemList list(dialog);
        // The row is off at first. Opening its editor is enough to switch it on, and the click on
        // OK then has to end the edit without a Return key.
        list.Edit(kUserRow);
        list.Type(L"Unfinished");
    });
    EXPECT_STREQ(record.itemTexts[kUserItem], L"Unfinished");
}

TEST_F(IDTrackingDialog, BuiltInEntryChangesOnlyItsLook) {
    Store([&](auto& r) { r.locked = true; });
    Embed(kJobItem, InfoItemKind::JobName, L"Job name");
    Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Edit ID");
        EXPECT_FALSE(IsEnabled(dialog, IDC_ID_NAME));
        EXPECT_FALSE(IsEnabled(dialog, IDC_ID_ITEMS));
        const ItemList list(dialog);
        // Disabling a window blocks input from the mouse but not messages sent by a program, so
        // this click does reach the list. The unchanged checks show that the click has no effect
        // there.
        list.ClickCheck(kJobRow);
        EXPECT_FALSE(list.Edit(kUserRow));
        EXPECT_THAT(list.Checks(), ElementsAre(kLockedOff, kLockedOn, kLockedOff));
        Choose(dialog, IDC_ID_COLOR, L"Cyan");
        SaveScreenshot(standin::Picture::Of(dialog), L"id_tracking_built_in");
    });
    // Blue and green are full and red is zero, which is cyan in COLORREF order.
    EXPECT_EQ(record.color.value, COLORREF{0xFFFF00});
    EXPECT_EQ(record.itemKinds[kJobItem], InfoItemKind::JobName);
}

TEST_F(IDTrackingDialog, OpeningRenewsTheAddressAndKeepsWhatItCannotShow) {
    driver.BecomeAnsi();
    Store([&](auto& r) { SetFieldText(r.name, L"\u6A5F\u5BC6"); });
    Embed(kAddressItem, InfoItemKind::IpAddress, L"203.0.113.9");
    Store([&](auto& r) {
        // The value is that of Cyan, which the list offers, but the name is not in the list. The
        // box shows Black, so the value alone does not select a colour.
        r.color = MakeRecordColor(kCyan, L"Cyaan");
        r.dotSize = static_cast<DotSize>(7);
    });
    Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) {
        EXPECT_EQ(Selected(dialog, IDC_ID_COLOR), L"Black");
        EXPECT_EQ(Selected(dialog, IDC_ID_DOT_SIZE), L"1 (Fine)");
    });
    EXPECT_EQ(record.itemTexts[kAddressItem], entry.GetIPAddress());
    // The name, colour and dot size were shown differently or could not be shown at all, yet OK
    // keeps them because the user picked nothing. Only the address is renewed, and that does not
    // count as a change to tell the host.
    EXPECT_STREQ(record.name, L"\u6A5F\u5BC6");
    EXPECT_EQ(record.color.value, kCyan.value);
    EXPECT_EQ(record.dotSize, static_cast<DotSize>(7));
    EXPECT_FALSE(HostWasTold());
}

// A mode that this host cannot print is shown otherwise, and stays the entry's until the user picks another.
TEST_F(IDTrackingDialog, OkWithoutAChangeKeepsAModeThatTheHostCannotPrint) {
    Store([&](auto& r) { r.mode = TrackingMode::Verify; });
    const IDTrackingRecord before = record;
    EXPECT_TRUE(
        Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) { EXPECT_EQ(Selected(dialog, IDC_ID_MODE), L"Fast"); }));
    // The record in use now says Fast, while the stored one still equals `before` in each byte.
    // The two must not be mixed up when a mode is checked.
    EXPECT_EQ(record.mode, TrackingMode::Fast);
    const IDTrackingRecord stored = entry.StoredIDRecord();
    EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(before)));

    // Fast is already shown, but picking it counts as a choice and replaces the stored Verify.
    EXPECT_TRUE(Run(Mode::Edit, IDC_ID_OK, [](HWND dialog) { Choose(dialog, IDC_ID_MODE, L"Fast"); }));
    EXPECT_EQ(entry.StoredIDRecord().mode, TrackingMode::Fast);
}

TEST_F(IDTrackingDialog, EachRestrictionLeavesOnlyBlack) {
    // Opens a fresh dialog for each reading, so it reflects the flags as they are at that moment.
    const auto colors = [&] {
        std::vector<std::wstring> items;
        Run(Mode::Edit, IDCANCEL, [&](HWND dialog) { items = ItemsOf(dialog, IDC_ID_COLOR); });
        return items;
    };
    driver.Settings().LiftsColorLock().Set(true);
    driver.Device().HonoursMonochromeRequest().Set(true);
    for (const HostFlag& flag : {driver.UI().ColorLock(), driver.UI().AsksForMonochrome(),
                                 driver.Settings().AutomaticIsMonochrome(), driver.Device().PrintsColor()}) {
        // Inverts the flag instead of setting it, because some flags restrict when true and others
        // when false. The second inversion restores it, so the next flag is tested alone.
        flag.Set(!flag);
        EXPECT_THAT(colors(), ElementsAre(L"Black"));
        flag.Set(!flag);
    }
    // All three colours are back, which shows that the loop undid its changes and that no
    // restriction was there to begin with.
    EXPECT_THAT(colors(), ElementsAre(L"Black", L"Cyan", L"Magenta"));

    // The lock rewrites the job although the dialog is cancelled.
    driver.Settings().LiftsColorLock().Set(false);
    driver.UI().ColorLock().Set(true);
    EXPECT_THAT(colors(), ElementsAre(L"Black"));
    EXPECT_EQ(driver.Settings().Color(), ColorMode::Monochrome);
}

TEST_F(IDTrackingDialog, RowsCarryTheirNumberAndColumnsJustFitTheirTexts) {
    // A long value makes the second column depend on its content and not just on its header.
    Embed(kUserItem, InfoItemKind::UserText, L"Longer than any label of the list");
    Run(Mode::Edit, IDCANCEL, [](HWND dialog) {
        const HWND list = GetDlgItem(dialog, IDC_ID_ITEMS);
        for (const int row : {kUserRow, kJobRow, kAddressRow}) {
            LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
            SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(item.lParam, row);
        }
        EXPECT_EQ(ItemList(dialog).Cell(kUserRow, 1), L"Longer than any label of the list");
        for (const int column : {0, 1}) {
            const LRESULT width = SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0);
            // Asks the control to compute a width that holds both the header and the texts. If the
            // dialog had already chosen that width, nothing changes.
            SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
            EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0), width) << column;
        }
    });
}

TEST_F(IDTrackingDialog, ChoiceShowsInItsBoxAndInThePreview) {
    const auto cyanPixels = [](HWND dialog, int id) {
        standin::PumpMessages();
        const RECT area = GetControlRect(dialog, id);
        const WindowDC context(dialog);
        standin::Picture picture(area.right - area.left, area.bottom - area.top);
        BitBlt(picture.Context(), 0, 0, picture.Width(), picture.Height(), context.Get(), area.left, area.top,
               SRCCOPY);
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const COLORREF pixel = picture.At(x, y);
                // Accepts near-cyan, to include slightly blended edges. White fails on its red of
                // 255 and black on its green of 0.
                count += GetRValue(pixel) < 30 && GetGValue(pixel) > 190 && GetBValue(pixel) > 190;
            }
        }
        return count;
    };
    Run(Mode::Edit, IDCANCEL, [&](HWND dialog) {
        // Neither count can be negative, so a sum of 0 means that both areas start without cyan
        // and later pixels come from the choice.
        EXPECT_EQ(cyanPixels(dialog, IDC_ID_COLOR) + cyanPixels(dialog, IDC_ID_PREVIEW), 0);
        Choose(dialog, IDC_ID_COLOR, L"Cyan");
        EXPECT_GT(cyanPixels(dialog, IDC_ID_COLOR), 100);
        EXPECT_GT(cyanPixels(dialog, IDC_ID_PREVIEW), 20);
    });
}

TEST_F(IDTrackingDialog, RightToLeftLanguagesGetTheMirroredDialogAndMessages) {
    constexpr LANGID kArabic = 0x0401;
    constexpr LANGID kFarsi = 0x0429;
    for (const LANGID language : {kArabic, kFarsi}) {
        UseLanguage(language);
        Run(Mode::Edit, IDCANCEL, [&](HWND dialog) {
            EXPECT_GT(GetControlRect(dialog, IDC_ID_PREVIEW).left,
                      GetControlRect(dialog, IDC_ID_ITEMS).right);
            ItemList(dialog).ClickCheck(kJobRow);
            if (language == kArabic) SaveScreenshot(standin::Picture::Of(dialog), L"id_tracking_arabic");
            Type(dialog, IDC_ID_NAME, L"");
            messages.Expect(L"");
            Click(dialog, IDC_ID_OK);
        });
        // The same refusal in a left-to-right language has the icon flag alone. Here the text must
        // also be aligned right and read from right to left.
        EXPECT_EQ(messages.shown.back().flags, UINT{MB_ICONEXCLAMATION | MB_RIGHT | MB_RTLREADING});
    }
}

TEST_F(IDTrackingDialog, EveryLanguagesTextsFit) {
    for (const LANGID language : kMeasurableLanguages) {
        UseLanguage(language);
        Run(Mode::Edit, IDCANCEL, [&](HWND dialog) {
            // A language identifier is easier to recognise in hexadecimal when a text does not
            // fit.
            EXPECT_THAT(FindMisfits(dialog), testing::IsEmpty()) << std::hex << language;
        });
    }
}

TEST_F(IDTrackingDialog, DialogThatCannotBeCreatedIsNotAccepted) {
    // The owner belongs to the test program's own module, not to the one that `owner` uses.
    const UniqueWindow withoutTemplates = MakeOwnerWindow(GetModuleHandleW(nullptr));
    // Runs without WithDialog, as no window is expected. If one did open, nobody would press a
    // button and the call would not return.
    EXPECT_FALSE(CSecurityIDTrackPropertiesDlg(host, withoutTemplates.Get(), Mode::Add, {}, entry).DoModal());
    host.driver = nullptr;
    EXPECT_FALSE(CSecurityIDTrackPropertiesDlg(host, owner.Get(), Mode::Add, {}, entry).DoModal());
    // Add would begin from the defaults, so the old name shows that a failed start has not touched
    // the entry.
    EXPECT_STREQ(record.name, L"Payroll");
}

}  // namespace
