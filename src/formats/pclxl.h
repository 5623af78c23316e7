// Writes PCL XL, low byte first. An operator follows the attributes that it takes:
//     xl.UByte(Attr::ColorSpace, ColorSpace::Rgb).Op(Op::SetColorSpace);
#pragma once

#include <string_view>
#include <utility>

#include "formats/bytes.h"

namespace pclxl {

enum class Op : uint8_t {
    BeginSession = 0x41,
    EndSession = 0x42,
    BeginPage = 0x43,
    EndPage = 0x44,
    OpenDataSource = 0x48,
    CloseDataSource = 0x49,
    BeginFontHeader = 0x4F,
    ReadFontHeader = 0x50,
    EndFontHeader = 0x51,
    RemoveFont = 0x55,
    PopGS = 0x60,
    PushGS = 0x61,
    SetBrushSource = 0x63,
    SetClipRectangle = 0x68,
    SetColorSpace = 0x6A,
    SetCursor = 0x6B,
    SetPageDefaultCTM = 0x74,
    SetPageOrigin = 0x75,
    SetPaintTxMode = 0x78,
    SetPenSource = 0x79,
    SetROP = 0x7B,
    SetSourceTxMode = 0x7C,
    SetClipMode = 0x7F,
    NewPath = 0x85,
    Rectangle = 0xA0,
    BeginImage = 0xB0,
    ReadImage = 0xB1,
    EndImage = 0xB2,
    BeginRastPattern = 0xB3,
    ReadRastPattern = 0xB4,
    EndRastPattern = 0xB5,
};

enum class Attr : uint8_t {
    PaletteDepth = 2,
    ColorSpace = 3,
    NullPen = 5,
    PaletteData = 6,
    PatternSelectID = 8,
    GrayLevel = 9,
    RGBColor = 11,
    PatternOrigin = 12,
    MediaSize = 37,
    MediaSource = 38,
    MediaType = 39,
    Orientation = 40,
    PageOrigin = 42,
    ROP3 = 44,
    TxMode = 45,
    CustomMediaSize = 47,
    CustomMediaSizeUnits = 48,
    PageCopies = 49,
    SimplexPageMode = 52,
    BoundingBox = 66,
    Point = 76,
    ClipRegion = 83,
    ClipMode = 84,
    ColorDepth = 98,
    BlockHeight = 99,
    ColorMapping = 100,
    CompressMode = 101,
    DestinationSize = 103,
    PatternPersistence = 104,
    PatternDefineID = 105,
    SourceHeight = 107,
    SourceWidth = 108,
    StartLine = 109,
    DataOrg = 130,
    Measure = 134,
    SourceType = 136,
    UnitsPerMeasure = 137,
    ErrorReport = 143,
    FontHeaderLength = 167,
    FontName = 168,
    FontFormat = 169,
};

// What announces a value, an attribute's name or embedded data.
enum class Tag : uint8_t {
    UByte = 0xC0,
    UInt16 = 0xC1,
    SInt16 = 0xC3,
    UByteArray = 0xC8,
    UInt16Pair = 0xD1,
    SInt16Pair = 0xD3,
    SInt16Box = 0xE3,
    Attribute = 0xF8,
    Data = 0xFA,
};

enum class ClipMode : uint8_t { EvenOdd = 1 };
enum class ClipRegion : uint8_t { Interior = 0 };
enum class ColorDepth : uint8_t { OneBit = 0, EightBit = 2 };  // Of a palette too.
enum class ColorMapping : uint8_t { IndexedPixel = 1 };
enum class ColorSpace : uint8_t { Gray = 1, Rgb = 2 };
enum class CompressMode : uint8_t { None = 0, RunLength = 1 };
enum class DataOrg : uint8_t { LowByteFirst = 1 };
enum class ErrorReport : uint8_t { BackChannelAndErrorPage = 3 };
enum class Measure : uint8_t { Inch = 0, Millimeter = 1, TenthsOfMillimeter = 2 };
// Our printers of class 2 have numbers of their own for the two papers.
enum class MediaSize : uint8_t { Letter = 0, A4 = 2, Class2Letter = 106, Class2A4 = 108 };
enum class MediaSource : uint8_t { AutoSelect = 1 };
enum class Orientation : uint8_t { Portrait = 0, Landscape = 1 };
enum class PatternPersistence : uint8_t { Temporary = 0 };
// How the brush and the source combine with what is on the page; a set bit is white.
enum class Rop3 : uint8_t { SourceAndPage = 136, BrushAndPage = 160, Source = 204, Brush = 240 };
enum class SimplexPageMode : uint8_t { FrontSide = 0 };
enum class SourceType : uint8_t { Default = 0 };
enum class TxMode : uint8_t { Opaque = 0, Transparent = 1 };

// A 16-bit field takes the low 16 bits of its value.
class Writer {
public:
    Writer& UByte(Attr attribute, auto value) {
        return Put(Tag::UByte).Put(static_cast<uint8_t>(value)).Name(attribute);
    }
    Writer& UInt16(Attr attribute, int value);
    Writer& SInt16(Attr attribute, int value);
    Writer& UInt16Pair(Attr attribute, int x, int y);
    Writer& SInt16Pair(Attr attribute, int x, int y);
    Writer& SInt16Box(Attr attribute, int x1, int y1, int x2, int y2);
    Writer& UByteArray(Attr attribute, ByteView values);
    Writer& Op(pclxl::Op op) { return Put(op); }

    // Announces the data that an operator reads; the bytes follow through Raw, or in a write of their own.
    Writer& DataLength(uint32_t length);
    Writer& Data(ByteView data) { return DataLength(data.size()).Raw(data); }
    Writer& Raw(ByteView bytes);

    // The line that opens a stream. The comment is printable ASCII.
    Writer& StreamHeader(int protocolClass, int revision, std::string_view comment);
    // BeginSession, in units of 1 / `dotsPerInch` inch, and OpenDataSource.
    Writer& OpenSession(int dotsPerInch);
    Writer& CloseSession() { return Op(Op::CloseDataSource).Op(Op::EndSession); }
    Writer& RemoveFont(std::string_view name);

    ByteView View() const { return m_bytes; }
    // Leaves the writer empty.
    Bytes Take() { return std::exchange(m_bytes, {}); }

private:
    template <class Byte>
    Writer& Put(Byte byte) {
        m_bytes.push_back(static_cast<uint8_t>(byte));
        return *this;
    }
    Writer& PutWord(uint32_t value) { return Put(value).Put(value >> 8); }
    Writer& Name(Attr attribute) { return Put(Tag::Attribute).Put(attribute); }

    Bytes m_bytes;
};

}  // namespace pclxl
