#include "driver/driver.h"

#include <algorithm>
#include <cstring>

#include "base/code_page.h"
#include "formats/password_cipher.h"
#include "formats/text.h"
#include "host/driver_values.h"

namespace standin {
namespace {

constexpr char kDevModeValue[] = "DevMode";
constexpr char kLockValue[] = "SettingsLocked";
constexpr uint16_t kMargin = 42;
constexpr uint16_t kMasterUnits = 600;

struct Paper {
    uint16_t code, width, height;
    const wchar_t* name;
    const wchar_t* size;
};
constexpr Paper kPapers[] = {
    {DMPAPER_A4, 2100, 2970, L"A4", L"210 x 297 mm"},
    {DMPAPER_LETTER, 2159, 2794, L"Letter", L"8.5 x 11 in"},
    {DMPAPER_A5, 1480, 2100, L"A5", L"148 x 210 mm"},
    {DMPAPER_A3, 2970, 4200, L"A3", L"297 x 420 mm"},
    {DMPAPER_ENV_DL, 1100, 2200, L"Envelope DL", L"110 x 220 mm"},
};

}  // namespace

Installer::Installer(const std::wstring& printer, ValueStore& shared)
    : entries(printer, L"Modules"), m_shared(shared) {
    tag = kTag;
    version = 1;
    // The first entry is the driver's own.
    const FeatureSetRecord own{.size = sizeof own, .moduleId = 1};
    if (!entries.Has("FeatureSet1")) entries.Set("FeatureSet1", REG_BINARY, &own, sizeof own);
}

uint64_t Installer::GetFileValue(const wchar_t* path) {
    WIN32_FILE_ATTRIBUTE_DATA file{};
    GetFileAttributesExW(path, GetFileExInfoStandard, &file);
    return file.nFileSizeLow;
}

bool Installer::ReadModuleRegistryEntry(const char* name, FeatureSetRecord* record) {
    DWORD size = sizeof *record;
    return entries.Query(name, record, &size);
}

bool Installer::SetModuleRegistryEntry(const char* name, const FeatureSetRecord* record) {
    return !readOnly && entries.Set(name, REG_BINARY, record, sizeof *record);
}

void Installer::DeleteModuleRegistryEntry(const char* prefix, uint32_t number) {
    entries.Delete((prefix + std::to_string(number)).c_str());
}

void Installer::SetDriverValue(const char* name, DWORD type, const void* data, DWORD size) {
    m_shared.Set(name, type, data, size);
}

void Installer::AnsiToWide(wchar_t* out, const char* in, int) {
    SetFieldText(std::span(out, MAX_PATH), Widen(in, GetACP()));
}

const wchar_t* Installer::FormatModuleNameW(const wchar_t* pattern) {
    m_wideName = Widen(FormatModuleNameA(Narrow(pattern, kByteMapping).c_str()), kByteMapping);
    return m_wideName.c_str();
}

const char* Installer::FormatModuleNameA(const char* pattern) {
    m_name = pattern;
    if (const size_t at = m_name.find("%s"); at != m_name.npos) m_name.replace(at, 2, "X64");
    return m_name.c_str();
}

int System::GetDefaultPluginData(uint32_t id, void* buffer, uint32_t) {
    if (id != SecurityPkgPluginData::kId || !defaultBlock) return 0;
    const uint32_t size = defaultSize.value_or(sizeof *defaultBlock);
    if (buffer) std::memcpy(buffer, &*defaultBlock, std::min<size_t>(size, sizeof *defaultBlock));
    return static_cast<int>(size);
}

Driver::Driver(const std::wstring& printer, std::wstring driverDirectory)
    : name(printer),
      altName(printer),
      directory(std::move(driverDirectory)),
      shared(printer, L"Shared"),
      user(printer, L"User"),
      installer(printer, shared),
      devMode(printer),
      openedDevMode(devMode),
      strings{{1377, L"in"},
              {8000, L"Security Watermark"},
              {8200, L"Security Watermark"},
              {8232, L"Set security watermark text in the document (600 dpi only)."},
              {9003, L"Do you want to save the changes to this %s?"},
              {9006, L"watermark"}} {
    const DeviceEntry device(tables[DeviceTable::Device].emplace_back(512).data());
    device.PrintsColor().Set(true);
    device.TakesCustomSizes().Set(true);
    device.MasterUnitsX().Set(kMasterUnits);
    device.MasterUnitsY().Set(kMasterUnits);
    device.PclXlClass().Set(21);

    const ResolutionRecord resolution(resolutionRecord.data());
    resolution.X().Set(600);
    resolution.Y().Set(600);
    AddPapers();
    AddResolutions();
}

void Driver::BecomeAnsi() {
    platform = system.stringMode = Platform::Ansi;
    installer.ansi = true;
}

void Driver::SetPassword(std::string_view password) {
    Bytes stored(kStoredPasswordSize);
    if (!password.empty()) CPasswordCipher().Encipher(stored, password);
    shared.Set(kPasswordValue, stored);
}

void Driver::Lock(std::string_view password) {
    SetPassword(password);
    LockSettings();
    user.SetDword(kLockValue, true);
}

void Driver::LockSettings() {
    UI().SettingsLocked().Set(true);
    UI().KeepsLockButton().Set(true);
}

void Driver::LoadDevMode() {
    devMode.Restore(user.Get(kDevModeValue));
    openedDevMode = devMode;
    if (user.GetDword(kLockValue)) LockSettings();
}

void Driver::SaveDevMode() {
    user.Set(kDevModeValue, devMode.AsStored());
    user.SetDword(kLockValue, UI().SettingsLocked());
}

void Driver::SetBlock(const SecurityPkgPluginData& block) {
    const SecurityPkgPluginData copy = block;  // It may be the one that is about to go.
    devMode.Delete(SecurityPkgPluginData::kId);
    AddPluginData(&copy);
}

SecurityPkgPluginData* Driver::Block() {
    return static_cast<SecurityPkgPluginData*>(FindPluginData(SecurityPkgPluginData::kId, 0));
}

void* Driver::GetDeviceTableEntry(DeviceTable kind, int index) {
    return index >= 0 && index < GetDeviceTableCount(kind) ? tables[kind][index].data() : nullptr;
}

DEVMODEA* Driver::GetDevModeA() {
    m_ansiDevMode = openedDevMode.AsAnsi();
    return reinterpret_cast<DEVMODEA*>(m_ansiDevMode.data());
}

void Driver::GetPageGeometry1(SIZE* printable, uint32_t orientation, int) {
    const PaperEntry paper = PaperEntry::CurrentOf(*this);
    const POINT dots =
        ToDots(paper.Width() - 2 * paper.LeftMargin(), paper.Height() - 2 * paper.TopMargin(), orientation);
    *printable = {dots.x, dots.y};
}

void Driver::GetPageGeometry2(SIZE* physical, uint32_t orientation) {
    const PaperEntry paper = PaperEntry::CurrentOf(*this);
    const POINT dots = ToDots(paper.Width(), paper.Height(), orientation);
    *physical = {dots.x, dots.y};
}

void Driver::GetPageGeometry3(POINT* origin, uint32_t orientation) {
    const PaperEntry paper = PaperEntry::CurrentOf(*this);
    *origin = ToDots(paper.LeftMargin(), paper.TopMargin(), orientation);
}

void Driver::LoadHostString(uint32_t id, wchar_t* buffer, uint32_t size, int, bool, bool) {
    SetFieldText(std::span(buffer, size), strings[id]);
}

void Driver::CopyName(char* out, const wchar_t* in, uint32_t size) {
    SetFieldText(std::span(out, size), NarrowToFit(in, GetACP(), size - 1));
}

void Driver::DeleteUserValue(const char* value) {
    userValuesDeleted.emplace_back(value);
    std::string keyName = Narrow(name, GetACP());
    ToKeyName(keyName.data());
    std::ranges::replace(keyName, '\\', ',');
    const std::wstring key = L"SOFTWARE\\Voltaro Pell\\" + Widen(keyName, GetACP());
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), Widen(value, GetACP()).c_str());
}

