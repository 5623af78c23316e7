#include "support/text_fit.h"

#include <algorithm>

#include "base/code_page.h"
#include "resource.h"
#include "support/user.h"
#include "ui/combo_drawing.h"

namespace {

// In pixels, what a control keeps from its text.
constexpr int kPushButtonEdges = 8;
constexpr int kCheckMark = 17;
constexpr int kItemEdges = 2;
constexpr int kItemPicture = kComboPictureSize + 6;
// The last pixels of a line are the gap below it.
constexpr int kLineGap = 2;

int Width(const RECT& box) { return box.right - box.left; }
int Height(const RECT& box) { return box.bottom - box.top; }
LONG StyleOf(HWND control) { return GetWindowLongW(control, GWL_STYLE); }

RECT BoundsOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds;
}

bool IsA(HWND control, const wchar_t* kind) {
    wchar_t name[32] = {};
    GetClassNameW(control, name, std::size(name));
    return lstrcmpiW(name, kind) == 0;
}

SIZE Measure(HWND control, const std::wstring& text, UINT format, int width = 0) {
    const WindowDC screen(control);
    const SelectedObject font(screen.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT box{0, 0, width, 0};
    DrawTextW(screen.Get(), text.c_str(), -1, &box, format | DT_CALCRECT);
    return {box.right, box.bottom};
}

class Inspection {
public:
    explicit Inspection(HWND dialog) : m_dialog(dialog) {
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            if (IsWindowVisible(control)) m_controls.push_back(control);
        }
        for (const HWND control : m_controls) {
            if (IsA(control, L"ComboBox")) CheckItems(control);
            if (IsLabel(control)) CheckLabel(control);
        }
    }

    std::vector<std::string> misfits;

private:
    static bool IsLabel(HWND control) {
        return (IsA(control, L"Static") || IsA(control, L"Button")) && !TextOf(control).empty();
    }

    void Report(HWND control, const std::wstring& text, const std::string& problem) {
        misfits.push_back("control " + std::to_string(GetDlgCtrlID(control)) + ": \"" +
                          Narrow(text, CP_UTF8) + "\" " + problem);
    }

    void ReportWidth(HWND control, const std::wstring& text, int needed, int room) {
        Report(control, text, "needs " + std::to_string(needed) + " pixels and has " + std::to_string(room));
    }

    void CheckItems(HWND combo) {
        const int id = GetDlgCtrlID(combo);
        if (id == IDC_PAGE_FONT || id == IDC_WMARK_FONT) return;  // The faces' names are not ours.
        COMBOBOXINFO parts{sizeof parts};
        GetComboBoxInfo(combo, &parts);
        const int room =
            Width(parts.rcItem) - (StyleOf(combo) & CBS_OWNERDRAWFIXED ? kItemPicture : kItemEdges);
        for (const std::wstring& item : ItemsOf(m_dialog, id)) {
            const int needed = Measure(combo, item, DT_SINGLELINE | DT_NOPREFIX).cx;
            if (needed > room) ReportWidth(combo, item, needed, room);
        }
    }

    void CheckLabel(HWND label) {
        const bool button = IsA(label, L"Button");
        const bool push = button && (StyleOf(label) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
        const bool wraps = !button || StyleOf(label) & BS_MULTILINE;
        const int kept = push ? kPushButtonEdges : button ? kCheckMark : 0;
        const RECT bounds = BoundsOf(label);
        const int room = Width(bounds) - kept;
        const std::wstring text = TextOf(label);
        const SIZE line = Measure(label, text, DT_SINGLELINE);
        const SIZE block = wraps ? Measure(label, text, DT_WORDBREAK, room) : line;
        const int lines = std::max<int>(Height(bounds) / line.cy, 1);
        if (block.cx > room || block.cy > lines * line.cy)
            return ReportWidth(label, text, line.cx, lines * room);
        if (line.cy - kLineGap > Height(bounds)) return Report(label, text, "is too high");
        CheckNeighbours(label, push ? bounds : TextBounds(label, {block.cx + kept, block.cy - kLineGap}));
    }

    // A label may be wider than its text, and lie under its neighbour with the rest.
    static RECT TextBounds(HWND label, SIZE text) {
        RECT bounds = BoundsOf(label);
        const bool atRight = GetWindowLongW(label, GWL_EXSTYLE) & WS_EX_RIGHT ||
                             (IsA(label, L"Static") && (StyleOf(label) & SS_TYPEMASK) == SS_RIGHT);
        if (atRight) bounds.left = bounds.right - text.cx;
        bounds.right = bounds.left + text.cx;
        bounds.bottom = bounds.top + text.cy;
        return bounds;
    }

    // What comes later covers the text. An earlier label is checked in its own turn, and an earlier rule
    // may lie behind a heading.
    void CheckNeighbours(HWND label, const RECT& text) {
        bool later = false;
        for (const HWND other : m_controls) {
            const RECT taken = BoundsOf(other);
            RECT common{};
            if (other == label) {
                later = true;
            } else if (IntersectRect(&common, &text, &taken) && (later || !IsA(other, L"Static"))) {
                Report(label, TextOf(label),
                       "runs " + std::to_string(Width(common)) + " pixels into control " +
                           std::to_string(GetDlgCtrlID(other)));
            }
        }
    }

    HWND m_dialog;
    std::vector<HWND> m_controls;
};

}  // namespace

std::vector<std::string> FindMisfits(HWND dialog) { return Inspection(dialog).misfits; }
