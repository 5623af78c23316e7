#include "ui/color_offer.h"

#include "module/colors.h"

void SwitchColorMatchingOff(PrivateDevMode job) {
    job.ColorMatchingOff().Set(true);
    job.ColorMatchingMethods().Set(0);
    job.ColorMatchingOption().Set(false);
}

void DropMatchedProfile(PrivateDevMode job) {
    if (job.UsesMatchedProfile()) job.ColorProfile().Set(0);
}

void ApplyColorLock(CApiDriverObject& driver, PrivateDevMode job) {
    const DeviceEntry device = DeviceEntry::Of(driver);
    if (!device.PrintsColor() || !IsColorLocked(UIRecord::Of(driver), job)) return;

    job.Color().Set(ColorMode::Monochrome);
    if (job.MatchesInColorOnly()) {
        SwitchColorMatchingOff(job);
        if (device.HasColorProfiles()) DropMatchedProfile(job);
    }
    job.ColorOption().Set(false);
    job.SecondColorOption().Set(false);
    if (!device.KeepsFourBitMonochrome()) {
        job.FourBitsPerPixel().Set(false);
        job.SecondFourBitsPerPixel().Set(false);
    }
}

bool OfferColor(CApiDriverObject& driver, PrivateDevMode job) {
    ApplyColorLock(driver, job);
    return IsColorAllowed(driver, job);
}
