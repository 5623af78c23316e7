// The owner-drawn lists of the three dialogs that have them: how tall their items are, and where each
// dialog puts an item's text and picture, in either reading direction.
#include "dialogs/calibration_dialog.h"
#include "dialogs/dialog_test.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/looks.h"
#include "dialogs/watermark_dialog.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "support/stored_entry.h"

namespace {

enum class Kind { Calibration, IDTracking, Watermark };

// Where the text is written from: the point where it starts, or where it ends.
enum class Anchor { Start, End };

class OwnerDrawnLists : public DialogTest {
protected:
    // Both settings get their defaults before each test, so a dialog opens on a complete record
    // even if the test stores nothing.
    OwnerDrawnLists() {
        watermark.SetWatermarkDefaults(driver);
        tracking.SetIDDefaults();
    }

    // Opens the dialog of this kind, lets look examine it and cancels it. CalibrationDlg is given
    // its owner and settings in DoModal, the entry dialogs in their constructors, hence a call for
    // each kind. The dialog is a local of its case and lives until WithDialog returns.
    void Open(Kind kind, const std::function<void(HWND)>& look) {
        const auto inspect = [&](HWND dialog) {
            look(dialog);
            Click(dialog, IDCANCEL);
        };
        switch (kind) {
            case Kind::Calibration: {
                CalibrationDlg dialog(shading, contrast, watermark.Watermark());
                return WithDialog([&] { dialog.DoModal(owner.Get(), driver.Settings(), host); }, inspect);
            }
            case Kind::IDTracking: {
                CSecurityIDTrackPropertiesDlg dialog(host, owner.Get(), EntryDlg::Mode::Edit,
                                                     driver.Settings(), tracking);
                return WithDialog([&] { dialog.DoModal(); }, inspect);
            }
            case Kind::Watermark: {
                CSecurityWmarkPropertiesDlg dialog(host, owner.Get(), EntryDlg::Mode::Edit, driver.Settings(),
                                                   watermark);
                return WithDialog([&] { dialog.DoModal(); }, inspect);
            }
        }
    }

    Shading shading = Shading::Normal;
    uint32_t contrast = 4;
    CSPKGSettings watermark{&driver, MarkKind::Watermark};
    CSPKGSettings tracking{&driver, MarkKind::IDTracking};
};

// The columns in which `color` shows, as [first, last]; {-1, -1} when it does not.
std::pair<int, int> ColumnsOf(const standin::Picture& item, COLORREF color) {
    std::pair<int, int> columns{-1, -1};
    // Columns are the outer loop, so the first hit fixes the left end and each later one moves the
    // right end. A colour in columns 5 to 20 gives {5, 20}; gaps between do not count, but a stray
    // pixel elsewhere widens the range.
    for (int x = 0; x < item.Width(); ++x) {
        for (int y = 0; y < item.Height(); ++y) {
            if (item.At(x, y) != color) continue;
            if (columns.first < 0) columns.first = x;
            columns.second = x;
        }
    }
    return columns;
}

// The height that a list gets from a parent that does not answer, in the font of a new window.
int SystemItemHeight() {
    const UniqueWindow parent = MakeOwnerWindow(GetModuleHandleW(nullptr));
    // With CBS_OWNERDRAWFIXED, Windows asks the parent for the item height once, while the list is
    // being created. This parent leaves the proposed height as it is.
    const HWND list = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                      0, 0, 100, 100, parent.Get(), nullptr, nullptr, nullptr);
    return static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
}

// The items' data in the order of the list, so a comparison checks order and values at once. A
// control that does not exist counts no items and gives an empty vector.
std::vector<ULONG_PTR> DataOf(HWND dialog, int combo) {
    std::vector<ULONG_PTR> data;
    for (int i = 0; i < SendDlgItemMessageW(dialog, combo, CB_GETCOUNT, 0, 0); ++i) {
        data.push_back(static_cast<ULONG_PTR>(SendDlgItemMessageW(dialog, combo, CB_GETITEMDATA, i, 0)));
    }
    return data;
}

