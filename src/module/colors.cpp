#include "module/colors.h"

#include "formats/text.h"

RecordColor MakeRecordColor(MarkColor color, std::wstring_view name) {
    RecordColor stored{.value = color.value, .nameId = color.nameId};
    SetFieldText(stored.name, name);
    return stored;
}

MarkColor PrintedInk(COLORREF value) {
    if (value == kBlack.value) return kBlack;
    return value == kCyan.value ? kCyan : kMagenta;
}

bool IsColorLocked(UIRecord ui, PrivateDevMode job) { return ui.ColorLock() && !job.LiftsColorLock(); }

bool IsMonochromeRequested(DeviceEntry device, UIRecord ui, PrivateDevMode job) {
    return IsColorLocked(ui, job) || (device.HonoursMonochromeRequest() && ui.AsksForMonochrome()) ||
           job.Color() == ColorMode::Monochrome ||
           (job.Color() == ColorMode::Automatic && job.AutomaticIsMonochrome());
}

bool IsColorAllowed(CApiDriverObject& driver, PrivateDevMode job) {
    const DeviceEntry device = DeviceEntry::Of(driver);
    return device.PrintsColor() && !IsMonochromeRequested(device, UIRecord::Of(driver), job);
}

bool IsTrackingColorAllowed(CApiDriverObject& driver, PrivateDevMode job) {
    const DeviceEntry device = DeviceEntry::CapabilitiesOf(driver);
    const UIRecord ui = UIRecord::Of(driver);
    return device.PrintsColor() && !ui.ColorLock() && !job.AutomaticIsMonochrome() &&
           !IsMonochromeRequested(device, ui, job);
}

unsigned ColorBitsPerPixel(DeviceEntry device, PrivateDevMode job) {
    if (job.FourBitsPerPixel() || device.BitsPerPixel() == 4) return 4;
    return device.PrintsTwoBitColor() ? 2 : 1;
}
