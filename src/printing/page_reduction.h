// In presentation mode the host shrinks the page, so that the tracking mark has a band of its own.
#pragma once

#include "host/job_records.h"

// The white space that a tracking mark takes beside its own size, in pixels.
inline constexpr int kTrackingMarkMargin = 64;

// Frees a band along the edge where that costs least. 1 when there is no room for any.
float ReductionFactor(SIZE printable, uint32_t markWidth, uint32_t markHeight);

// These cut toward zero.
int32_t ScaleLength(int32_t length, float factor);
void ScaleEdges(RECT& rectangle, float factor);
void ScalePage(ScalingRecord scaling, float factor);
