/*
 * Reads a PCL XL job token by token and keeps its rasters, fonts and pattern fills, along with the
 * first fault that it meets. Attribute values pile up until an operator comes; the operator is
 * then checked against kOperators, followed through the graphics state, the fonts and the rasters,
 * and the values are cleared. Embedded data comes after its operator, so the step that follows the
 * operator must also consume it. A fault is thrown as a std::runtime_error and ends the reading.
 */
#include "support/pclxl_job.h"

#include <map>
#include <stdexcept>

#include "formats/pclxl.h"
#include "formats/text.h"

namespace {

enum State { Outside, Session, DataSource, InPage, InImage, InPattern, InFontHeader, Ended };

// clang-format off
enum Attribute : uint8_t {
    ColorSpaceId = 3, PaletteData = 6, PatternSelectID = 8, GrayLevel = 9, RGBColor = 11, BlockHeight = 99, CompressMode = 101, PatternDefineID = 105,
    SourceHeight = 107, SourceWidth = 108, StartLine = 109, FontHeaderLength = 167, FontName = 168,
};
// clang-format on

struct Operator {
    uint8_t code;
    std::string_view name;
    State from, to;
    std::set<uint8_t> needed, allowed;
};

// A row gives the state that an operator must be met in, the state it leads to, the attributes it
// must have and those it may have. An operator without a row is a fault. The Follow methods
// compare these names as text, so a name changed here must change there too.
const Operator kOperators[] = {
    {0x41, "BeginSession", Outside, Session, {134, 137}, {143}},
    {0x48, "OpenDataSource", Session, DataSource, {130, 136}},
    {0x43, "BeginPage", DataSource, InPage, {40}, {37, 38, 39, 47, 48, 52}},
    {0x44, "EndPage", InPage, DataSource, {}, {49}},
    {0x49, "CloseDataSource", DataSource, Session},
    {0x42, "EndSession", Session, Ended},
    {0x4F, "BeginFontHeader", InPage, InFontHeader, {FontName, 169}},
    {0x50, "ReadFontHeader", InFontHeader, InFontHeader, {FontHeaderLength}},
    {0x51, "EndFontHeader", InFontHeader, InPage},
    {0x55, "RemoveFont", InPage, InPage, {FontName}},
    {0x60, "PopGS", InPage, InPage},
    {0x61, "PushGS", InPage, InPage},
    {0x63, "SetBrushSource", InPage, InPage, {}, {PatternSelectID, 9, 11, 12}},
    {0x68, "SetClipRectangle", InPage, InPage, {66, 83}},
    {0x6A, "SetColorSpace", InPage, InPage, {3}, {2, PaletteData}},
    {0x6B, "SetCursor", InPage, InPage, {76}},
    {0x74, "SetPageDefaultCTM", InPage, InPage},
    {0x75, "SetPageOrigin", InPage, InPage, {42}},
    {0x78, "SetPaintTxMode", InPage, InPage, {45}},
    {0x79, "SetPenSource", InPage, InPage, {}, {5, 9, 11}},
    {0x7B, "SetROP", InPage, InPage, {44}},
    {0x7C, "SetSourceTxMode", InPage, InPage, {45}},
    {0x7F, "SetClipMode", InPage, InPage, {84}},
    {0x85, "NewPath", InPage, InPage},
    {0xA0, "Rectangle", InPage, InPage, {66}},
    {0xB0, "BeginImage", InPage, InImage, {98, 100, 103, SourceHeight, SourceWidth}},
    {0xB1, "ReadImage", InImage, InImage, {BlockHeight, CompressMode, StartLine}},
    {0xB2, "EndImage", InImage, InPage},
    {0xB3,
     "BeginRastPattern",
     InPage,
     InPattern,
     {98, 100, 103, 104, PatternDefineID, SourceHeight, SourceWidth}},
    {0xB4, "ReadRastPattern", InPattern, InPattern, {BlockHeight, CompressMode, StartLine}},
    {0xB5, "EndRastPattern", InPattern, InPage},
};

void Require(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Cuts `count` bytes off the front, moving the caller's own view on. A short read throws before
// that and leaves the view where it was.
ByteView Take(ByteView& bytes, size_t count) {
    Require(count <= bytes.size(), "the data ends too soon");
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

size_t Number(ByteView littleEndian) {
    size_t value = 0;
    for (size_t i = 0; i < littleEndian.size(); ++i) value |= size_t{littleEndian[i]} << 8 * i;
    return value;
}

Bytes Unpack(ByteView packed) {
    Bytes bytes;
    while (!packed.empty()) {
        // A code from 0 up copies the next code + 1 bytes; a negative one repeats the next byte 1
        // - code times. FE 41 is code -2: one 41 is inserted and the resize adds two more, three
        // in all.
        const auto code = static_cast<int8_t>(Take(packed, 1)[0]);
        const ByteView run = Take(packed, code < 0 ? 1 : code + 1);
        bytes.insert(bytes.end(), run.begin(), run.end());
        if (code < 0) bytes.resize(bytes.size() - code, run[0]);
    }
    return bytes;
}

class Printer {
public:
    PclXlJob Run(ByteView job) {
        m_rest = job;
        try {
            SkipHeader();
            while (m_state != Ended) ReadToken();
        } catch (const std::runtime_error& fault) {
            // The count of bytes consumed so far, which can be past the start of the token at
            // fault: an unknown operator at offset 10 is reported as byte 11. What was gathered
            // before it is still returned.
            m_job.faults.push_back("byte " + std::to_string(job.size() - m_rest.size()) + ": " +
                                   fault.what());
        }
        return m_job;
    }

private:
    void SkipHeader() {
        const std::string_view text(reinterpret_cast<const char*>(m_rest.data()), m_rest.size());
        // Without the marker the inner search gives npos, and a search from there finds nothing
        // either, so one check covers a missing marker and a missing line end.
        const size_t end = text.find('\n', text.find(") HP-PCL XL;"));
        Require(end != text.npos, "no stream header");
        Take(m_rest, end + 1);
    }

    void ReadToken() {
        const uint8_t tag = Take(m_rest, 1)[0];
        if (tag < 0xC0) return Perform(tag);
        // The low three bits give an element's type, the next three how many there are.
        constexpr size_t kElementSizes[] = {1, 2, 4, 2, 4, 4};
        // Guards the index below, as types 6 and 7 have no size. D1, for one, is type 1 with two
        // elements, so 2 * 2 = 4 bytes.
        Require(tag % 8 < std::size(kElementSizes), Printf("no such type: %02X", tag));
        const ByteView value = Take(m_rest, kElementSizes[tag % 8] * ElementCount(tag));
        Require(Take(m_rest, 1)[0] == 0xF8, "a value without an attribute");
        Require(m_attributes.emplace(Take(m_rest, 1)[0], value).second, "an attribute comes twice");
    }

    size_t ElementCount(uint8_t tag) {
        switch (tag & 0xF8) {
            case 0xC0: return 1;
            // An array's length is itself a tagged number, consumed before the elements: C8 C1 00
            // 03 announces 0x0300 = 768 elements of one byte.
            case 0xC8: return Number(Take(m_rest, Take(m_rest, 1)[0] == 0xC1 ? 2 : 1));
            case 0xD0: return 2;
            case 0xE0: return 4;
            default: throw std::runtime_error(Printf("no such type: %02X", tag));
        }
    }

    void Perform(uint8_t code) {
        const Operator* const op = std::ranges::find(kOperators, code, &Operator::code);
        Require(op != std::end(kOperators), Printf("unknown operator %02X", code));
        const std::string name(op->name);
        Require(m_state == op->from, name + " is out of order");
        // This must come before the Follow methods: Value() on a missing attribute throws
        // std::out_of_range, which is no runtime_error, so Run() wouldn't catch it.
        for (const uint8_t id : op->needed) Require(m_attributes.contains(id), name + " lacks an attribute");
        for (const auto& [id, value] : m_attributes) {
            Require(op->needed.contains(id) || op->allowed.contains(id), name + " has a stray attribute");
        }
        FollowGraphicsState(name);
        FollowFonts(name);
        FollowRasters(name);
        m_state = op->to;
        m_attributes.clear();
    }

    void FollowGraphicsState(std::string_view op) {
        if (op == "BeginPage") {
            m_job.pages.emplace_back();
            // One default state, so no colour space, palette, brush or pattern outlives its page.
            m_graphics = {{}};
        }
        if (op == "EndPage") Require(m_graphics.size() == 1, "a PushGS without its PopGS");
        // The copy keeps what is in force, and PopGS brings the older state back: a pattern first
        // defined after PushGS can't be selected after the matching PopGS.
        if (op == "PushGS") m_graphics.push_back(m_graphics.back());
        if (op == "PopGS") {
            Require(m_graphics.size() > 1, "a PopGS without its PushGS");
            m_graphics.pop_back();
        }
        // A colour space set without a palette leaves none in force.
        if (op == "SetColorSpace") {
            m_graphics.back().colorSpace = Value(ColorSpaceId);
            m_graphics.back().hasPalette = m_attributes.contains(PaletteData);
        }
        if (op == "SetBrushSource" || op == "SetPenSource") {
            const size_t space = m_graphics.back().colorSpace;
            Require(!m_attributes.contains(GrayLevel) || space == kGray,
                    "a gray level outside the gray space");
            Require(!m_attributes.contains(RGBColor) || space == kRgb, "an RGB colour outside the RGB space");
        }
        if (op == "BeginRastPattern") m_graphics.back().patterns.insert(Value(PatternDefineID));
        if (op == "SetBrushSource") {
            GraphicsState& state = m_graphics.back();
            // A brush set without a pattern turns this off again, so that later rectangles aren't
            // counted as pattern fills.
            state.patternBrush = m_attributes.contains(PatternSelectID);
            Require(!state.patternBrush || state.patterns.contains(Value(PatternSelectID)),
                    "undefined pattern");
        }
        if (op == "Rectangle") m_job.pages.back().patternFills += m_graphics.back().patternBrush;
    }

    void FollowFonts(std::string_view op) {
        if (op == "ReadFontHeader") Require(Data().size() == Value(FontHeaderLength), "wrong header length");
        // By kOperators only BeginFontHeader and RemoveFont may carry a font name, so the last
        // branch is a definition. A font that was removed may be defined again.
        if (!m_attributes.contains(FontName)) return;
        const std::string font(m_attributes[FontName].begin(), m_attributes[FontName].end());
        if (op == "RemoveFont") {
            Require(m_job.fonts.erase(font), font + " is removed but not defined");
            m_job.removedFonts.push_back(font);
        } else {
            Require(m_job.fonts.insert(font).second, font + " is defined twice");
        }
    }

    void FollowRasters(std::string_view op) {
        if (op == "BeginImage" || op == "BeginRastPattern") {
            Require(m_graphics.back().hasPalette, "indexed pixels without a palette");
            m_raster = {{static_cast<int>(Value(SourceWidth)), static_cast<int>(Value(SourceHeight))}};
        } else if (op == "ReadImage" || op == "ReadRastPattern") {
            const ByteView data = Data();
            const Bytes rows = Value(CompressMode) ? Unpack(data) : Bytes(data.begin(), data.end());
            const size_t stride = m_raster.size.Stride();
            // Blocks must follow one another without gap or overlap: after 16 lines the next
            // StartLine must be 16.
            Require(m_raster.bits.size() == Value(StartLine) * stride, "a block starts at the wrong line");
            Require(rows.size() == Value(BlockHeight) * stride, "a block has the wrong size");
            m_raster.bits.insert(m_raster.bits.end(), rows.begin(), rows.end());
        } else if (op == "EndImage" || op == "EndRastPattern") {
            Require(m_raster.bits.size() == m_raster.size.ByteCount(), "rows are missing");
            (op == "EndImage" ? m_job.pages.back().images : m_job.pages.back().patterns).push_back(m_raster);
        }
    }

    size_t Value(Attribute id) const { return Number(m_attributes.at(id)); }

    ByteView Data() {
        // FA has a length of four bytes and FB of one: FB 03 is followed by three bytes of data.
        const uint8_t tag = Take(m_rest, 1)[0];
        Require(tag == 0xFA || tag == 0xFB, "data is missing");
        return Take(m_rest, Number(Take(m_rest, tag == 0xFA ? 4 : 1)));
    }

    static constexpr size_t kGray = 1;
    static constexpr size_t kRgb = 2;

    struct GraphicsState {
        size_t colorSpace = 0;  // None, until the page sets one.
        bool hasPalette = false;
        bool patternBrush = false;
        std::set<size_t> patterns;  // Temporary ones, which go with the state.
    };

    PclXlJob m_job;
    ByteView m_rest;
    State m_state = Outside;
    // Views into the job's bytes, not copies, gathered for a single operator.
    std::map<uint8_t, ByteView> m_attributes;
    std::vector<GraphicsState> m_graphics;
    Raster m_raster;
};

}  // namespace

// Each job gets a new Printer, since Run() doesn't reset the state that it starts from.
PclXlJob PclXlJob::Read(ByteView job) { return Printer().Run(job); }

PclXlJob PclXlJob::ReadFragment(ByteView operators) {
    using namespace pclxl;
    // The fragment starts on a page whose space is RGB without a palette, so it must set one
    // before its images or patterns. It must also end in the page with each PushGS popped, or
    // EndPage faults. Fault offsets count from the start of this wrapping, not of the fragment.
    Writer xl;
    xl.StreamHeader(2, 1, "")
        .OpenSession(600)
        .UByte(Attr::Orientation, Orientation::Portrait)
        .Op(Op::BeginPage)
        .UByte(Attr::ColorSpace, ColorSpace::Rgb)
        .Op(Op::SetColorSpace);
    return Read(xl.Raw(operators).Op(Op::EndPage).CloseSession().View());
}
