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

void CCtrlSetColnSecurityPkg::ValidatePrivateData(CApiDriverObject* driver) {
    if (driver) ValidatePluginBlock(*driver, Strings(*driver));
}

void CCtrlSetColnSecurityPkg::ConvertPrivateData(CApiDriverObject* driver, DEVMODEW* source,
                                                 DEVMODEW* destination) try {
    if (driver && source && destination) ConvertPluginBlock(*driver, Strings(*driver), *source, *destination);
} catch (...) {
    DebugPrint(" *** CControlSetColnSecurityPkg::ConvertPrivateData() Caught any exception! \n");
}

void CCtrlSetColnSecurityPkg::AttachHostData(CApiDriverObject* driver) {
    if (driver && driver->FindPluginData(SecurityPkgPluginData::kId, 0)) m_page->AttachHostData(driver);
}

CResourceHandler* CCtrlSetColnSecurityPkg::Strings(CApiDriverObject& driver) {
    if (!m_strings && UIRecord::Of(driver).Exists()) m_strings = CResourceHandler::For(driver);
    return m_strings.get();
}
