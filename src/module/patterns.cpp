#include "module/patterns.h"

#include "host/driver_files.h"
#include "host/driver_values.h"

PatternOffer PatternOffer::Of(CApiDriverObject& driver) {
    return {.solid = IsSolidPatternOffered(driver), .custom = HasCustomTile(driver)};
}

bool PatternOffer::Offers(Pattern pattern) const {
    if (pattern < Pattern::Solid) return true;
    return pattern == Pattern::Solid ? solid : pattern == Pattern::Custom && custom;
}

Pattern PatternOffer::Printed(Pattern stored) const {
    if (stored > Pattern::Custom) return Pattern::Solid;
    const bool withheld = (stored == Pattern::Solid && !solid) || (stored == Pattern::Custom && !custom);
    return withheld ? kDefaultPattern : stored;
}

Pattern PatternOffer::Shown(Pattern stored) const {
    const Pattern printed = Printed(stored);
    return Offers(printed) ? printed : stored;
}
