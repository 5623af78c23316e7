// The interfaces through which the host calls the module's objects. The host calls by position, so the
// order binds; host/abi.h says why each has `Destroy` for a destructor.
#pragma once

#include "host/driver_objects.h"

class CApiJobObject;
class CApiPageObject;
class CApiCtrlSetCollection;

// The only interface version that GetClass serves.
inline constexpr uint32_t kInterfaceVersion = 14;

class CApiPlugInModule_110 {
public:
    using FreeFunction = void (*)(void* block);
    enum class Text : uint32_t { Name = 1, Title = 2, Description = 3 };
    enum class Object : uint32_t { StringSource = 1, ResourceModule = 2 };

    virtual uint32_t GetModuleFlags() = 0;                        // 0
    virtual FreeFunction GetFreeFunction() = 0;                   // 1
    virtual void* Destroy(unsigned flags) = 0;                    // 2
    virtual uint32_t GetText(Text kind, void* buffer) = 0;        // 3
    virtual HANDLE LoadImage() = 0;                               // 4
    virtual void SetObject(Object kind, void* const* value) = 0;  // 5
    virtual void* QueryObject(void*) = 0;                         // 6
    virtual bool HandlesRequest(void*) = 0;                       // 7
    virtual HBITMAP GetIconBitmap(uint32_t, uint32_t) = 0;        // 8

protected:
    ~CApiPlugInModule_110() = default;
};

// A device-independent bitmap: the module's page mask, and the host's page image.
class CApiObjBitmap {
public:
    virtual void* Destroy(unsigned flags) = 0;                                                        // 0
    virtual HBITMAP GetHBitmap() = 0;                                                                 // 1
    virtual bool IsValid() = 0;                                                                       // 2
    virtual uint32_t GetStride() = 0;                                                                 // 3
    virtual HPALETTE GetPalette() = 0;                                                                // 4
    virtual uint64_t CreateDIB(HDC context) = 0;                                                      // 5
    virtual BITMAPINFOHEADER* GetInfoHeader() = 0;                                                    // 6
    virtual RGBQUAD* GetColorTable() = 0;                                                             // 7
    virtual void* GetBits() = 0;                                                                      // 8
    virtual uint32_t GetColorUse() = 0;                                                               // 9
    virtual uint32_t GetReserved() = 0;                                                               // 10
    virtual void SetColorUse(uint32_t colorUse) = 0;                                                  // 11
    virtual bool SetBits(const void* data, uint32_t length, uint32_t offset) = 0;                     // 12
    virtual bool SetFormat(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t planes) = 0;  // 13
    virtual bool RealizePalette(HDC context) = 0;                                                     // 14
    virtual HBITMAP SelectInto(HDC context) = 0;                                                      // 15
    virtual CApiObjBitmap* CopyFormat(CApiObjBitmap* other) = 0;                                      // 16
    virtual uint32_t GetFlag() = 0;                                                                   // 17
    virtual bool SetJPEGBits(const void* data, uint32_t length, uint32_t offset) = 0;                 // 18
    virtual bool Set24Bit() = 0;                                                                      // 19

protected:
    ~CApiObjBitmap() = default;
};

// Any print-time feature set.
class CApiCommonFeatureSet {
public:
    virtual void* Destroy(unsigned flags) = 0;          // 0
    virtual void SetJobObject(CApiJobObject* job) = 0;  // 1
    virtual void Notify() = 0;                          // 2
    virtual void SetValue(uint32_t value) = 0;          // 3
    virtual uint32_t GetValue() = 0;                    // 4
    virtual void* GetData() = 0;                        // 5
    virtual bool IsFeatureType(uint32_t type) = 0;      // 6

protected:
    ~CApiCommonFeatureSet() = default;
};

// What the host says of a page beside its running number.
struct HostPageRecord {
    uint32_t number;
    uint32_t flags;
};

class CApiSecurityPkg : public CApiCommonFeatureSet {
public:
    static constexpr uint32_t kFeatureType = 9;

    bool IsFeatureType(uint32_t type) override { return type == kFeatureType; }

    // Pass 0 comes before the page's content and pass 1 after it.
    virtual bool OnPage(uint32_t pageDescription, CApiPageObject* page, CApiJobObject* job, int32_t pass,
                        const RECT* rectangle, void*, uint32_t pageNumber,
                        const HostPageRecord* record) = 0;  // 7
    virtual void ResetJob() = 0;                            // 8
    virtual void SetJobName(const char* utf8Name) = 0;      // 9
    // True when the mark is made in pass 1.
    virtual bool Attach(uint32_t, void*, CApiJobObject* job) = 0;  // 10
    virtual bool IsPageReduced(CApiJobObject* job, uint32_t pageNumber,
                               const HostPageRecord* record) = 0;                      // 11
    virtual bool ComputeReduction(uint8_t flagA, uint8_t flagB, RECT* rectangle) = 0;  // 12
    virtual bool ScaleRect(RECT* rectangle) = 0;                                       // 13
    virtual bool IsCancelled() = 0;                                                    // 14

protected:
    ~CApiSecurityPkg() = default;
};

