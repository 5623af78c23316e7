// The page's one tooltip window, which serves any number of controls.
#pragma once

#include <map>
#include <string>

#include "base/handles.h"

// A label without the dots that announce a dialog.
std::wstring StripEllipsis(std::wstring text, LANGID language);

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
