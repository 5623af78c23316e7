// The document that the stand-in driver prints.
#pragma once

#include "drawing/stencil.h"

namespace standin {

// Lays the page out for a place of any shape, and draws it there. Pages count from 1.
void DrawDocumentPage(Stencil& sheet, const RECT& place, int number);

}  // namespace standin