// A page on the host's property sheet.
class CApiControlSet {
public:
    virtual void* Destroy(unsigned flags) = 0;                                      // 0
    virtual uint32_t GetKind() = 0;                                                 // 1
    virtual uint32_t GetTemplateId() = 0;                                           // 2
    virtual uint32_t GetGroup() = 0;                                                // 3
    virtual uint32_t GetFlags() = 0;                                                // 4
    virtual const wchar_t* GetName() = 0;                                           // 5
    virtual SIZE* GetPageSize(SIZE* result) = 0;                                    // 6
    virtual SIZE* GetFixedSize(SIZE* result) = 0;                                   // 7
    virtual void SetOrigin(uint32_t x, uint32_t y) = 0;                             // 8
    virtual void SetIds(uint32_t first, uint32_t second) = 0;                       // 9
    virtual uint32_t GetFirstId() = 0;                                              // 10
    virtual uint32_t GetSecondId() = 0;                                             // 11
    virtual void* GetContext(void*) = 0;                                            // 12
    virtual bool SupportsOption(uint8_t) = 0;                                       // 13
    virtual bool AcceptsCommand(uint16_t) = 0;                                      // 14
    virtual bool Show(HWND parent) = 0;                                             // 15
    virtual void OnSetActive(uint32_t) = 0;                                         // 16
    virtual bool OnKillActive(uint32_t) = 0;                                        // 17
    virtual bool IsReady() = 0;                                                     // 18
    virtual bool OnApply() = 0;                                                     // 19
    virtual void SetOwner(CApiCtrlSetCollection* owner) = 0;                        // 20
    virtual CApiCtrlSetCollection* GetOwner() = 0;                                  // 21
    virtual void AttachHostData(CApiDriverObject* driver) = 0;                      // 22
    virtual void NotifyPointer(void*) = 0;                                          // 23
    virtual bool IsEnabled() = 0;                                                   // 24
    virtual void SetFlag(uint8_t flag) = 0;                                         // 25
    virtual uint8_t GetFlag() = 0;                                                  // 26
    virtual uint32_t GetPluginData(uint32_t id, void* buffer, uint32_t count) = 0;  // 27
    virtual uint32_t GetIndex(uint32_t, void*, uint32_t) = 0;                       // 28
    virtual bool ValidatePage() = 0;                                                // 29
    virtual bool OnUnlock(HWND window) = 0;                                         // 30
    virtual void EmptyHookA() = 0;                                                  // 31
    virtual void EmptyHookB() = 0;                                                  // 32
    virtual uint32_t GetExtraCount() = 0;                                           // 33

protected:
    ~CApiControlSet() = default;
};

// A module's pages, and their door to the host's objects.
class CApiCtrlSetCollection {
public:
    // The host's two kinds of control set, as bits of a kind mask.
    static constexpr uint32_t kOtherKind = 1;
    static constexpr uint32_t kPageKind = 2;

    virtual void* Destroy(unsigned flags) = 0;                                     // 0
    virtual void SetTag(uint32_t tag) = 0;                                         // 1
    virtual uint32_t GetTag() = 0;                                                 // 2
    virtual int32_t GetCount(uint32_t kindMask) = 0;                               // 3
    virtual void SetHostSystem(CApiSystemObject* system) = 0;                      // 4
    virtual CApiControlSet* GetControlSet(uint32_t index, uint32_t kindMask) = 0;  // 5
    virtual CApiSystemObject* GetHostSystem() = 0;                                 // 6
    virtual void SetHostDriver(CApiDriverObject* driver) = 0;                      // 7
    virtual CApiDriverObject* GetHostDriver() = 0;                                 // 8
    virtual void ValidatePrivateData(CApiDriverObject* driver) = 0;                // 9
    virtual void NotifyPointerA(void*) = 0;                                        // 10
    virtual void NotifyPointerB(void*) = 0;                                        // 11
    virtual void AttachHostData(CApiDriverObject* driver) = 0;                     // 12
    virtual void NotifyValue(uint32_t) = 0;                                        // 13
    virtual void RefreshPrivateData() = 0;                                         // 14
    virtual void NotifyEmptyA() = 0;                                               // 15
    virtual void NotifyPointerC(void*) = 0;                                        // 16
    virtual void ConvertPrivateData(CApiDriverObject* driver, DEVMODEW* source,
                                    DEVMODEW* destination) = 0;  // 17
    virtual void NotifyEmptyB() = 0;                             // 18
    virtual uint32_t GetExtraCount() = 0;                        // 19

protected:
    ~CApiCtrlSetCollection() = default;
};
