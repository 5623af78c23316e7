/*
 * Checks how the page's dialog template, its layout and the language of its later set-up follow
 * from the language, the host and the Windows version. The fixture creates dialogs from the
 * plugin's own resources, and the layout tests compare a control's rectangle before and after the
 * code under test has run. The plain template is the yardstick: control ids, styles and shifts are
 * all measured against it. Choices that depend on Windows run under a faked GetVersionExA instead
 * of on a page. The driver's settings have to be made before a page is laid out, because the
 * layout is given the driver.
 */
#include "controls/page_language.h"

#include <commctrl.h>

#include <map>
#include <set>

#include "resource.h"
#include "support/dialog_template.h"
#include "support/printer_test.h"
#include "support/user.h"
#include "ui/controls.h"

namespace {

constexpr LANGID kGerman = 0x0407;

class PageLayout : public PrinterTest {
protected:
    // The common controls are registered first, since a dialog whose template names an
    // unregistered window class is not created. There is no dialog procedure, so the page stays as
    // its template describes it until a test changes it. The caller owns the window.
    UniqueWindow Create(UINT id) {
        InitCommonControls();
        return UniqueWindow(
            CreateDialogParamW(plugin.Module(), MAKEINTRESOURCEW(id), m_owner.Get(), nullptr, 0));
    }

    // How far a control's left edge and top have moved, and how much it has grown in width and height.
    std::array<LONG, 4> Change(LANGID language, int control) {
        driver.language = language;
        // A new page for each measurement, so that shifts do not add up from one case to the next.
        const UniqueWindow page = Create(IDD_PAGE_PLAIN);
        const RECT before = GetControlRect(page.Get(), control);
        RelayoutForLanguage(page.Get(), driver);
        const RECT after = GetControlRect(page.Get(), control);
        const LONG dx = after.left - before.left;
        const LONG dy = after.top - before.top;
        // Taking dx off the movement of the right edge leaves the growth in width. A left edge
        // that moves 20 to the right while the right edge stays gives 0 - 20 = -20, so the result
        // is {20, 0, -20, 0}.
        return {dx, dy, after.right - before.right - dx, after.bottom - before.bottom - dy};
    }

private:
    const UniqueWindow m_owner = MakeOwnerWindow(plugin.Module());
};

// Lists the direct children only, in z-order, which may differ between templates; compare the
// result without regard to order. A null page gives an empty list.
std::vector<int> ControlsOf(HWND page) {
    std::vector<int> ids;
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        ids.push_back(GetDlgCtrlID(control));
    }
    return ids;
}

TEST_F(PageLayout, TheTemplateFollowsTheLanguageTheHostAndWindows) {
    const struct {
        LANGID language, host;
        DWORD windows;
        UINT id, codePage;
    } cases[] = {
        {0x0409, 0x0405, 6, IDD_PAGE_SEGOE, 1252},
        {0x0409, 0x0409, 5, IDD_PAGE_PLAIN, 1252},
        {0x0409, 0x0409, 4, IDD_PAGE_CLASSIC, 1252},
        {0x0405, kGerman, 6, IDD_PAGE_SEGOE, 1252},
        {kFrenchCanada, kFrenchCanada, 6, IDD_PAGE_PLAIN, 1252},
        {0x0419, kGerman, 6, IDD_PAGE_PLAIN, 1251},
        {0x0411, kGerman, 6, IDD_PAGE_JAPANESE, 932},
        {193, 193, 6, IDD_PAGE_TRADITIONAL_CHINESE, 950},
        {0x0429, 0x0429, 6, IDD_PAGE_RIGHT_TO_LEFT, 1256},
        {0x040D, 0x040D, 6, IDD_PAGE_RIGHT_TO_LEFT, 1255},
    };
    for (const auto& c : cases) {
        // Declared before the choice is made and kept for the whole iteration. Only the major
        // version is filled in.
        const auto windows = FAKE(GetVersionExA, [&](OSVERSIONINFOA* version) {
            version->dwMajorVersion = c.windows;
            return TRUE;
        });
        const PageTemplate chosen = ChooseTemplate(c.language, c.host);
        // The pointer difference is the index of the case, which tells a failure in the table
        // apart from the others.
        EXPECT_EQ(chosen.id, c.id) << &c - cases;
        EXPECT_EQ(chosen.codePage, c.codePage) << &c - cases;
    }
}

