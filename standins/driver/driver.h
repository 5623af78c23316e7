// A printer driver reduced to what the module asks of one: a colour PCL XL printer at 600 dpi.
// Its state is public, so that a test or a command sets up the printer it wants.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/dev_mode.h"
#include "driver/value_store.h"
#include "host/installation.h"
#include "host/language.h"
#include "host/records.h"

namespace standin {

class Installer : public CApiModuleInstaller {
public:
    Installer(const std::wstring& printer, ValueStore& shared);

    uint64_t GetFileValue(const wchar_t* path) override;
    bool IsAnsi() override { return ansi; }
    bool ReadModuleRegistryEntry(const char* name, FeatureSetRecord* record) override;
    bool SetModuleRegistryEntry(const char* name, const FeatureSetRecord* record) override;
    void DeleteModuleRegistryEntry(const char* prefix, uint32_t number) override;
    void SetDriverValue(const char* name, DWORD type, const void* data, DWORD size) override;
    bool CanInstall() override { return willing; }
    void AnsiToWide(wchar_t* out, const char* in, int) override;
    const wchar_t* FormatModuleNameW(const wchar_t* pattern) override;
    const char* FormatModuleNameA(const char* pattern) override;

    ValueStore entries;
    bool ansi = false;
    bool willing = true;
    bool readOnly = false;

private:
    ValueStore& m_shared;
    std::string m_name;
    std::wstring m_wideName;
};

class System : public CApiSystemObject {
public:
    Platform GetStringMode() override { return stringMode; }
    int GetDefaultPluginData(uint32_t id, void* buffer, uint32_t) override;

    Platform stringMode = Platform::NT5;
    std::optional<SecurityPkgPluginData> defaultBlock = SecurityPkgPluginData();
    // What it says of its default block's size, and fills that much of it, where that is not the block's.
    std::optional<uint32_t> defaultSize;
};

class Driver : public CApiDriverObject {
public:
    // `driverDirectory` ends with a separator. The stores are those that the printer already has.
    Driver(const std::wstring& printer, std::wstring driverDirectory);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Makes all three of the host's objects those of an ANSI host.
    void BecomeAnsi();
    // Stores the password as the real driver does; an empty one is no password.
    void SetPassword(std::string_view password);
    // Locks the page until the user gives this password, in this run and the later ones.
    void Lock(std::string_view password);
    // The DEVMODE, and whether the page is locked, from one run to the next: a page that the user has
    // unlocked is saved unlocked.
    void LoadDevMode();
    void SaveDevMode();
    // Replaces the module's block in the DEVMODE.
    void SetBlock(const SecurityPkgPluginData& block);
    SecurityPkgPluginData* Block();

    UIRecord UI() { return UIRecord::Of(*this); }
    DeviceEntry Device() { return DeviceEntry::Of(*this); }
    PrivateDevMode Settings() { return PrivateDevMode::Of(*this); }

