// The page's one tooltip window, which serves any number of controls.
#pragma once

#include <map>
#include <string>

#include "base/handles.h"

// A label without the dots that announce a dialog.
std::wstring StripEllipsis(std::wstring text, LANGID language);
// A label without its access key, for a tip: the first mark goes, or a doubled one becomes single.
// Scripts without Latin letters write the key apart, as in "(&N)", and the text's own form decides.
std::wstring StripMnemonic(std::wstring label, LANGID language);
// The same for an item of a list, where every mark before a letter goes. A mark at the end stays.
std::wstring RemoveAccessMark(std::wstring label, LANGID language);

class Tooltip {
public:
    // Gives the control that tip. The window is made on first need.
    void SetText(HWND page, HWND control, LANGID language, std::wstring text);
    void Destroy();

private:
    void Create(HWND page, LANGID language);

    UniqueWindow m_window;
    std::map<HWND, std::wstring> m_texts;
};
