#include "printing/page_reduction.h"

#include <algorithm>

float ReductionFactor(SIZE printable, uint32_t markWidth, uint32_t markHeight) {
    if (printable.cx <= 0 || printable.cy <= 0) return 1;
    const auto remaining = [](int64_t page, int64_t mark) {
        return static_cast<float>(page - mark - kTrackingMarkMargin) / static_cast<float>(page);
    };
    const float factor = std::max(remaining(printable.cx, markWidth), remaining(printable.cy, markHeight));
    return factor > 0 ? factor : 1;
}

// A float rounds the largest lengths up, out of the integer's range.
int32_t ScaleLength(int32_t length, float factor) {
    return static_cast<int32_t>(std::min<double>(static_cast<float>(length) * factor, INT32_MAX));
}

void ScaleEdges(RECT& rectangle, float factor) {
    for (LONG* const edge : {&rectangle.left, &rectangle.top, &rectangle.right, &rectangle.bottom}) {
        *edge = ScaleLength(*edge, factor);
    }
}

void ScalePage(ScalingRecord scaling, float factor) {
    scaling.Scale().Set(scaling.Scale() * factor);
    scaling.OffsetX().Set(ScaleLength(scaling.OffsetX(), factor));
    scaling.OffsetY().Set(ScaleLength(scaling.OffsetY(), factor));
}