TEST_F(PageLayout, EveryTemplateHoldsTheSameControlsWithinItsEdges) {
    const std::vector<int> controls = ControlsOf(Create(IDD_PAGE_PLAIN).Get());
    // Also catches a page that could not be created: its empty list would otherwise leave the
    // loops below with nothing to compare.
    ASSERT_EQ(std::set(controls.begin(), controls.end()).size(), 47U);
    // Relies on the template ids being consecutive, with the classic one first and the plain one
    // last. A template numbered outside that range is not tested.
    for (UINT id = IDD_PAGE_CLASSIC; id <= IDD_PAGE_PLAIN; ++id) {
        const UniqueWindow page = Create(id);
        EXPECT_THAT(ControlsOf(page.Get()), testing::UnorderedElementsAreArray(controls)) << id;
        RECT client{};
        GetClientRect(page.Get(), &client);
        for (const int control : controls) {
            const RECT bounds = GetControlRect(page.Get(), control);
            // PtInRect leaves out the right and bottom edges, so a control must end short of them:
            // in a client area 300 wide, 299 passes and 300 fails.
            EXPECT_TRUE(PtInRect(&client, {bounds.right, bounds.bottom})) << id << ' ' << control;
        }
    }
}

// The mirrored template moves the controls and turns the spin's arrows to the other side. No template
// changes how a control's text reads or where it stands in its box.
TEST_F(PageLayout, EveryTemplateGivesItsControlsTheSameStyles) {
    const std::pair<LONG, std::vector<int>> kStyles[] = {
        {0x50020000,  // labels
         {IDC_PAGE_WATERMARKS_LABEL, IDC_PAGE_LINES_LABEL, IDC_PAGE_FONT_LABEL, IDC_PAGE_ANGLE_LABEL,
          IDC_PAGE_PATTERN_LABEL, IDC_PAGE_COLOR_LABEL, IDC_PAGE_DENSITY_LABEL, IDC_PAGE_CONTRAST_LABEL,
          IDC_PAGE_NAME_LABEL, IDC_PAGE_PRINT_ONTO_LABEL, IDC_PAGE_RANGE_HINT}},
        {0x50210003,
         {IDC_PAGE_WATERMARKS, IDC_PAGE_LINE_KIND_1, IDC_PAGE_LINE_KIND_2, IDC_PAGE_LINE_KIND_3,
          IDC_PAGE_PATTERN, IDC_PAGE_COLOR, IDC_PAGE_DENSITY, IDC_PAGE_CONTRAST}},
        {0x50310003, {IDC_PAGE_FONT, IDC_PAGE_FONT_SIZE, IDC_PAGE_PRINT_ONTO}},
        {0x50010000, {IDC_PAGE_NEW, IDC_PAGE_DELETE, IDC_PAGE_PRINT_SAMPLE, IDC_PAGE_SAVE}},
        {0x50810080,
         {IDC_PAGE_LINE_TEXT_1, IDC_PAGE_LINE_TEXT_2, IDC_PAGE_LINE_TEXT_3, IDC_PAGE_NAME, IDC_PAGE_RANGE}},
        {0x50810000, {IDC_PAGE_ANGLE}},
        {0x50000035, {IDC_PAGE_ANGLE_SPIN}},
        {0x50010003, {IDC_PAGE_GUARD}},
        {0x50012403, {IDC_PAGE_FRONT_COVER, IDC_PAGE_FOOTER, IDC_PAGE_OVERPRINT}},
        {0x5001184C, {IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ALIGN_TOOLBAR}},
        {0x50001007, {IDC_PAGE_PATTERN_RULE, IDC_PAGE_PRINT_ONTO_RULE, IDC_PAGE_BOTTOM_RULE}},
        {0x5000030B,
         {IDC_PAGE_ANGLE_ICON, IDC_PAGE_PATTERN_ICON, IDC_PAGE_DENSITY_ICON, IDC_PAGE_CONTRAST_ICON}},
        {0x50000007, {IDC_PAGE_PREVIEW}},
    };
    std::map<int, LONG> plain;
    for (const auto& [style, ids] : kStyles) {
        for (const int id : ids) plain[id] = style;
    }
    // An id listed under two styles would overwrite itself in the map and leave fewer than 47, as
    // would one left out.
    ASSERT_EQ(plain.size(), 47U);
    std::map<int, LONG> mirrored = plain;
    // Bit 0x4 gives way to 0x8, and the rest of the spin's style stays.
    mirrored[IDC_PAGE_ANGLE_SPIN] = 0x50000039;
    for (UINT id = IDD_PAGE_CLASSIC; id <= IDD_PAGE_PLAIN; ++id) {
        std::map<int, LONG> found;
        for (const TemplateControl& control : TemplateControls(plugin.Module(), id)) {
            EXPECT_EQ(control.extendedStyle, 0) << id << ' ' << control.id;
            found[control.id] = control.style;
        }
        // Comparing whole maps reports a missing or an additional control as well as a different
        // style.
        EXPECT_EQ(found, id == IDD_PAGE_RIGHT_TO_LEFT ? mirrored : plain) << id;
    }
}

