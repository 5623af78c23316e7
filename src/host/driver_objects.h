// The driver's objects that the module calls, slot by slot. They belong to the host and outlive every
// call. What they return stays the host's; host/records.h gives the untyped records their fields.
#pragma once

#include <cstdint>

#include "base/win32.h"
#include "host/abi.h"

struct FeatureSetRecord;

// What GetPlatform and GetStringMode answer.
enum class Platform : int { NT4 = 1, NT5 = 2, Ansi = 3 };

enum class DeviceTable : int { Device = 1, Paper = 3, Media = 5, Resolution = 19 };

class CApiModuleInstaller {
public:
    static constexpr uint32_t kTag = 0x5A745050;  // ZtPP

    RESERVED_SLOTS(0, 1, 2, 3, 4)
    virtual uint64_t GetFileValue(const wchar_t* path) = 0;                                     // 5
    virtual bool IsAnsi() = 0;                                                                  // 6
    virtual bool ReadModuleRegistryEntry(const char* name, FeatureSetRecord* record) = 0;       // 7
    virtual bool SetModuleRegistryEntry(const char* name, const FeatureSetRecord* record) = 0;  // 8
    virtual void DeleteModuleRegistryEntry(const char* prefix, uint32_t number) = 0;            // 9
    RESERVED_SLOTS(10, 11)
    virtual void SetDriverValue(const char* name, DWORD type, const void* data, DWORD size) = 0;  // 12
    RESERVED_SLOTS(13)
    virtual bool CanInstall() = 0;  // 14
    RESERVED_SLOTS(15, 16, 17)
    virtual void AnsiToWide(wchar_t* out, const char* in, int zero) = 0;  // 18
    RESERVED_SLOTS(19)
    virtual const wchar_t* FormatModuleNameW(const wchar_t* pattern) = 0;  // 20
    virtual const char* FormatModuleNameA(const char* pattern) = 0;        // 21

    // Older installers lack slot 21; the tag and a version from 1 on say that it is there.
    uint32_t tag = 0;
    uint32_t version = 0;

protected:
    ~CApiModuleInstaller() = default;
};

class CApiSystemObject {
public:
    RESERVED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)
    RESERVED_SLOTS(12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23)
    virtual Platform GetStringMode() = 0;  // 24
    RESERVED_SLOTS(25, 26, 27, 28)
    // With a null buffer, the size of the default block; below 1 when there is none.
    virtual int GetDefaultPluginData(uint32_t id, void* buffer, uint32_t count) = 0;  // 29

protected:
    ~CApiSystemObject() = default;
};

