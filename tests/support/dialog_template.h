// Dialog templates as the module carries them, before a dialog changes anything.
#pragma once

#include <vector>

#include "base/win32.h"

// A control as its dialog template gives it.
struct TemplateControl {
    int id;
    LONG style, extendedStyle;
    RECT place;  // left, top, width and height in dialog units
};

// The controls of an extended dialog template in the module, in template order.
std::vector<TemplateControl> TemplateControls(HMODULE module, UINT id);