bool Driver::ShowHelp(LANGID, const char* topic, const char* path) {
    helpShown.push_back(Printf("%s::%s", path, topic));
    return showsHelp;
}

void Driver::AddPapers() {
    uint16_t stringId = 20000;
    for (const Paper& paper : kPapers) {
        const PaperEntry entry(tables[DeviceTable::Paper].emplace_back(58).data());
        entry.NameId().Set(stringId);
        strings[stringId++] = paper.name;
        entry.SizeTextId().Set(stringId);
        strings[stringId++] = paper.size;
        entry.Code().Set(paper.code);
        entry.Width().Set(paper.width);
        entry.Height().Set(paper.height);
        entry.LeftMargin().Set(kMargin);
        entry.TopMargin().Set(kMargin);
        entry.PrintableWidth().Set(MulDiv(paper.width - 2 * kMargin, kMasterUnits, kTenthsPerInch));
        entry.PrintableHeight().Set(MulDiv(paper.height - 2 * kMargin, kMasterUnits, kTenthsPerInch));
    }

    const MediaEntry media(tables[DeviceTable::Media].emplace_back(48).data());
    media.Code().Set(DMBIN_AUTO);
    media.PaperMask().Set((1 << std::size(kPapers)) - 1);
    media.OffersCustomSizes().Set(true);
}

// From the finest to the coarsest: that is the order of the codes, the choices and the print qualities.
void Driver::AddResolutions() {
    const QualityCapabilities device = QualityCapabilities::Of(*this);
    const ResolutionEntry choices(tables[DeviceTable::Resolution].emplace_back(48).data());
    for (int32_t choice = 0; choice < kResolutionChoices; ++choice) {
        const auto code = static_cast<ResolutionCode>(choice);
        choices.CodeOf(choice).Set(code);
        if (code == ResolutionCode::Dpi600) choices.DefaultChoice().Set(choice);
        device.ResolutionItem(code).Set(ResolutionItemOf(code));
        device.QualityItem(DMRES_HIGH + choice).Set(static_cast<int16_t>(ResolutionItemOf(code)));
    }
}

POINT Driver::ToDots(int x, int y, uint32_t orientation) {
    if (orientation == DMORIENT_LANDSCAPE) std::swap(x, y);
    const ResolutionRecord resolution = ResolutionRecord::Of(*this);
    return {MulDiv(x, resolution.X(), kTenthsPerInch), MulDiv(y, resolution.Y(), kTenthsPerInch)};
}

}  // namespace standin
