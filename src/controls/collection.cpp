#include "controls/collection.h"

#include <exception>

#include "base/debug.h"
#include "controls/plugin_block.h"
#include "controls/security_page.h"
#include "host/driver_files.h"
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

// An old block is converted in a copy of the DEVMODE, and stays where it is until the converted one can
// take its place; any other block that is not current is replaced by a default block. An old one that
// cannot be converted now is left for a later validation, since one marked as today's would never have its
// entry reset: so is one while the host gives no DEVMODE to copy. A block that the host's DEVMODE does not
// let us read (a size of it that no DEVMODE can have, or one that ends before the block's header) is left
// as it is, since nothing says what it is. An exception of ours would end the host's process, since its own
// handlers cannot catch it: it stops here, losing nothing that the DEVMODE holds. A host built with our
// compiler whose slot throws one derived from std::exception cannot be told from ours and stops here too;
// any other passes back to it, unless the conversion, which stops every exception, was running.
void CCtrlSetColnSecurityPkg::ValidatePrivateData(CApiDriverObject* driver) try {
    if (!driver) return;
    m_block = driver->FindPluginData(SecurityPkgPluginData::kId, 0);
    if (!m_block) return AddDefaultBlock(*driver);
    // Even the header is read no further than the DEVMODE goes, by its own fields and by the host's buffer.
    // Where the DEVMODE cannot be read, or ends before the header does, the host finds the block where the
    // DEVMODE says there is nothing.
    const ReadableDevMode devMode(*driver);
    ByteView room = PluginBlockRoom(m_block, devMode);
    if (room.empty()) room = HeaderWithoutDevMode(m_block, devMode);
    if (room.empty()) return;
    BlockState state = StateOfPluginBlock(room);
    if (state == BlockState::Old) {
        if (devMode.IsAbsent()) return;
        const std::optional<BlockState> converted = ReplaceWithConverted(*driver, devMode, room);
        if (!converted) return;
        state = *converted;
    }
    if (state != BlockState::Current && state != BlockState::Missing) DeleteBlock(*driver);
    if (!m_block) AddDefaultBlock(*driver);
} catch (const std::exception&) {
    DebugPrint(" *** CCtrlSetColnSecurityPkg::ValidatePrivateData() Caught an exception! \n");
}

// Nothing is called through a driver object that the host does not give. A DEVMODE that it does not give is
// its own to look in: the host is asked for the blocks as ever, and finds none.
void CCtrlSetColnSecurityPkg::ConvertPrivateData(CApiDriverObject* driver, DEVMODEW* source,
                                                 DEVMODEW* destination) {
    if (driver) ConvertBlock(*driver, source, destination);
}

void CCtrlSetColnSecurityPkg::AttachHostData(CApiDriverObject* driver) {
    if (!driver) return;
    m_block = driver->FindPluginData(SecurityPkgPluginData::kId, 0);
    if (m_block) m_page->AttachHostData(driver);
}

void CCtrlSetColnSecurityPkg::RefreshPrivateData() {
    m_block = m_driver && !m_deleting ? m_driver->FindPluginData(SecurityPkgPluginData::kId, 0) : nullptr;
}

bool CCtrlSetColnSecurityPkg::ConvertBlock(CApiDriverObject& driver, DEVMODEW* source,
                                           DEVMODEW* destination) noexcept try {
    return ConvertPluginBlock(driver, source, destination, [this, &driver] {
        return MakeStrings(driver) ? std::optional(m_strings.get()) : std::nullopt;
    });
} catch (...) {
    DebugPrint(" *** CControlSetColnSecurityPkg::ConvertPrivateData() Caught any exception! \n");
    return false;
}

// The copy is both source and destination: the host's DEVMODE may claim more than its buffer holds, and the
// copy holds no more of it than may be read. The converted block keeps its old size field, so one of
// another size is then replaced after all.
std::optional<BlockState> CCtrlSetColnSecurityPkg::ReplaceWithConverted(CApiDriverObject& driver,
                                                                        const ReadableDevMode& devMode,
                                                                        ByteView room) {
    Bytes copy = CopyDevMode(devMode, room);
    DEVMODEW* const scratch = reinterpret_cast<DEVMODEW*>(copy.data());
    if (!ConvertBlock(driver, scratch, scratch)) return std::nullopt;
    const ByteView converted = UpToDateBlockIn(driver, copy);
    DeleteBlock(driver);
    if (!converted.empty()) driver.AddPluginData(converted.data());
    m_block = driver.FindPluginData(SecurityPkgPluginData::kId, 0);
    return StateOfPluginBlock(converted);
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
    const UIRecord ui = UIRecord::Of(driver);
    if (!MakeStrings(driver, ui) || !m_strings) return;
    const SecurityPkgPluginData block = MakeDefaultPluginBlock(driver, *m_strings);
    driver.AddPluginData(&block);
    m_block = driver.FindPluginData(SecurityPkgPluginData::kId, 0);
}

bool CCtrlSetColnSecurityPkg::MakeStrings(CApiDriverObject& driver, std::optional<UIRecord> ui) {
    if (m_strings) return true;
    std::optional<std::wstring> library = ResourceModulePath(driver);
    if (!library) return false;
    if (!ui) ui = UIRecord::Of(driver);
    if (!ui->Exists()) return true;
    // Asked where the host expects it, though the tables' texts come back in UTF-16 on every platform.
    driver.GetPlatform();
    m_strings = std::make_unique<CResourceHandler>(std::move(*library), *ui);
    return true;
}
