// The objects that the host lends the feature set while it renders a job, slot by slot.
#pragma once

#include <cstddef>

#include "host/driver_objects.h"
#include "host/module_interfaces.h"

// Asks the host to draw a page-sized 1-bit mask.
struct MaskDrawRequest {
    CApiObjBitmap* mask;
    CApiObjBitmap* pageImage;
    uint8_t reserved1[24];
    RECT source;
    RECT destination;
    uint8_t reserved2[20];
    uint32_t rasterOperations[2];
    uint8_t reserved3[20];
};
static_assert(sizeof(MaskDrawRequest) == 120 && offsetof(MaskDrawRequest, source) == 40 &&
              offsetof(MaskDrawRequest, rasterOperations) == 92);

// The host's feature set of type 0, which has more slots than the common ones.
class CApiSharedStateFeatureSet : public CApiCommonFeatureSet {
public:
    static constexpr uint32_t kFeatureType = 0;

    RESERVED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23)
    virtual uint8_t GetSharedState() = 0;  // 24

protected:
    ~CApiSharedStateFeatureSet() = default;
};

struct FeatureSetList {
    struct Entry {
        CApiCommonFeatureSet* featureSet;
        uint64_t reserved;
    };
    Entry* entries;
    int32_t count;
};

class CApiDrawObject {
public:
    RESERVED_SLOTS(0, 1, 2, 3, 4, 5, 6)
    virtual void DrawMask(MaskDrawRequest* request, int zero) = 0;  // 7
    RESERVED_SLOTS(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22)
    RESERVED_SLOTS(23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37)
    RESERVED_SLOTS(38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51)
    virtual bool UsesDibSections() = 0;  // 52

protected:
    ~CApiDrawObject() = default;
};

class CApiPageObject {
public:
    RESERVED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)
    virtual void DrawMask(uint32_t one, MaskDrawRequest* request, int zero) = 0;  // 10
    RESERVED_SLOTS(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)
    RESERVED_SLOTS(22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32)
    virtual bool BeginModuleOutput() = 0;  // 33, false: no output on this page
    virtual void EndModuleOutput() = 0;    // 34

protected:
    ~CApiPageObject() = default;
};

class CApiJobObject {
public:
    RESERVED_SLOTS(0)
    virtual void WritePageData(const void* bytes, uint32_t length) = 0;  // 1
    virtual void* GetJobInfo() = 0;                                      // 2
    virtual void* GetLayoutRecord() = 0;                                 // 3
    RESERVED_SLOTS(4)
    virtual const wchar_t* GetDocumentName() = 0;  // 5
    RESERVED_SLOTS(6, 7, 8, 9)
    virtual void* GetScalingRecord() = 0;  // 10
    virtual Platform GetPlatform() = 0;    // 11
    virtual uint32_t* GetJobFlags() = 0;   // 12
    RESERVED_SLOTS(13, 14, 15)
    virtual CApiDrawObject* GetDrawObject() = 0;      // 16
    virtual CApiDriverObject* GetDriverObject() = 0;  // 17, never null
    virtual FeatureSetList* GetFeatureSetList() = 0;  // 18
    RESERVED_SLOTS(19, 20, 21, 22)
    virtual CApiObjBitmap* GetPageBitmap() = 0;  // 23
    RESERVED_SLOTS(24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41)
    RESERVED_SLOTS(42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58)
    virtual uint32_t SaveOrientation() = 0;               // 59
    virtual void RestoreOrientation(uint32_t saved) = 0;  // 60

protected:
    ~CApiJobObject() = default;
};
