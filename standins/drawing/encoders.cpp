#include "drawing/encoders.h"

#include <array>

#include "drawing/stencil.h"
#include "formats/text.h"

namespace standin {
namespace {

using namespace pclxl;

constexpr size_t kLongestRun = 128;
constexpr int kPatternId = 1;

std::array<uint8_t, 3> RgbOf(Ink ink) {
    switch (ink) {
        case Ink::Cyan: return {0, 255, 255};
        case Ink::Magenta: return {255, 0, 255};
        case Ink::Yellow: return {255, 255, 0};
        default: return {0, 0, 0};
    }
}

size_t RepeatsAtStart(ByteView bytes) {
    size_t count = 1;
    while (count < std::min(bytes.size(), kLongestRun) && bytes[count] == bytes[0]) ++count;
    return count;
}

// The run-length code of both languages: n + 1 bytes as they are, or one byte 257 - n times.
Bytes PackRows(RasterView image, size_t rowLength) {
    Bytes packed;
    for (int y = 0; y < image.size.height; ++y) {
        for (ByteView rest = image.Row(y).first(rowLength); !rest.empty();) {
            size_t count = RepeatsAtStart(rest);
            if (count > 2) {
                packed.push_back(257 - count);
                packed.push_back(rest[0]);
            } else {
                const size_t most = std::min(rest.size(), kLongestRun);
                while (count < most && RepeatsAtStart(rest.subspan(count)) <= 2) ++count;
                packed.push_back(count - 1);
                packed.insert(packed.end(), rest.data(), rest.data() + count);
            }
            rest = rest.subspan(count);
        }
    }
    return packed;
}

// Black needs no colour, which suits the printers that have none.
void SetInk(Writer& xl, Ink ink, Rop3 operation) {
    const auto [red, green, blue] = RgbOf(ink);
    const bool gray = ink == Ink::Black;
    xl.UByte(Attr::ColorSpace, gray ? ColorSpace::Gray : ColorSpace::Rgb)
        .UByte(Attr::PaletteDepth, ColorDepth::EightBit)
        .UByteArray(Attr::PaletteData, gray ? Bytes{0, 255} : Bytes{red, green, blue, 255, 255, 255})
        .Op(Op::SetColorSpace);
    xl.UByte(Attr::TxMode, TxMode::Opaque).Op(Op::SetSourceTxMode);
    xl.UByte(Attr::TxMode, TxMode::Opaque).Op(Op::SetPaintTxMode);
    xl.UByte(Attr::ROP3, operation).Op(Op::SetROP);
}

Writer& Describe(Writer& xl, RasterSize size) {
    return xl.UByte(Attr::ColorMapping, ColorMapping::IndexedPixel)
        .UByte(Attr::ColorDepth, ColorDepth::OneBit)
        .UInt16(Attr::SourceWidth, size.width)
        .UInt16(Attr::SourceHeight, size.height)
        .UInt16Pair(Attr::DestinationSize, size.width, size.height);
}

Writer& SendRows(Writer& xl, RasterView image, Op read) {
    return xl.UInt16(Attr::StartLine, 0)
        .UInt16(Attr::BlockHeight, image.size.height)
        .UByte(Attr::CompressMode, CompressMode::RunLength)
        .Op(read)
        .Data(PackRows(image, image.size.Stride()));
}

std::string HexLines(ByteView bytes) {
    constexpr size_t kBytesPerLine = 38;
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % kBytesPerLine == 0) text += '\n';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

}  // namespace

void PaintImage(Writer& xl, RasterView image, POINT at, Ink ink) {
    xl.Op(Op::PushGS);
    SetInk(xl, ink, Rop3::SourceAndPage);
    xl.SInt16Pair(Attr::Point, at.x, at.y).Op(Op::SetCursor);
    Describe(xl, image.size).Op(Op::BeginImage);
    SendRows(xl, image, Op::ReadImage).Op(Op::EndImage).Op(Op::PopGS);
}

void PaintBricks(Writer& xl, RasterView tile, RasterSize page, Ink ink) {
    xl.Op(Op::PushGS);
    SetInk(xl, ink, Rop3::BrushAndPage);
    Describe(xl, tile.size)
        .SInt16(Attr::PatternDefineID, kPatternId)
        .UByte(Attr::PatternPersistence, PatternPersistence::Temporary)
        .Op(Op::BeginRastPattern);
    SendRows(xl, tile, Op::ReadRastPattern).Op(Op::EndRastPattern);
    xl.UByte(Attr::NullPen, 0).Op(Op::SetPenSource);

    const auto [width, height] = tile.size;
    const POINT centered{(page.width - width) / 2, (page.height - height) / 2};
    for (int row = -(centered.y + height - 1) / height; centered.y + row * height < page.height; ++row) {
        const int top = centered.y + row * height;
        xl.SInt16(Attr::PatternSelectID, kPatternId)
            .SInt16Pair(Attr::PatternOrigin, centered.x - (row % 2 ? width / 2 : 0), top)
            .Op(Op::SetBrushSource);
        xl.SInt16Box(Attr::BoundingBox, 0, std::max(top, 0), page.width, std::min(top + height, page.height))
            .Op(Op::Rectangle);
    }
    xl.Op(Op::PopGS);
}

void DefineEmptyFont(Writer& xl, std::string_view name, uint16_t resolution) {
    const auto high = static_cast<uint8_t>(resolution >> 8);
    const auto low = static_cast<uint8_t>(resolution);
    // clang-format off
    const uint8_t header[] = {
        0, 0, 0, 14, 254, 0, 0, 1,                   // Portrait, ISO 8859-1, bitmaps, room for one character.
        'B', 'R', 0, 0, 0, 4, high, low, high, low,  // Their resolution.
        0xFF, 0xFF, 0, 0, 0, 0};                     // No more segments.
    // clang-format on
    xl.UByteArray(Attr::FontName, AsBytes(name)).UByte(Attr::FontFormat, 0).Op(Op::BeginFontHeader);
    xl.UInt16(Attr::FontHeaderLength, sizeof header).Op(Op::ReadFontHeader).Data(header);
    xl.Op(Op::EndFontHeader);
}

std::string PostScriptImage(RasterView image, POINT at, Ink ink, int pageHeight, int resolution) {
    const auto [red, green, blue] = RgbOf(ink);
    const auto [width, height] = image.size;
    // The image may leave the end of its data unread, hence the flushfile.
    return Printf(
               "gsave %d %d %d setrgbcolor %d %d div dup scale %ld %ld translate\n"
               "{ currentfile /ASCIIHexDecode filter %d %d false [1 0 0 -1 0 0]\n"
               "  4 index /RunLengthDecode filter imagemask flushfile } exec",
               red / 255, green / 255, blue / 255, kPointsPerInch, resolution, static_cast<long>(at.x),
               static_cast<long>(pageHeight - at.y), width, height) +
           HexLines(PackRows(image, (width + 7) / 8)) + "80>\ngrestore\n";
}

}  // namespace standin
