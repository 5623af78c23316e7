#include "controls/collection.h"

#include "base/debug.h"
#include "controls/plugin_block.h"
#include "controls/security_page.h"
#include "host/records.h"

CCtrlSetColnSecurityPkg::CCtrlSetColnSecurityPkg(HMODULE module) : m_page(new ApiCtrlSetSecurityPkg(module)) {
    m_page->SetOwner(this);
}

int32_t CCtrlSetColnSecurityPkg::GetCount(uint32_t kindMask) {
    if (kindMask & kPageKind) return 1;
    return kindMask & kOtherKind ? 0 : -1;
}

CApiControlSet* CCtrlSetColnSecurityPkg::GetControlSet(uint32_t index, uint32_t kindMask) {
    return index == 0 && kindMask & (kOtherKind | kPageKind) ? m_page.get() : nullptr;
}

// The host's block stays where it is until a current one can take its place: an old one is converted in a
// copy of the DEVMODE first, and anything else is replaced by a default block.
void CCtrlSetColnSecurityPkg::ValidatePrivateData(CApiDriverObject* driver) {
    if (!driver) return;
    m_block = driver->FindPluginData(SecurityPkgPluginData::kId, 0);
    BlockState state = StateOfPluginBlock(*driver, m_block);
    if (state == BlockState::Old) {
        ReplaceWithConverted(*driver);
        state = StateOfPluginBlock(*driver, m_block);
    }
    if (state != BlockState::Current && state != BlockState::Missing) DeleteBlock(*driver);
    if (!m_block) AddDefaultBlock(*driver);
}

void CCtrlSetColnSecurityPkg::ConvertPrivateData(CApiDriverObject* driver, DEVMODEW* source,
                                                 DEVMODEW* destination) try {
    if (!driver || !source || !destination) return;
    ConvertPluginBlock(*driver, *source, *destination, [this, driver] { return Strings(*driver); });
} catch (...) {
    DebugPrint(" *** CControlSetColnSecurityPkg::ConvertPrivateData() Caught any exception! \n");
}

void CCtrlSetColnSecurityPkg::AttachHostData(CApiDriverObject* driver) {
    if (!driver) return;
    m_block = driver->FindPluginData(SecurityPkgPluginData::kId, 0);
    if (m_block) m_page->AttachHostData(driver);
}

void CCtrlSetColnSecurityPkg::RefreshPrivateData() {
    m_block = m_driver && !m_deleting ? m_driver->FindPluginData(SecurityPkgPluginData::kId, 0) : nullptr;
}

// The converted block keeps its old size field, so one of another size is then replaced after all.
void CCtrlSetColnSecurityPkg::ReplaceWithConverted(CApiDriverObject& driver) {
    Bytes copy = CopyDevMode(driver);
    ConvertPrivateData(&driver, driver.GetDevMode(), reinterpret_cast<DEVMODEW*>(copy.data()));
    const std::span<const uint8_t> converted = UpToDateBlockIn(driver, copy);
    DeleteBlock(driver);
    if (!converted.empty()) driver.AddPluginData(converted.data());
    m_block = driver.FindPluginData(SecurityPkgPluginData::kId, 0);
}

void CCtrlSetColnSecurityPkg::DeleteBlock(CApiDriverObject& driver) {
    // Lowered again also when the host throws.
    struct Lowering {
        bool& flag;
        ~Lowering() { flag = false; }
    } const lowering{m_deleting};
    m_deleting = true;
    driver.DeletePluginData(SecurityPkgPluginData::kId, 0);
    m_block = nullptr;
}

void CCtrlSetColnSecurityPkg::AddDefaultBlock(CApiDriverObject& driver) {
    CResourceHandler* const strings = Strings(driver);
    if (!strings) return;
    const SecurityPkgPluginData block = MakeDefaultPluginBlock(driver, *strings);
    driver.AddPluginData(&block);
    m_block = driver.FindPluginData(SecurityPkgPluginData::kId, 0);
}

CResourceHandler* CCtrlSetColnSecurityPkg::Strings(CApiDriverObject& driver) {
    if (!m_strings && UIRecord::Of(driver).Exists()) m_strings = CResourceHandler::For(driver);
    return m_strings.get();
}