// One printer. Of the slots marked "confirm" only the order is certain: check their numbers against
// the driver that the module ships with.
class CApiDriverObject {
public:
    RESERVED_SLOTS(0, 1)
    virtual bool IsEditable() = 0;                    // 2
    virtual const wchar_t* GetHelpFileName() = 0;     // 3
    virtual const wchar_t* GetDriverDirectory() = 0;  // 4, ends with a separator
    RESERVED_SLOTS(5, 6, 7)
    virtual const wchar_t* GetPrinterName() = 0;     // 8
    virtual const wchar_t* GetKeyPrinterName() = 0;  // 9
    virtual const wchar_t* GetAltPrinterName() = 0;  // 10
    virtual Platform GetPlatform() = 0;              // 11
    virtual DEVMODEW* GetDevMode() = 0;              // 12
    virtual uint32_t GetDevModeSize() = 0;           // 13, confirm
    RESERVED_SLOTS(14, 15, 16)
    virtual void* FindPluginData(uint16_t id, int zero) = 0;  // 17
    virtual void AddPluginData(const void* block) = 0;        // 18, confirm
    RESERVED_SLOTS(19, 20)
    virtual void* GetDeviceTableEntry(DeviceTable kind, int index) = 0;  // 21
    virtual int GetDeviceTableCount(DeviceTable kind) = 0;               // 22
    virtual void DeletePluginData(uint16_t id, int zero) = 0;            // 23, confirm
    RESERVED_SLOTS(24, 25, 26, 27, 28, 29, 30, 31)
    virtual DEVMODEW* GetDevModeW() = 0;  // 32
    virtual DEVMODEA* GetDevModeA() = 0;  // 33
    RESERVED_SLOTS(34)
    virtual void* FindPluginDataIn(DEVMODEW* devMode, uint16_t id, int zero) = 0;  // 35
    // Reads the shared store. A null buffer asks for the size.
    virtual bool QueryDriverValue(const char* name, void* buffer, DWORD* size) = 0;  // 36
    RESERVED_SLOTS(37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52)
    virtual bool UsesUserValues() = 0;  // 53
    RESERVED_SLOTS(54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67)
    virtual void* GetUIRecord() = 0;  // 68
    RESERVED_SLOTS(69, 70)
    virtual void GetPageGeometry1(SIZE* printable, uint32_t orientation, int zero) = 0;  // 71
    virtual void GetPageGeometry2(SIZE* physical, uint32_t orientation) = 0;             // 72
    virtual void GetPageGeometry3(POINT* origin, uint32_t orientation) = 0;              // 73
    virtual int16_t GetPageGeometry4(uint32_t orientation) = 0;                          // 74, the page kind
    RESERVED_SLOTS(75)
    virtual void* GetPrivateDevMode() = 0;  // 76
    virtual void* GetCapabilities() = 0;    // 77
    virtual void* GetOutputRecord() = 0;    // 78
    virtual void* GetPaperRecord() = 0;     // 79
    RESERVED_SLOTS(80, 81, 82, 83, 84)
    virtual void* GetResolution() = 0;                         // 85
    virtual uint16_t GetSourceMedia(int16_t paperSource) = 0;  // 86, confirm
    RESERVED_SLOTS(87, 88, 89, 90, 91, 92)
    virtual LANGID GetUILanguage() = 0;                                                             // 93
    virtual void LoadHostString(uint32_t id, wchar_t* buffer, uint32_t size, int, bool, bool) = 0;  // 94
    virtual void* FindPluginDataInBuffer(DEVMODEW* devMode, uint16_t id) = 0;  // 95, confirm
    RESERVED_SLOTS(96, 97, 98, 99, 100, 101, 102, 103, 104)
    virtual void ToKeyName(char* name) = 0;  // 105
    RESERVED_SLOTS(106, 107, 108)
    virtual void CopyName(char* out, const wchar_t* in, uint32_t size) = 0;  // 109, confirm the arguments
    RESERVED_SLOTS(110, 111, 112, 113, 114, 115)
    // Despite its name, this writes the per-user store.
    virtual void SetDriverValue(const char* name, const void* data, DWORD type, DWORD size) = 0;  // 116
    virtual bool QueryUserValue(const char* name, void* buffer, DWORD* size) = 0;                 // 117
    virtual HMODULE GetHostModule() = 0;  // 118, confirm
    RESERVED_SLOTS(119, 120, 121, 122, 123, 124, 125, 126)
    virtual HANDLE OpenValueStore() = 0;                                                              // 127
    virtual void SetValueIn(const char* name, DWORD type, const void* data, DWORD size, HANDLE) = 0;  // 128
    RESERVED_SLOTS(129, 130, 131)
    virtual void DeleteUserValue(const char* name) = 0;  // 132
    RESERVED_SLOTS(133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148)
    RESERVED_SLOTS(149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164)
    RESERVED_SLOTS(165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180)
    RESERVED_SLOTS(181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196)
    RESERVED_SLOTS(197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211)
    virtual CApiModuleInstaller* GetInstaller() = 0;                                  // 212
    virtual bool ShowHelp(LANGID language, const char* topic, const char* path) = 0;  // 213, confirm
    RESERVED_SLOTS(214)
    virtual bool NeedsRelayout() = 0;   // 215
    virtual bool NeedsRelayout2() = 0;  // 216

protected:
    ~CApiDriverObject() = default;
};
