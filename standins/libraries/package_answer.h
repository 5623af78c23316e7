// The libraries' side of the two calls. They keep nothing between the two, and make the output twice.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "drawing/stencil.h"

namespace standin {

// Tells the size of the output, or fills the buffer that was made for that size.
inline void Deliver(ByteView output, bool fill, uint8_t* buffer, uint32_t& size) {
    if (!fill) {
        size = output.size();
    } else if (buffer) {
        if (output.size() > size) throw std::length_error("the request has changed");
        std::ranges::copy(output, buffer);
    }
}

inline void Deliver(SecurityPackageRecord& request, ByteView output) {
    Deliver(output, request.output != nullptr, request.output, request.outputSize);
}

inline void Deliver(SecurityPackageRecord& request, const Raster& mask) {
    request.outputWidth = mask.size.width;
    request.outputHeight = mask.size.height;
    Deliver(request, mask.bits);
}

inline int ToPixels(const SecurityPackageRecord& request, int points) {
    return MulDiv(points, static_cast<int>(request.resolution), kPointsPerInch);
}

inline RasterSize PrintableSize(const SecurityPackageRecord& request) {
    const PackageBox& box = request.pageBox;
    const RasterSize size{ToPixels(request, box.right - box.left), ToPixels(request, box.bottom - box.top)};
    if (!size.IsSound()) throw std::invalid_argument("there is no page");
    return size;
}

// The module repeats an output that is well within the page; a larger one it cuts or takes for the page.
inline RasterSize LargestTile(const SecurityPackageRecord& request) {
    constexpr int kClearance = 64;
    const RasterSize page = PrintableSize(request);
    return {page.width - kClearance, page.height - kClearance};
}

// No exception leaves a library.
inline void Answer(SecurityPackageRecord& request, void (*answer)(SecurityPackageRecord&)) try {
    answer(request);
} catch (const std::exception&) {
    constexpr uint32_t kFailed = 1;
    request.result = kFailed;
}

}  // namespace standin