// The two flags stand for the host. For 0x041E the guard grows 15 in height with both set, but 5
// with only the second. The language counts in full, not just its primary part: the two Portuguese
// rows both widen the footer by 50, but only one makes it 15 taller.
TEST_F(PageLayout, TheHostChoosesTheTableAndTheLanguageTheRow) {
    const struct {
        bool relayout, relayout2;
        LANGID language;
        int control;
        std::array<LONG, 4> change;
    } cases[] = {
        {false, false, 0x0409, IDC_PAGE_FOOTER, {0, 0, 0, 0}},
        {false, false, 0x0C07, IDC_PAGE_LINE_TEXT_3, {20, 0, -20, 0}},
        {false, false, 0x0416, IDC_PAGE_FOOTER, {0, 0, 50, 0}},
        {false, false, kPortuguesePortugal, IDC_PAGE_FOOTER, {0, 0, 50, 15}},
        {false, false, 0x0419, IDC_PAGE_ALIGN_TOOLBAR, {50, 5, 0, 0}},
        {false, false, 0x040C, IDC_PAGE_CONTRAST, {25, 0, 25, 0}},
        {true, true, 0x041E, IDC_PAGE_GUARD, {0, -10, 25, 15}},
        {true, false, 0x0416, IDC_PAGE_FOOTER, {0, 0, 0, 0}},
        {false, true, 0x041E, IDC_PAGE_GUARD, {0, -10, 25, 5}},
        {false, true, 0x0412, IDC_PAGE_NEW, {-40, 0, 20, 0}},
    };
    for (const auto& c : cases) {
        driver.relayout = c.relayout;
        driver.relayout2 = c.relayout2;
        EXPECT_EQ(Change(c.language, c.control), c.change) << &c - cases;
    }
}

TEST_F(PageLayout, AFixedLanguageIsLaidOutInPlaceOfTheHosts) {
    driver.UI().UsesFixedLanguage().Set(true);
    driver.UI().FixedLanguage().Set(kGerman);
    // Change gives the driver English, so a range box that widens by 45 shows that the fixed
    // German was used.
    EXPECT_THAT(Change(kEnglishUnitedStates, IDC_PAGE_RANGE), testing::ElementsAre(0, 0, 45, 0));
}

TEST_F(PageLayout, RussianFooterLabelGetsTwoLinesBeforeItsToolbar) {
    // The first pair is spelled out because the list takes its element type from it; the braced
    // second one has none of its own.
    for (const auto& [language, shift] : {std::pair(LANGID{0x0419}, 10), {kGerman, 0}}) {
        const UniqueWindow page = Create(IDD_PAGE_PLAIN);
        const RECT cover = GetControlRect(page.Get(), IDC_PAGE_FRONT_COVER);
        const RECT footer = GetControlRect(page.Get(), IDC_PAGE_FOOTER);
        MakeRoomBesideFooterToolbar(page.Get(), language);
        EXPECT_EQ(GetControlRect(page.Get(), IDC_PAGE_FRONT_COVER).top, cover.top - shift) << language;
        const RECT moved = GetControlRect(page.Get(), IDC_PAGE_FOOTER);
        EXPECT_EQ(moved.top, footer.top - shift) << language;
        // With the top 10 higher and the bottom unmoved, the footer label is 10 taller, and the
        // cover above has made way by the same 10.
        EXPECT_EQ(moved.bottom, footer.bottom) << language;
    }
}

// Which language the toolbars and the lock button go by, once template and font are chosen.
TEST_F(PageLayout, LaterWindowsSetUpByTheHostsLanguageWhereItChoseALatinTemplateOrFace) {
    constexpr LANGID kEnglish = 0x0409, kFrench = 0x040C, kRussian = 0x0419, kDutch = 0x0413;
    // The two Russian rows differ only in the host: with an English one the result stays 0x0419,
    // with a Dutch one it becomes 0x0413.
    const struct {
        LANGID language, host;
        DWORD windows;
        LANGID result;
    } cases[] = {
        {kFrench, kEnglish, 6, kEnglish},   // French has no template of its own.
        {kFrench, kGerman, 5, kFrench},     // Nor does earlier Windows ask the host.
        {kRussian, kEnglish, 6, kRussian},  // A template and a face of their own.
        {kRussian, kDutch, 6, kDutch},      // The Dutch host chose the Latin face.
        {0x0411, kEnglish, 6, 0x0411},      // Japanese
        {0x040D, 0x040D, 6, 0x040D},        // Hebrew, which takes no fixed language
    };
    for (const auto& c : cases) {
        const auto windows = FAKE(GetVersionExA, [&](OSVERSIONINFOA* version) {
            version->dwMajorVersion = c.windows;
            return TRUE;
        });
        EXPECT_EQ(SetUpLanguage(c.language, c.host), c.result) << &c - cases;
    }
}

}  // namespace
