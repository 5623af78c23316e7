// Measures the texts of a dialog's controls against the room that they have.
#pragma once

#include <string>
#include <vector>

#include "base/win32.h"

// One line for each text that is cut off or runs into another control.
// Of a combo box every item counts, as it looks when the list is closed.
std::vector<std::string> FindMisfits(HWND dialog);
