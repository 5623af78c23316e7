#include "module/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <type_traits>

#include "base/debug.h"

namespace {

// The row stride as the host counts it, in signed 32 bits: a row of 2^28 bytes or more wraps.
int32_t StrideOf(const BITMAPINFOHEADER& header) {
    const uint32_t bits = static_cast<uint32_t>(header.biWidth) * header.biBitCount + 31;
    return static_cast<int32_t>(bits & ~31U) / 8;
}

// Nothing for a stride that is negative, which allocated would be gigabytes, or wrapped, or for a size that
// a LONG cannot hold.
std::optional<uint32_t> ImageSize(const BITMAPINFOHEADER& header) {
    const int64_t bits = int64_t{header.biWidth} * header.biBitCount + 31;
    if (bits < 0 || bits > INT_MAX) return std::nullopt;
    const int64_t size = int64_t{StrideOf(header)} * std::abs(int64_t{header.biHeight});
    if (size > INT_MAX) return std::nullopt;
    return static_cast<uint32_t>(size);
}

}  // namespace

CObjBitmap::CObjBitmap() { const CallTrace trace("CObjBitmap::CObjBitmap()1"); }

CObjBitmap::~CObjBitmap() {
    const CallTrace trace("CObjBitmap::~CObjBitmap()");
    FreeBits();
}

HBITMAP CObjBitmap::GetHBitmap() {
    // Bits in plain memory have no handle; asking for one must not wipe them.
    if (m_bits.empty()) CreateDIB(nullptr);
    return m_section.Get();
}

uint32_t CObjBitmap::GetStride() { return static_cast<uint32_t>(StrideOf(m_info.header)); }

