#include "formats/mask_fitting.h"

#include <algorithm>
#include <numeric>

#include "formats/tiling.h"

namespace {

using Row = std::span<uint8_t>;

constexpr uint8_t kWhite = 0xFF;
// An output this close to the page's size counts as that size.
constexpr int kWidthSlack = 32;
constexpr int kHeightSlack = 8;

enum class Fitting { Unchanged, CenterCut, Bricks, Bands, Across };

Fitting ChooseFitting(RasterSize output, RasterSize page) {
    const int wider = output.width - page.width;
    const int taller = output.height - page.height;
    if (std::abs(wider) <= kWidthSlack && std::abs(taller) <= kHeightSlack) return Fitting::Unchanged;
    if (wider > kWidthSlack && taller > kHeightSlack) return Fitting::CenterCut;
    if (wider > -kWidthSlack) return Fitting::Bands;
    return taller > -kHeightSlack ? Fitting::Across : Fitting::Bricks;
}

// Half the difference, rounded down also when it is negative.
constexpr int HalfOf(int difference) { return difference >> 1; }
constexpr int WholeBytes(int pixels) { return pixels >> 3; }

// Fills the rest of the row with copies of its first `period` bytes.
void RepeatStart(Row row, size_t period) {
    for (size_t done = period; done < row.size(); done *= 2) {
        std::copy_n(row.begin(), std::min(done, row.size() - done), row.subspan(done).begin());
    }
}

// One row of the output. Everything outside the output reads as white.
class SourceRow {
public:
    SourceRow(RasterView output, int index) : m_beyondWidth(kWhite >> ((output.size.width - 1) % 8 + 1)) {
        if (index >= 0 && index < output.size.height)
            m_bytes = output.Row(index).first((output.size.width + 7) / 8);
    }

    uint8_t At(int index) const {
        uint8_t byte = kWhite;
        CopyTo({&byte, 1}, index);
        return byte;
    }

    void CopyTo(Row target, int first) const {
        const int size = static_cast<int>(m_bytes.size());
        const int begin = std::max(first, 0);
        const int end = std::min(first + static_cast<int>(target.size()), size);
        if (end - begin < std::ssize(target)) std::ranges::fill(target, kWhite);
        if (begin >= end) return;
        std::copy(m_bytes.begin() + begin, m_bytes.begin() + end, target.begin() + (begin - first));
        if (end == size) target[end - 1 - first] |= m_beyondWidth;
    }

    // Its first `period` bytes again and again, starting at byte `first` of them.
    void RepeatTo(Row target, int first, int period) const {
        const Row once = target.first(std::min<size_t>(period, target.size()));
        const size_t head = std::min<size_t>(period - first, once.size());
        CopyTo(once.first(head), first);
        CopyTo(once.subspan(head), 0);
        RepeatStart(target, period);
    }

private:
    ByteView m_bytes;
    uint8_t m_beyondWidth;
};

class Fitter {
public:
    Fitter(RasterView output, RasterCanvas mask)
        : m_output(output), m_mask(mask), m_unshifted(mask.size.Stride()) {}

    void CutCenter() const {
        const int firstByte = WholeBytes(HalfOf(m_output.size.width - m_mask.size.width));
        EachCenteredRow([&](Row row, const SourceRow& source) { source.CopyTo(row, firstByte); });
    }

    void TileAcross() const {
        const int period = (m_output.size.width + 7) / 8;
        const int firstByte = FirstTileByte() % period;
        EachCenteredRow([&](Row row, const SourceRow& source) { source.RepeatTo(row, firstByte, period); });
    }

    // Tiles are repeated in whole bytes, so half a tile is whole bytes or half a byte more.
    void LayBricks() {
        const int period = std::max(WholeBytes(m_output.size.width), 1);
        const bool byHalfByte = m_output.size.width / 2 % 8 != 0;
        const int firstByte = FirstTileByte() % period;
        const int shiftedByte = (firstByte + period / 2 + byHalfByte) % period;
        EachBandRow([&](Row row, const SourceRow& source, bool shifted) {
            if (!shifted || !byHalfByte)
                return source.RepeatTo(row, shifted ? shiftedByte : firstByte, period);
            source.RepeatTo(m_unshifted, shiftedByte, period);
            ShiftByHalfByte(row, source.At((shiftedByte + period - 1) % period));
        });
    }

    // Each band is one tile; a shifted one has the tile's end on the left and its start on the right.
    void LayBands() {
        const int stride = static_cast<int>(m_mask.size.Stride());
        const int firstByte = WholeBytes(HalfOf(m_output.size.width - 8 * stride));
        const int tileBytes = WholeBytes(m_output.size.width);
        const int half = stride / 2;
        const int shiftedByte = tileBytes - half;
        const bool byHalfByte = tileBytes % 2 != 0;
        EachBandRow([&](Row row, const SourceRow& source, bool shifted) {
            if (!shifted) return source.CopyTo(row, firstByte);
            const Row target = byHalfByte ? m_unshifted : row;
            source.CopyTo(target.first(half), shiftedByte);
            source.CopyTo(target.subspan(half), 0);
            if (byHalfByte) ShiftByHalfByte(row, source.At((shiftedByte ? shiftedByte : tileBytes) - 1));
        });
    }

private:
    Row RowFromTop(int index) const { return m_mask.Row(m_mask.size.height - 1 - index); }

