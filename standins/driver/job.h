// The objects that the driver lends the feature set for a job. Their state is public, and they note
// what the module does with them.
#pragma once

#include <optional>
#include <vector>

#include "driver/driver.h"
#include "host/job_records.h"

namespace standin {

// A copy of a mask, as it was when the module had it drawn.
struct DrawnMask {
    // From the top left corner of the page.
    bool HasInkAt(int x, int y) const;

    MaskDrawRequest request;  // Its pointers may be stale.
    int width;
    int height;
    Bytes bits;  // Bottom row first; empty when the mask had none.
    COLORREF ink;
    COLORREF paper;
    bool throughDrawObject;
};

// The page as the host has rendered it. Its rows have no padding.
class PageBitmap final : public CApiObjBitmap {
public:
    // White.
    PageBitmap(int width, int height, int bitsPerPixel);

    BITMAPINFOHEADER* GetInfoHeader() override { return &header; }
    void* GetBits() override { return bits.empty() ? nullptr : bits.data(); }

    // The module calls none of these.
    void* Destroy(unsigned) override { return this; }
    HBITMAP GetHBitmap() override { return nullptr; }
    bool IsValid() override { return true; }
    uint32_t GetStride() override { return (header.biWidth * header.biBitCount + 7) / 8; }
    HPALETTE GetPalette() override { return nullptr; }
    uint64_t CreateDIB(HDC) override { return 0; }
    RGBQUAD* GetColorTable() override { return nullptr; }
    uint32_t GetColorUse() override { return DIB_RGB_COLORS; }
    uint32_t GetReserved() override { return 0; }
    void SetColorUse(uint32_t) override {}
    bool SetBits(const void*, uint32_t, uint32_t) override { return false; }
    bool SetFormat(uint32_t, uint32_t, uint32_t, uint32_t) override { return false; }
    bool RealizePalette(HDC) override { return false; }
    HBITMAP SelectInto(HDC) override { return nullptr; }
    CApiObjBitmap* CopyFormat(CApiObjBitmap*) override { return this; }
    uint32_t GetFlag() override { return 0; }
    bool SetJPEGBits(const void*, uint32_t, uint32_t) override { return false; }
    bool Set24Bit() override { return false; }

    BITMAPINFOHEADER header;
    Bytes bits;
};

// The host's own feature set. While its state is not 0, the module draws through the draw object.
class SharedStateFeatureSet final : public CApiSharedStateFeatureSet {
public:
    void* Destroy(unsigned) override { return this; }
    void SetJobObject(CApiJobObject*) override {}
    void Notify() override {}
    void SetValue(uint32_t) override {}
    uint32_t GetValue() override { return 0; }
    void* GetData() override { return nullptr; }
    bool IsFeatureType(uint32_t asked) override { return asked == type; }
    uint8_t GetSharedState() override { return state; }

    uint32_t type = kFeatureType;
    uint8_t state = 0;
};

// What the module has put out.
struct JobOutput {
    Bytes Stream() const;

    std::vector<Bytes> writes;  // One for each call.
    std::vector<DrawnMask> masks;
    int bracketsOpened = 0;
    int bracketsClosed = 0;
    int outsideBrackets = 0;  // Writes and masks that came while no bracket was open.
};

class Job;

class Page final : public CApiPageObject {
public:
    explicit Page(Job& job) : m_job(job) {}

    void DrawMask(uint32_t, MaskDrawRequest* request, int) override;
    bool BeginModuleOutput() override;
    void EndModuleOutput() override;

    bool takesOutput = true;

private:
    Job& m_job;
};

class DrawObject final : public CApiDrawObject {
public:
    explicit DrawObject(Job& job) : m_job(job) {}

    void DrawMask(MaskDrawRequest* request, int) override;
    bool UsesDibSections() override { return dibSections; }

    bool dibSections = true;

private:
    Job& m_job;
};

// It starts at a page that has a sheet to itself, in the orientation of the driver's DEVMODE.
class Job final : public CApiJobObject {
public:
    explicit Job(Driver& printer);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    JobFlags Flags() { return JobFlags::Of(*this); }
    JobInfo Info() { return JobInfo::Of(*this); }
    LayoutRecord Layout() { return LayoutRecord::Of(*this); }
    ScalingRecord Scaling() { return ScalingRecord::Of(*this); }

    // The output since the last call.
    JobOutput TakeOutput() { return std::exchange(output, {}); }

    void WritePageData(const void* bytes, uint32_t length) override;
    void* GetJobInfo() override { return infoRecord.data(); }
    void* GetLayoutRecord() override { return layoutRecord.empty() ? nullptr : layoutRecord.data(); }
    const wchar_t* GetDocumentName() override { return documentName.c_str(); }
    void* GetScalingRecord() override { return scalingRecord.data(); }
    Platform GetPlatform() override { return driver.platform; }
    uint32_t* GetJobFlags() override { return &flags; }
    CApiDrawObject* GetDrawObject() override { return hasDrawObject ? &drawObject : nullptr; }
    CApiDriverObject* GetDriverObject() override { return lendsDriver ? &driver : nullptr; }
    FeatureSetList* GetFeatureSetList() override;
    CApiObjBitmap* GetPageBitmap() override { return pageBitmap ? &*pageBitmap : nullptr; }
    uint32_t SaveOrientation() override;
    void RestoreOrientation(uint32_t saved) override { Flags().Orientation().Set(saved); }

    Driver& driver;
    Page page{*this};
    DrawObject drawObject{*this};
    bool hasDrawObject = true;
    bool lendsDriver = true;
    std::optional<PageBitmap> pageBitmap;

    SharedStateFeatureSet otherFeatureSet;  // Of a type that is nothing to the module.
    SharedStateFeatureSet sharedState;
    std::vector<FeatureSetList::Entry> featureSets{{&otherFeatureSet}, {&sharedState}};

    std::wstring documentName = L"Quarterly Report";
    uint32_t flags = 0;
    Bytes infoRecord = Bytes(32);
    Bytes layoutRecord = Bytes(80);
    Bytes scalingRecord = Bytes(32);

    JobOutput output;
    bool keepsBytes = true;  // When false, only the brackets are counted: for measuring the module alone.

private:
    friend Page;
    friend DrawObject;

    void NoteMask(const MaskDrawRequest& request, bool throughDrawObject);

    FeatureSetList m_featureSetList{};
    bool m_inBracket = false;
};

}  // namespace standin
