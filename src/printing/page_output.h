// Puts a library's raster on the page: a small tile as a PCL XL pattern, anything else as a page mask
// that the host draws. It keeps what it made for the pages that follow.
#pragma once

#include <optional>

#include "formats/raster.h"
#include "module/bitmap.h"
#include "module/records.h"
#include "printing/page_geometry.h"

// The page that the host is rendering.
struct PageTarget {
    void Write(ByteView bytes) const {
        if (!bytes.empty()) job.WritePageData(bytes.data(), bytes.size());
    }

    CApiJobObject& job;
    CApiPageObject* page;
    uint32_t pageDescription;
    bool sharedState;
    PageGeometry geometry;
    float scale;  // Of its content, in presentation mode.
};

struct MarkStyle {
    Ink ink;
    bool customTile;
    std::optional<TrackingMode> tracking;  // Nothing for a watermark.
};

class PageOutput {
public:
    // An output that is smaller than its size needs, or whose size is not sound, draws nothing.
    void DrawPackage(const PageTarget& target, const MarkStyle& style, Raster output);

    bool IsEmpty() const { return !m_mask && m_tile.bits.empty(); }
    // False when the page would need a mask and only the tile is at hand, or the other way round.
    bool CanRepeat(const PageTarget& target, const MarkStyle& style) const;
    void Repeat(const PageTarget& target, const MarkStyle& style) const;
    void Clear();

private:
    void MakeMask(const PageTarget& target, const MarkStyle& style, RasterView output);
    void DrawMask(const PageTarget& target, Ink ink) const;

    RasterSize m_outputSize;
    // At most one of these is in use.
    Raster m_tile;
    std::unique_ptr<CObjBitmap> m_mask;
};
