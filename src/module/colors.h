// The colours of a mark, and when the host allows them.
#pragma once

#include <string_view>

#include "host/records.h"
#include "module/records.h"
#include "resource.h"

struct MarkColor {
    COLORREF value;
    UINT nameId;
};

inline constexpr MarkColor kBlack{RGB(0, 0, 0), IDS_COLOR_BLACK};
inline constexpr MarkColor kYellow{RGB(255, 255, 0), IDS_COLOR_YELLOW};
inline constexpr MarkColor kCyan{RGB(0, 255, 255), IDS_COLOR_CYAN};
inline constexpr MarkColor kMagenta{RGB(255, 0, 255), IDS_COLOR_MAGENTA};
inline constexpr MarkColor kMarkColors[] = {kBlack, kYellow, kCyan, kMagenta};

RecordColor MakeRecordColor(MarkColor color, std::wstring_view name);

// A job prints black and cyan as they are, and any other colour in the other ink, magenta.
MarkColor PrintedInk(COLORREF value);

// The administrator has locked colour, and this job does not lift the lock.
bool IsColorLocked(UIRecord ui, PrivateDevMode job);

// The lock, or the settings of the printer or the job, ask for black and white.
bool IsMonochromeRequested(DeviceEntry device, UIRecord ui, PrivateDevMode job);

// The device prints colour and nothing asks it not to.
bool IsColorAllowed(CApiDriverObject& driver, PrivateDevMode job);
// Stricter, for a tracking mark: the capabilities speak for the device, no job lifts the lock, and the
// automatic mode's choice of monochrome counts in every mode.
bool IsTrackingColorAllowed(CApiDriverObject& driver, PrivateDevMode job);

// What a colour device prints the job with: 1, 2 or 4.
unsigned ColorBitsPerPixel(DeviceEntry device, PrivateDevMode job);