TEST_F(OwnerDrawnLists, ColoursFontsAndStylesCarryTheirIndexAndTheOthersTheirValue) {
    using testing::ElementsAre;
    SetStoredWatermark(watermark, [](auto& record) { record.style = FontStyle::Bold; });
    Open(Kind::Watermark, [](HWND dialog) {
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_STYLE), ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_STYLE), L"Bold");
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_COLOR), ElementsAre(0, 1, 2));
        const std::vector<ULONG_PTR> fonts = DataOf(dialog, IDC_WMARK_FONT);
        ASSERT_GT(fonts.size(), 1u);
        // The number of fonts is not fixed, so only the last is checked: its data must be its own
        // index.
        EXPECT_EQ(fonts.back(), fonts.size() - 1);
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_SIZE), ElementsAre(36, 48, 72));
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_ANGLE), ElementsAre(0, 30, 45, 60, 90, 120, 135, 150, 180));
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_FOOTER_POSITION), ElementsAre(0, 1, 2));
        EXPECT_THAT(DataOf(dialog, IDC_WMARK_LINE3_KIND), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        const std::vector<ULONG_PTR> patterns = DataOf(dialog, IDC_WMARK_PATTERN);
        // The patterns carry values, not indexes, and their order in the list is not that of the
        // values.
        EXPECT_THAT(std::vector(patterns.begin(), patterns.begin() + 4), ElementsAre(7, 0, 1, 5));
    });

    // Set before the dialog opens; the mode list is then expected to hold four entries.
    driver.UI().RendersPageImage().Set(true);
    Open(Kind::IDTracking, [](HWND dialog) {
        EXPECT_THAT(DataOf(dialog, IDC_ID_COLOR), ElementsAre(0, 1, 2));
        EXPECT_THAT(DataOf(dialog, IDC_ID_DOT_SIZE), ElementsAre(0, 1));
        EXPECT_THAT(DataOf(dialog, IDC_ID_MODE), ElementsAre(0, 1, 2, 3));
    });
}

TEST_F(OwnerDrawnLists, EachDialogPlacesTheTextAndThePictureItsOwnWay) {
    // One horizontal dialog unit: a quarter of the system font's average character width. With a
    // width of 8 it is 2 pixels, which puts the first case's picture at column 2 and its text at 2
    // * 2 + 16 = 20.
    const int quarter = LOWORD(GetDialogBaseUnits()) / 4;
    const struct {
        Kind kind;
        LANGID language;
        bool ansi;
        int combo;
        int item;
        COLORREF picture;
        // The picture's first column; being 16 wide, it ends 15 further on.
        int pictureLeft;
        Anchor anchor;
        // The column where the text starts, or the one just after its end, depending on the
        // anchor.
        int textAt;
    } cases[] = {
        // A host that has turned to ANSI stays so; those come last.
        {Kind::Calibration, 0x0409, false, IDC_CALIBRATION_SHADING, 0, RGB(226, 226, 226), quarter,
         Anchor::Start, 2 * quarter + 16},
        {Kind::Calibration, 0x0401, false, IDC_CALIBRATION_SHADING, 0, RGB(226, 226, 226), 155, Anchor::End,
         60 * quarter + 16},
        {Kind::IDTracking, 0x0409, false, IDC_ID_COLOR, 1, kCyan.value, quarter + 1, Anchor::Start,
         2 * (quarter + 1) + 16},
        {Kind::IDTracking, 0x040D, false, IDC_ID_COLOR, 1, kCyan.value, 155, Anchor::Start,
         27 * (quarter + 1) + 16},
        {Kind::Watermark, 0x0409, false, IDC_WMARK_COLOR, 1, kCyan.value, quarter + 1, Anchor::Start,
         2 * (quarter + 1) + 16},
        {Kind::Watermark, 0x0401, false, IDC_WMARK_COLOR, 1, kCyan.value, 155, Anchor::End,
         40 * (quarter + 1) + 16},
        {Kind::Calibration, 0x0401, true, IDC_CALIBRATION_SHADING, 0, RGB(226, 226, 226), 155, Anchor::End,
         28 * quarter + 16},
        {Kind::Watermark, 0x0401, true, IDC_WMARK_COLOR, 1, kCyan.value, 155, Anchor::Start,
         27 * (quarter + 1) + 16},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.kind) << " " << std::hex << test.language);
        UseLanguage(test.language);
        if (test.ansi) driver.BecomeAnsi();
        Open(test.kind, [&](HWND dialog) {
            const standin::Picture item = DrawnItem(dialog, test.combo, test.item);
            EXPECT_EQ(ColumnsOf(item, test.picture), std::pair(test.pictureLeft, test.pictureLeft + 15));
            // The picture covers rows 1 to 16. Row 0 must be free of it and row 16 must still show
            // it; a picture that began at the very top would end at row 15.
            EXPECT_NE(item.At(test.pictureLeft, 0), test.picture) << "one pixel below the item's top";
            EXPECT_EQ(item.At(test.pictureLeft, 16), test.picture);
            const auto [first, last] = ColumnsOf(item, GetSysColor(COLOR_WINDOWTEXT));
            // A letter's ink need not begin or end exactly at the edge of its cell, hence some
            // slack. A start at 20 accepts a first column from 20 to 23, and an end at 136 a last
            // column from 132 to 135.
            if (test.anchor == Anchor::Start) {
                EXPECT_GE(first, test.textAt);
                EXPECT_LE(first, test.textAt + 3);
            } else {
                EXPECT_LT(last, test.textAt);
                EXPECT_GE(last, test.textAt - 4);
            }
        });
    }
}

