// The page in device pixels.
#pragma once

#include "host/job_objects.h"

struct PageGeometry {
    POINT origin{};  // Of the printable area.
    SIZE printable{};
    SIZE physical{};
    int kind = 0;  // The host's.

    // A mark made for one page serves the other.
    bool Matches(const PageGeometry& other) const {
        return printable.cx == other.printable.cx && printable.cy == other.printable.cy && kind == other.kind;
    }
};

// The page kind that goes with portrait.
inline constexpr int kUprightPage = 1;

PageGeometry GeometryFor(CApiDriverObject& driver, uint32_t orientation);

// In the job's present orientation, or in portrait when the host turns the page itself.
PageGeometry GeometryOfJob(CApiJobObject& job);
