// Stands in for the driver's tracking library. Its mark hides nothing: it is a square grid of dots. The top
// row and the left column are full; the rest, row by row, is the payload's length in 16 bits and then the
// payload, high bits first.
#include <cmath>

#include "libraries/package_answer.h"

namespace standin {
namespace {

constexpr int kDotSizeResolution = 300;
constexpr int kPitchInDots = 4;
constexpr int kMarginCells = 2;

Bytes Message(const TrackingForm& form) {
    const size_t length = std::min<size_t>(form.payloadLength, sizeof form.payload);
    Bytes message{static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    message.insert(message.end(), form.payload, form.payload + length);
    return message;
}

Raster DrawGrid(ByteView message, int dot) {
    const int bits = static_cast<int>(message.size()) * 8;
    const int columns = static_cast<int>(std::ceil(std::sqrt(bits)));
    const int pitch = dot * kPitchInDots;
    // The module repeats whole bytes, and shifts every other row of marks by half a mark.
    const int side = ((1 + columns + 2 * kMarginCells) * pitch + 15) / 16 * 16;
    Stencil grid({side, side});
    const auto put = [&](int column, int row) {
        const POINT at{(kMarginCells + column) * pitch, (kMarginCells + row) * pitch};
        grid.Fill({at.x, at.y, at.x + dot, at.y + dot});
    };
    for (int i = 0; i <= columns; ++i) {
        put(i, 0);
        put(0, i);
    }
    for (int i = 0; i < bits; ++i) {
        if (message[i / 8] & 0x80 >> i % 8) put(1 + i % columns, 1 + i / columns);
    }
    return grid.Pixels();
}

void AnswerTracking(SecurityPackageRecord& request) {
    if (request.mode != PackageMode::Tracking) throw std::invalid_argument("not a tracking request");
    TrackingForm& form = request.tracking;
    const int dot = static_cast<int>(form.dotSize * request.resolution / kDotSizeResolution);
    const Raster grid = DrawGrid(Message(form), std::max(dot, 1));

    // Every mark that fits counts as embedded, whatever the page's content does to it.
    const RasterSize room = LargestTile(request);
    form.embeddedCount = (room.width / grid.size.width) * (room.height / grid.size.height);
    if (form.embeddedCount == 0) throw std::length_error("the mark is larger than the page");
    if (form.verify && form.embeddedCount < form.threshold) {
        request.result = SecurityPackageRecord::kCannotEmbedInThisMode;
    }
    Deliver(request, grid);
}

}  // namespace
}  // namespace standin

extern "C" __declspec(dllexport) void CreateSecurityPackageData(SecurityPackageRecord* request) {
    standin::Answer(*request, standin::AnswerTracking);
}
