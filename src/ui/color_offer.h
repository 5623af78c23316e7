// What the administrator's colour lock does to the host's own settings when one of our windows opens.
#pragma once

#include "host/records.h"

// Leaves the job without colour matching.
void SwitchColorMatchingOff(PrivateDevMode job);

// Leaves the job without a profile that needs colour matching.
void DropMatchedProfile(PrivateDevMode job);

// On a colour printer under the lock, makes the job monochrome. That stays, however the window is closed.
void ApplyColorLock(CApiDriverObject& driver, PrivateDevMode job);

// Applies the lock, and says whether colours other than black may be offered.
bool OfferColor(CApiDriverObject& driver, PrivateDevMode job);
