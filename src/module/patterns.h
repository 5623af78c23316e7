// The background patterns of a watermark, and which of them a printer offers.
#pragma once

#include "host/driver_objects.h"
#include "module/records.h"

// Which patterns join the twenty standard ones. The guard pattern has a switch of its own and is never
// among them.
struct PatternOffer {
    bool solid = false;   // "Qz_SWMSolid" allows the solid fill.
    bool custom = false;  // The driver's folder holds the custom tile.

    // As the printer's value and its folder say now.
    static PatternOffer Of(CApiDriverObject& driver);

    // Whether the list of patterns holds it.
    bool Offers(Pattern pattern) const;
    // What a job prints for a stored pattern: the default pattern in place of one that is withheld, and a
    // solid fill in place of one that it does not know.
    Pattern Printed(Pattern stored) const;
    // What a list of patterns shows for it: what prints, where the list holds that; else the stored pattern,
    // which it lacks too.
    Pattern Shown(Pattern stored) const;
};