HPALETTE CObjBitmap::GetPalette() {
    const BITMAPINFOHEADER& header = m_info.header;
    if (m_palette || !MayHavePalette() || header.biBitCount > 8) return m_palette.Get();

    struct {
        WORD version = 0x300;
        WORD count = 0;
        PALETTEENTRY entries[256] = {};
    } palette;
    // The colours start where the header says it ends, and none is read past the end of our table.
    const auto* const info = reinterpret_cast<const uint8_t*>(&m_info);
    const size_t room = header.biSize < sizeof m_info ? (sizeof m_info - header.biSize) / sizeof(RGBQUAD) : 0;
    palette.count = std::min({size_t{header.biClrUsed ? header.biClrUsed : 1U << header.biBitCount},
                              std::size(palette.entries), room});
    for (size_t i = 0; i < palette.count; ++i) {
        RGBQUAD color;
        std::memcpy(&color, info + header.biSize + i * sizeof color, sizeof color);
        palette.entries[i] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    }
    m_palette.Reset(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
    return m_palette.Get();
}

uint64_t CObjBitmap::CreateDIB(HDC context) {
    const CallTrace trace("CObjBitmap::CreateDIB()");
    CApiDrawObject* const draw = m_job ? m_job->GetDrawObject() : nullptr;
    const std::optional<uint32_t> size = ImageSize(m_info.header);
    if (!draw || !size) return 0;

    // An image of no pixels gets a block of no bytes, which nothing may be copied into.
    if (!draw->UsesDibSections()) {
        FreeBits();
        const bool allocated = AllocatePlainBits(*size);
        m_info.header.biSizeImage = allocated ? *size : 0;
        std::ranges::fill(m_bits, 0xFF);
        return allocated;
    }

    if (!IsValid()) return 0;
    FreeBits();
    std::optional<WindowDC> screen;
    if (!context && m_colorUse == DIB_PAL_COLORS) context = screen.emplace().Get();
    void* bits = nullptr;
    m_section.Reset(CreateDIBSection(context, reinterpret_cast<BITMAPINFO*>(&m_info), m_colorUse, &bits,
                                     m_mapping, m_mapping ? sizeof *this : 0));
    if (m_section) m_bits = {static_cast<uint8_t*>(bits), *size};
    m_info.header.biSizeImage = *size;
    return reinterpret_cast<uint64_t>(m_section.Get());
}

bool CObjBitmap::SetBits(const void* data, uint32_t length, uint32_t offset) {
    const CallTrace trace("CObjBitmap::SetBits()");
    if (m_bits.empty()) CreateDIB(nullptr);
    if (data && !m_bits.empty()) return CopyIn(data, length, offset);
    DebugPrint("*** SRC or DST bitmap is NULL \n");
    return false;
}

bool CObjBitmap::SetFormat(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t planes) {
    // A field takes as much of its value as it holds, and a field left at 0 becomes 1.
    const auto replace = [](auto& field, uint32_t wanted) {
        if (wanted) field = static_cast<std::remove_reference_t<decltype(field)>>(wanted);
        if (!field) field = 1;
    };
    BITMAPINFOHEADER header = m_info.header;
    replace(header.biWidth, width);
    replace(header.biHeight, height);
    replace(header.biBitCount, bitCount);
    replace(header.biPlanes, planes);
    const std::optional<uint32_t> size = ImageSize(header);
    if (!size) return false;

    FreeBits();
    m_palette.Reset();
    m_info.header = header;
    m_info.header.biSizeImage = *size;
    return true;
}

bool CObjBitmap::RealizePalette(HDC context) {
    if (!context && !m_previousPalette) return true;
    RestorePalette();
    if (!GetPalette()) return !MayHavePalette();
    if (!context) return true;

    m_previousPalette = SelectPalette(context, m_palette.Get(), FALSE);
    ::RealizePalette(context);
    if (m_previousPalette) m_paletteContext = context;
    return m_previousPalette != nullptr;
}

HBITMAP CObjBitmap::SelectInto(HDC context) {
    if (!context && !m_previousPalette && !m_previousBitmap) return m_section.Get();
    if (!GetHBitmap()) return nullptr;
    Deselect();
    if (context) {
        m_previousBitmap = SelectObject(context, m_section.Get());
        m_bitmapContext = context;
        RealizePalette(context);
    }
    return m_section.Get();
}

CApiObjBitmap* CObjBitmap::CopyFormat(CApiObjBitmap* other) {
    if (!other || m_mapping) return this;
    const CObjBitmap& source = *static_cast<CObjBitmap*>(other);
    FreeBits();
    m_palette.Reset();
    if (&source == this) return this;
    m_job = source.m_job;
    m_colorUse = source.m_colorUse;
    m_info = source.m_info;
    return this;
}

bool CObjBitmap::SetJPEGBits(const void* data, uint32_t length, uint32_t offset) {
    const CallTrace trace("CObjBitmap::SetJPEGBits()");
    if (!m_bits.empty() || (m_info.header.biSizeImage && AllocatePlainBits(m_info.header.biSizeImage))) {
        return data && CopyIn(data, length, offset);
    }
    DebugPrint("SetJPEGBits() buffer allocation failed!\n");
    return false;
}

bool CObjBitmap::Set24Bit() {
    m_info.header.biBitCount = 24;
    m_info.header.biPlanes = 1;
    m_info.header.biCompression = BI_RGB;
    m_colorUse = DIB_RGB_COLORS;
    return true;
}

bool CObjBitmap::AllocatePlainBits(uint32_t size) {
    m_plainMemory.Reset(GlobalAlloc(GMEM_FIXED, size));
    if (m_plainMemory) m_bits = {static_cast<uint8_t*>(m_plainMemory.Get()), size};
    return static_cast<bool>(m_plainMemory);
}

bool CObjBitmap::CopyIn(const void* data, uint32_t length, uint32_t offset) {
    if (uint64_t{offset} + length > m_bits.size()) return false;
    std::memcpy(m_bits.data() + offset, data, length);
    return true;
}

void CObjBitmap::RestorePalette() {
    if (m_previousPalette) SelectPalette(m_paletteContext, std::exchange(m_previousPalette, nullptr), FALSE);
    m_paletteContext = nullptr;
}

void CObjBitmap::Deselect() {
    if (m_previousBitmap) SelectObject(m_bitmapContext, std::exchange(m_previousBitmap, nullptr));
    m_bitmapContext = nullptr;
    RestorePalette();
}

// GDI does not delete a bitmap that is still selected.
void CObjBitmap::FreeBits() {
    Deselect();
    m_bits = {};
    m_section.Reset();
    m_plainMemory.Reset();
}