TEST_F(OwnerDrawnLists, OnlyTheCalibrationDialogSizesItsItemsFromTheStart) {
    const int system = SystemItemHeight();
    ASSERT_NE(system, 16) << "the system's height must differ from the swatch's to tell them apart";
    // A combo box asks for its item height while the dialog's controls are being created, before
    // WM_INITDIALOG. Only the calibration dialog's 16 takes effect at that moment; the other two
    // keep the system's height.
    const struct {
        Kind kind;
        int combo;
        int height;
    } cases[] = {{Kind::Calibration, IDC_CALIBRATION_SHADING, 16},
                 {Kind::Calibration, IDC_CALIBRATION_CONTRAST, 16},
                 {Kind::IDTracking, IDC_ID_COLOR, system},
                 {Kind::Watermark, IDC_WMARK_PATTERN, system}};
    for (const auto& test : cases) {
        Open(test.kind, [&](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessageW(dialog, test.combo, CB_GETITEMHEIGHT, 0, 0), test.height)
                << static_cast<int>(test.kind);
        });
    }
}

TEST_F(OwnerDrawnLists, OnceOpenTheWatermarkDialogAnswersLikeTheCalibrationDialog) {
    for (const auto& [kind, height] : {std::pair(Kind::Watermark, 16u), std::pair(Kind::IDTracking, 99u),
                                       std::pair(Kind::Calibration, 16u)}) {
        Open(kind, [&](HWND dialog) {
            // The 99 is a marker: still there afterwards, it means that the dialog left the
            // request unanswered, as the ID tracking dialog does. The watermark dialog answers 16
            // here, though its lists were created with the system's height.
            MEASUREITEMSTRUCT item{.CtlType = ODT_COMBOBOX, .itemHeight = 99};
            SendMessageW(dialog, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(item.itemHeight, height) << static_cast<int>(kind);
        });
    }
}

TEST_F(OwnerDrawnLists, TheMirroredCalibrationDialogHasTheTemplatesOwnStyles) {
    // The extended styles that turn a control's text and scroll bar for right-to-left reading.
    // None of the controls may have them, though the dialog is mirrored.
    constexpr LONG kReading = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
    UseLanguage(0x040D);
    Open(Kind::Calibration, [&](HWND dialog) {
        for (const int id :
             {IDC_SHADING_LABEL, IDC_TEXT_CONTRAST_LABEL, IDC_CALIBRATION_HINT, IDC_CALIBRATION_CONTRAST,
              IDC_CALIBRATION_SHADING, IDC_CALIBRATION_PRINT, IDOK, IDCANCEL}) {
            EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, id), GWL_EXSTYLE) & kReading, 0) << id;
        }
        // WS_CHILD, WS_VISIBLE and WS_GROUP, with the low bits at zero: a static text aligned
        // left.
        EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, IDC_SHADING_LABEL), GWL_STYLE), 0x50020000);
        // The mask keeps the window styles and the button's type and drops the bits between them,
        // where its text alignment is. What remains is WS_CHILD, WS_VISIBLE and WS_TABSTOP.
        EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, IDC_CALIBRATION_PRINT), GWL_STYLE) & 0xFFFF000F,
                  0x50010000);
    });
}

}  // namespace
