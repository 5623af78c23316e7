// Resources of the module's own types.
#pragma once

#include "base/handles.h"
#include "formats/bytes.h"

// Valid while the module stays loaded. Empty when the resource is missing.
ByteView ResourceBytes(HMODULE module, UINT id, const char* type);

// A "PNGS" resource as a 24-bit DIB section. Null when it is missing or does not decode.
UniqueBitmap LoadPngResource(HMODULE module, UINT id);
