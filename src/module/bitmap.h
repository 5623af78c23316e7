// The device-independent bitmap in which the host receives a page mask.
#pragma once

#include <span>

#include "base/handles.h"
#include "formats/bytes.h"
#include "host/job_objects.h"

// The bits are made when they are first needed: as a DIB section, or in plain memory when the job's
// draw object wants none.
class CObjBitmap final : public CApiObjBitmap {
public:
    CObjBitmap();
    CObjBitmap(const CObjBitmap&) = delete;
    CObjBitmap& operator=(const CObjBitmap&) = delete;
    ~CObjBitmap();

    // Makes a bitmap at the start of `view`, which maps `mapping` from its start. The bits of its DIB
    // section follow it there. The memory stays the caller's, and CopyFormat leaves such a bitmap alone.
    static CObjBitmap* PlaceIn(void* view, HANDLE mapping) { return new (view) CObjBitmap(mapping); }

    void SetTarget(CApiJobObject* job) { m_job = job; }

    void* Destroy(unsigned flags) override { return DestroyObject(this, m_mapping ? 0 : flags); }
    HBITMAP GetHBitmap() override;
    bool IsValid() override { return m_info.header.biWidth != 0 && m_info.header.biHeight != 0; }
    uint32_t GetStride() override;
    HPALETTE GetPalette() override;
    // The bitmap's handle, 1 for plain memory, or 0 when no bits could be made.
    uint64_t CreateDIB(HDC context) override;
    BITMAPINFOHEADER* GetInfoHeader() override { return &m_info.header; }
    RGBQUAD* GetColorTable() override { return m_info.colors; }
    void* GetBits() override { return m_bits.data(); }
    uint32_t GetColorUse() override { return m_colorUse; }
    uint32_t GetReserved() override { return 0; }
    void SetColorUse(uint32_t colorUse) override { m_colorUse = colorUse; }
    bool SetBits(const void* data, uint32_t length, uint32_t offset) override;
    // Zero keeps a value. False, with nothing changed, for a format whose size overflows.
    bool SetFormat(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t planes) override;
    bool RealizePalette(HDC context) override;
    HBITMAP SelectInto(HDC context) override;
    // `other` must be a CObjBitmap; without one nothing changes. Its bits are not copied, and ours are
    // dropped, also in a copy from ourselves.
    CApiObjBitmap* CopyFormat(CApiObjBitmap* other) override;
    uint32_t GetFlag() override { return 0; }
    bool SetJPEGBits(const void* data, uint32_t length, uint32_t offset) override;
    bool Set24Bit() override;

private:
    explicit CObjBitmap(HANDLE mapping) : m_mapping(mapping) {}

    bool AllocatePlainBits(uint32_t size);
    bool CopyIn(const void* data, uint32_t length, uint32_t offset);
    bool MayHavePalette() const { return (m_info.header.biBitCount & 15) != 0; }
    void RestorePalette();
    void Deselect();
    void FreeBits();

    HANDLE m_mapping = nullptr;  // Borrowed.
    CApiJobObject* m_job = nullptr;
    uint32_t m_colorUse = DIB_RGB_COLORS;
    struct {
        BITMAPINFOHEADER header{.biSize = sizeof(BITMAPINFOHEADER)};
        RGBQUAD colors[256] = {};
    } m_info;  // Serves as a BITMAPINFO.

    std::span<uint8_t> m_bits;  // In one of the next two.
    UniqueBitmap m_section;
    UniqueGlobal m_plainMemory;
    UniquePalette m_palette;

    // Where our bitmap is selected, and what it replaced there.
    HDC m_bitmapContext = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    // Where our palette is selected, and what it replaced there. A host may realise it in the context that
    // it draws in, while the bitmap stays in its own.
    HDC m_paletteContext = nullptr;
    HPALETTE m_previousPalette = nullptr;
};