    bool IsEditable() override { return editable; }
    const wchar_t* GetHelpFileName() override { return L"XRGKEN84.CHM"; }
    const wchar_t* GetDriverDirectory() override { return directory.c_str(); }
    const wchar_t* GetPrinterName() override { return name.c_str(); }
    const wchar_t* GetKeyPrinterName() override { return name.c_str(); }
    const wchar_t* GetAltPrinterName() override { return altName.c_str(); }
    Platform GetPlatform() override { return platform; }
    DEVMODEW* GetDevMode() override { return &devMode.Public(); }
    uint32_t GetDevModeSize() override { return devMode.AsStored().size(); }
    void* FindPluginData(uint16_t id, int) override { return FindBlock(devMode.Public(), id); }
    void AddPluginData(const void* block) override {
        devMode.Add(*static_cast<const PluginDataHeader*>(block));
    }
    void* GetDeviceTableEntry(DeviceTable kind, int index) override;
    int GetDeviceTableCount(DeviceTable kind) override { return static_cast<int>(tables[kind].size()); }
    void DeletePluginData(uint16_t id, int) override { devMode.Delete(id); }
    DEVMODEW* GetDevModeW() override { return &openedDevMode.Public(); }
    DEVMODEA* GetDevModeA() override;
    void* FindPluginDataIn(DEVMODEW* in, uint16_t id, int) override { return FindBlock(*in, id); }
    bool QueryDriverValue(const char* value, void* buffer, DWORD* size) override {
        return shared.Query(value, buffer, size);
    }
    bool UsesUserValues() override { return perUser; }
    void* GetUIRecord() override { return uiRecord.empty() ? nullptr : uiRecord.data(); }
    void GetPageGeometry1(SIZE* printable, uint32_t orientation, int) override;
    void GetPageGeometry2(SIZE* physical, uint32_t orientation) override;
    void GetPageGeometry3(POINT* origin, uint32_t orientation) override;
    int16_t GetPageGeometry4(uint32_t orientation) override { return static_cast<int16_t>(orientation); }
    void* GetPrivateDevMode() override {
        return movedPrivateDevMode ? movedPrivateDevMode : FindPluginData(PrivateDevMode::kBlockId, 0);
    }
    void* GetCapabilities() override { return GetDeviceTableEntry(DeviceTable::Device, 0); }
    void* GetOutputRecord() override { return outputRecord.data(); }
    void* GetPaperRecord() override {
        return GetDeviceTableEntry(DeviceTable::Paper, Settings().OutputPaper());
    }
    void* GetResolution() override { return resolutionRecord.data(); }
    uint16_t GetSourceMedia(int16_t paperSource) override { return paperSource; }
    LANGID GetUILanguage() override { return language; }
    void LoadHostString(uint32_t id, wchar_t* buffer, uint32_t size, int, bool, bool) override;
    // Finds nothing in a DEVMODE that it is not given.
    void* FindPluginDataInBuffer(DEVMODEW* in, uint16_t id) override {
        return in ? FindBlock(*in, id) : nullptr;
    }
    void ToKeyName(char*) override {}
    void CopyName(char* out, const wchar_t* in, uint32_t size) override;
    void SetDriverValue(const char* value, const void* data, DWORD type, DWORD size) override {
        user.Set(value, type, data, size);
    }
    bool QueryUserValue(const char* value, void* buffer, DWORD* size) override {
        return user.Query(value, buffer, size);
    }
    HMODULE GetHostModule() override { return GetModuleHandleW(nullptr); }
    HANDLE OpenValueStore() override { return &shared; }
    void SetValueIn(const char* value, DWORD type, const void* data, DWORD size, HANDLE store) override {
        static_cast<ValueStore*>(store)->Set(value, type, data, size);
    }
    // The user's job values are kept in the user's hive, under a key named after the printer.
    void DeleteUserValue(const char* value) override;
    CApiModuleInstaller* GetInstaller() override { return hasInstaller ? &installer : nullptr; }
    bool ShowHelp(LANGID, const char* topic, const char* path) override;
    bool NeedsRelayout() override { return relayout; }
    bool NeedsRelayout2() override { return relayout2; }

    std::wstring name;
    std::wstring altName;
    std::wstring directory;
    ValueStore shared;
    ValueStore user;
    Installer installer;
    System system;

    DevMode devMode;
    // Where the private part is instead, for a host that has moved it since the job began.
    void* movedPrivateDevMode = nullptr;
    DevMode openedDevMode;  // As it was before the property sheet changed it.
    Bytes uiRecord = Bytes(6144);
    Bytes outputRecord = Bytes(32);
    Bytes resolutionRecord = Bytes(32);
    std::map<DeviceTable, std::vector<Bytes>> tables;
    std::map<uint32_t, std::wstring> strings;

    Platform platform = Platform::NT5;
    LANGID language = kEnglishUnitedStates;
    bool editable = true;
    bool perUser = false;
    bool hasInstaller = true;
    bool relayout = false;
    bool relayout2 = false;

    // The names that the module asked the driver to delete from the user's job values, in order.
    std::vector<std::string> userValuesDeleted;

    // The stand-in has no help to show. It notes what was asked for, as "path::topic".
    bool showsHelp = true;
    std::vector<std::string> helpShown;

private:
    void LockSettings();
    void AddPapers();
    void AddResolutions();
    POINT ToDots(int x, int y, uint32_t orientation);

    Bytes m_ansiDevMode;
};

}  // namespace standin
