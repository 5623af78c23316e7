// What a dialog looks like: the items of its owner-drawn lists, and whether its texts have room.
#pragma once

#include <functional>
#include <vector>

#include "driver/picture.h"
#include "support/dialog_template.h"
#include "support/text_fit.h"

// The item as the dialog draws it into a list.
standin::Picture DrawnItem(HWND dialog, int combo, int index);

// The control, or what lies `inset` pixels inside its edges, as the screen shows it once waiting messages
// are handled. Nothing is painted anew for this.
standin::Picture OnScreen(HWND dialog, int id, int inset = 0);

// Whether the dialog that `open` runs is on screen once it has answered WM_INITDIALOG. It is then cancelled.
bool IsShownByItsInit(const std::function<void()>& open);

// The languages that Wine's own fonts can write, and so measure. scripts/languages measures all.
inline constexpr LANGID kMeasurableLanguages[] = {0x0401, 0x0403, 0x0405, 0x0406, 0x0407, 0x0409, 0x040A,
                                                  0x040B, 0x040C, 0x0C0C, 0x040E, 0x0410, 0x0413, 0x0414,
                                                  0x0415, 0x0416, 0x0816, 0x0418, 0x0419, 0x041D, 0x041F};
