#include "printing/page_output.h"

#include "formats/mask_fitting.h"
#include "formats/pattern_painter.h"
#include "formats/tiling.h"
#include "host/driver_files.h"
#include "host/job_records.h"
#include "module/colors.h"
#include "module/watermark_image.h"
#include "printing/page_reduction.h"

namespace {

// With fewer tiles on the page, a pattern saves nothing.
constexpr int64_t kMinTilesPerPage = 3;
// From the top left corner to the first whole tile of a mark that lies all over the page.
constexpr int kTrackingGridInset = 56;
constexpr uint32_t kMaskRasterOperations[] = {0x00880000, 0x00FF0062};

RasterSize PageSize(const PageTarget& target) {
    return {target.geometry.printable.cx, target.geometry.printable.cy};
}

RgbColor ColorOf(Ink ink) {
    switch (ink) {
        case Ink::Cyan: return {0, 255, 255};
        case Ink::Magenta: return {255, 0, 255};
        case Ink::Yellow: return {255, 255, 0};
        default: return {0, 0, 0};
    }
}

bool GoesAsPattern(const PageTarget& target, const MarkStyle& style, RasterSize tile) {
    if (target.sharedState || style.customTile || target.pageDescription == kRasterPage) return false;
    const RasterSize page = PageSize(target);
    return tile.width < page.width && tile.height < page.height &&
           int64_t{page.width} * page.height >= kMinTilesPerPage * tile.width * tile.height;
}

TileGrid WatermarkGrid(const PageTarget& target, RasterSize tile) {
    const RasterSize page = PageSize(target);
    TileGrid grid = TileGrid::Centered(tile, page);
    if (OutputRecord::Of(*target.job.GetDriverObject()).TilesFromPaperEdge()) {
        grid.top -= std::clamp<int>(target.geometry.origin.y, -page.height, page.height);
    }
    return grid;
}

// One tile lies whole in the area that the mode keeps white.
TileGrid TrackingGrid(TrackingMode mode, RasterSize tile, RasterSize page) {
    constexpr int kInset = kTrackingMarkMargin / 2;
    const int left = PhaseOfTileAt(page.width - kInset - tile.width, tile.width).first;
    switch (mode) {
        case TrackingMode::UpperRight: return {left, kInset - tile.height};
        case TrackingMode::Presentation:
            return {left, PhaseOfTileAt(page.height - kInset - tile.height, tile.height).first};
        default: return {kTrackingGridInset - tile.width, kTrackingGridInset - tile.height};
    }
}

// The white is named in the colour space of the page: RGB while the job prints in colour, as one that
// lifts the colour lock does.
pclxl::ColorSpace PageColorSpace(CApiDriverObject& driver) {
    return IsColorAllowed(driver, PrivateDevMode::Of(driver)) ? pclxl::ColorSpace::Rgb
                                                              : pclxl::ColorSpace::Gray;
}

void ClearTrackingArea(PatternPainter& painter, const PageTarget& target, TrackingMode mode,
                       RasterSize tile) {
    const auto [width, height] = PageSize(target);
    const pclxl::ColorSpace colorSpace = PageColorSpace(*target.job.GetDriverObject());
    if (mode == TrackingMode::UpperRight) {
        painter.FillWhite(width - kTrackingMarkMargin - tile.width, 0, width,
                          tile.height + kTrackingMarkMargin, colorSpace);
    } else if (mode == TrackingMode::Presentation) {
        painter.FillWhite(ScaleLength(width, target.scale), 0, width, height, colorSpace);
        painter.FillWhite(0, ScaleLength(height, target.scale), width, height, colorSpace);
    }
}

void PaintPattern(const PageTarget& target, const MarkStyle& style, RasterView tile) {
    PatternPainter painter(PageSize(target), [&](ByteView bytes) { target.Write(bytes); });
    painter.ClipToPage();
    if (style.tracking) ClearTrackingArea(painter, target, *style.tracking, tile.size);
    painter.Paint(tile, ColorOf(style.ink),
                  style.tracking ? TrackingGrid(*style.tracking, tile.size, PageSize(target))
                                 : WatermarkGrid(target, tile.size));
}

bool HasFormat(CObjBitmap& mask, RasterSize size) {
    const BITMAPINFOHEADER& header = *mask.GetInfoHeader();
    return size == RasterSize{header.biWidth, header.biHeight} && header.biBitCount == 1;
}

}  // namespace

void PageOutput::DrawPackage(const PageTarget& target, const MarkStyle& style, Raster output) {
    if (!output.View().IsWhole() || !PageSize(target).IsSound()) return Clear();
    m_outputSize = output.size;
    if (GoesAsPattern(target, style, output.size)) {
        m_mask.reset();
        m_tile = std::move(output);
    } else {
        m_tile = {};
        MakeMask(target, style, output.View());
    }
    Repeat(target, style);
}

bool PageOutput::CanRepeat(const PageTarget& target, const MarkStyle& style) const {
    return !IsEmpty() && GoesAsPattern(target, style, m_outputSize) == !m_mask;
}

void PageOutput::Repeat(const PageTarget& target, const MarkStyle& style) const {
    if (m_mask) {
        DrawMask(target, style.ink);
    } else {
        PaintPattern(target, style, m_tile.View());
    }
}

void PageOutput::Clear() {
    m_tile = {};
    m_mask.reset();
}

void PageOutput::MakeMask(const PageTarget& target, const MarkStyle& style, RasterView output) {
    const RasterSize size = FittedSize(output.size, PageSize(target));
    if (!m_mask || !HasFormat(*m_mask, size)) {
        m_mask = std::make_unique<CObjBitmap>();
        m_mask->SetFormat(size.width, size.height, 1, 1);
    }
    m_mask->SetTarget(&target.job);
    // The host is handed even a mask whose bits could not be made.
    if (!m_mask->GetBits() && !m_mask->CreateDIB(nullptr)) return;

    const RasterCanvas mask{size, {static_cast<uint8_t*>(m_mask->GetBits()), size.ByteCount()}};
    FitToPage(output, PageSize(target), mask);
    if (!style.customTile) return;
    if (const auto tile = ReadBmpFile(DriverFile(*target.job.GetDriverObject(), kCustomTileFile))) {
        TileBackgroundPattern(tile->View(), mask);
    }
}

void PageOutput::DrawMask(const PageTarget& target, Ink ink) const {
    const auto [red, green, blue] = ColorOf(ink);
    m_mask->GetColorTable()[0] = {blue, green, red, 0};
    m_mask->GetColorTable()[1] = {255, 255, 255, 0};
    m_mask->SetTarget(&target.job);

    const RECT whole{0, 0, m_mask->GetInfoHeader()->biWidth, m_mask->GetInfoHeader()->biHeight};
    MaskDrawRequest request{.mask = m_mask.get(),
                            .pageImage = target.job.GetPageBitmap(),
                            .source = whole,
                            .destination = whole,
                            .rasterOperations = {kMaskRasterOperations[0], kMaskRasterOperations[1]}};
    if (target.sharedState) {
        if (CApiDrawObject* const draw = target.job.GetDrawObject()) draw->DrawMask(&request, 0);
    } else if (target.page) {
        target.page->DrawMask(1, &request, 0);
    }
}