    // The byte of a tile that lies at the page's left edge.
    int FirstTileByte() const {
        return WholeBytes(-CenteredPhase(m_mask.size.width, m_output.size.width).first);
    }

    void EachCenteredRow(auto fill) const {
        const int firstRow = HalfOf(m_output.size.height - m_mask.size.height);
        for (int y = 0; y < m_mask.size.height; ++y) fill(RowFromTop(y), SourceRow(m_output, firstRow + y));
    }

    // Bands are as high as the output. Every other one is shifted, but not the one in the page's centre.
    // An output that is higher than the page starts at its top.
    void EachBandRow(auto fill) const {
        const int height = m_output.size.height;
        const TilePhase phase = PhaseOfTileAt(std::max(CenteredStart(m_mask.size.height, height), 0), height);
        for (int y = 0; y < m_mask.size.height; ++y) {
            if (y >= 2 * height) {
                std::ranges::copy(RowFromTop(y % (2 * height)), RowFromTop(y).begin());
                continue;
            }
            const int row = y - phase.first;
            fill(RowFromTop(y), SourceRow(m_output, row % height),
                 (phase.tilesBefore + row / height) % 2 != 0);
        }
    }

    // Moves the prepared row four pixels to the right, into `row`; `before` supplies the first four.
    void ShiftByHalfByte(Row row, uint8_t before) const {
        const ByteView from = m_unshifted;
        row[0] = before << 4 | from[0] >> 4;
        for (size_t i = 1; i < row.size(); ++i) row[i] = from[i - 1] << 4 | from[i] >> 4;
    }

    RasterView m_output;
    RasterCanvas m_mask;
    Bytes m_unshifted;
};

// How far into the tile the mask starts. The arithmetic wraps for a tile that is larger than the mask.
uint32_t BackgroundPhase(int maskLength, int tileLength) {
    if (maskLength % tileLength == 0) return 0;
    return tileLength - static_cast<uint32_t>(CenteredStart(maskLength, tileLength)) % tileLength;
}

// Repeats a row of `width` pixels, which need not be whole bytes, from its pixel `first` on.
void RepeatPixels(ByteView pixels, size_t width, size_t first, Row target) {
    // With the row's start once more behind it, any eight pixels lie in two neighbouring bytes.
    Bytes ring(width / 8 + 2);
    std::copy_n(pixels.begin(), width / 8, ring.begin());
    for (size_t x = width / 8 * 8; x < ring.size() * 8; ++x) {
        const size_t from = x % width;
        if (pixels[from / 8] & 0x80 >> from % 8) ring[x / 8] |= 0x80 >> x % 8;
    }

    const size_t period = width / std::gcd(width, size_t{8});
    size_t x = first % width;
    for (uint8_t& byte : target.first(std::min(period, target.size()))) {
        byte = (ring[x / 8] << 8 | ring[x / 8 + 1]) >> (8 - x % 8);
        x += 8;
        while (x >= width) x -= width;
    }
    RepeatStart(target, period);
}

}  // namespace

RasterSize FittedSize(RasterSize output, RasterSize page) {
    if (ChooseFitting(output, page) != Fitting::Unchanged) return page;
    return {output.width, std::min(output.height, page.height)};
}

void FitToPage(RasterView output, RasterSize page, RasterCanvas mask) {
    Fitter fitter(output, mask);
    switch (ChooseFitting(output.size, page)) {
        case Fitting::Unchanged:
            std::copy_n(output.bits.begin(), mask.size.ByteCount(), mask.bits.begin());
            break;
        case Fitting::CenterCut: fitter.CutCenter(); break;
        case Fitting::Bricks: fitter.LayBricks(); break;
        case Fitting::Bands: fitter.LayBands(); break;
        case Fitting::Across: fitter.TileAcross(); break;
    }
}

void TileBackgroundPattern(RasterView tile, RasterCanvas mask) {
    const RasterSize size = tile.size;
    const uint32_t firstColumn = BackgroundPhase(mask.size.width, size.width) / 8 * 8;
    const uint32_t rotation = BackgroundPhase(mask.size.height, size.height);

    Bytes buffer(mask.size.Stride());
    const Row repeated = buffer;
    for (int top = 0; top < std::min(size.height, mask.size.height); ++top) {
        const size_t stored = (size.height - 1 - top + rotation) % size.height;
        RepeatPixels(tile.Row(stored), size.width, firstColumn, repeated);
        for (int y = mask.size.height - 1 - top; y >= 0; y -= size.height) {
            const Row row = mask.Row(y);
            for (size_t i = 0; i < row.size(); ++i) row[i] |= repeated[i];
        }
    }
}
