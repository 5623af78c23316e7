// Whether the mark goes onto the outside of the front cover, and who decides that.
#pragma once

#include "host/plugin_data.h"
#include "host/records.h"

enum class CoverOption {
    NotOffered,  // The job has no cover.
    Selectable,  // The user decides.
    ForcedOn,    // The job's first page is printed on the cover, and carries the mark.
    ForcedOff,
};

CoverOption CoverOptionFor(PrivateDevMode job, const SecurityPkgPluginData& block);
