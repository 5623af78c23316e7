#include "ui/color_offer.h"

#include "module/colors.h"

void SwitchColorMatchingOff(PrivateDevMode job) {
    job.ColorMatchingOff().Set(true);
    job.ColorMatchingMethods().Set(0);
    job.ColorMatchingOption().Set(false);
}

bool HasColorProfiles(DeviceEntry device) { return device.ColorLevel() >= 4 && device.ColorLevel() <= 6; }

void DropMatchedProfile(PrivateDevMode job) {
    if (job.ColorProfile() == 21 || job.ColorProfile() == 100) job.ColorProfile().Set(0);
}

void ApplyColorLock(CApiDriverObject& driver, PrivateDevMode job) {
    constexpr unsigned kLevelWithDeepMonochrome = 5;
    const DeviceEntry device = DeviceEntry::Of(driver);
    if (!device.PrintsColor() || !IsColorLocked(UIRecord::Of(driver), job)) return;

    job.Color().Set(ColorMode::Monochrome);
    if (job.MatchesInColorOnly()) {
        SwitchColorMatchingOff(job);
        if (HasColorProfiles(device)) DropMatchedProfile(job);
    }
    job.ColorOption().Set(false);
    job.SecondColorOption().Set(false);
    if (device.ColorLevel() != kLevelWithDeepMonochrome) {
        job.FourBitsPerPixel().Set(false);
        job.SecondFourBitsPerPixel().Set(false);
    }
}

bool OfferColor(CApiDriverObject& driver, PrivateDevMode job) {
    ApplyColorLock(driver, job);
    return IsColorAllowed(driver, job);
}
