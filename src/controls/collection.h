// What the host asks for when it builds its property sheet: the owner of the security page, the page's
// door to the host's objects, and the keeper of the module's block in the DEVMODE.
#pragma once

#include <memory>
#include <optional>

#include "controls/plugin_block.h"
#include "host/module_interfaces.h"
#include "host/records.h"
#include "module/resource_handler.h"

class CCtrlSetColnSecurityPkg final : public CApiCtrlSetCollection {
public:
    explicit CCtrlSetColnSecurityPkg(HMODULE module);

    void* Destroy(unsigned flags) override { return DestroyObject(this, flags); }

    int32_t GetCount(uint32_t kindMask) override;
    CApiControlSet* GetControlSet(uint32_t index, uint32_t kindMask) override;

    void SetTag(uint32_t tag) override { m_tag = tag; }
    uint32_t GetTag() override { return m_tag; }
    void SetHostSystem(CApiSystemObject* system) override { m_system = system; }
    CApiSystemObject* GetHostSystem() override { return m_system; }
    void SetHostDriver(CApiDriverObject* driver) override { m_driver = driver; }
    CApiDriverObject* GetHostDriver() override { return m_driver; }

    void ValidatePrivateData(CApiDriverObject* driver) override;
    void ConvertPrivateData(CApiDriverObject* driver, DEVMODEW* source, DEVMODEW* destination) override;
    void AttachHostData(CApiDriverObject* driver) override;
    void RefreshPrivateData() override;

    void NotifyPointerA(void*) override {}
    void NotifyPointerB(void*) override {}
    void NotifyPointerC(void*) override {}
    void NotifyValue(uint32_t) override {}
    void NotifyEmptyA() override {}
    void NotifyEmptyB() override {}
    uint32_t GetExtraCount() override { return 0; }

private:
    // What the host's block now is. Nothing, with the block left as it is, when the conversion cannot
    // finish: a later validation may.
    std::optional<BlockState> ReplaceWithConverted(CApiDriverObject& driver, const ReadableDevMode& devMode,
                                                   ByteView room);
    // What ConvertPrivateData does, and whether the block came up to date. Exceptions stop here.
    bool ConvertBlock(CApiDriverObject& driver, DEVMODEW* source, DEVMODEW* destination) noexcept;
    void DeleteBlock(CApiDriverObject& driver);
    void AddDefaultBlock(CApiDriverObject& driver);
    // Made on first need, from the language library that the installer names, with the UI record's
    // language; `ui` is asked for when not given. False while the host gives no installer; the handler
    // also stays null while it gives no UI record.
    bool MakeStrings(CApiDriverObject& driver, std::optional<UIRecord> ui = std::nullopt);

    void* m_block = nullptr;  // In the host's DEVMODE, as the host last gave it.
    std::unique_ptr<CResourceHandler> m_strings;
    uint32_t m_tag = 0;
    CApiSystemObject* m_system = nullptr;
    CApiDriverObject* m_driver = nullptr;
    bool m_deleting = false;  // The host may refresh while it deletes our block; it is not called back then.
    // Last, so that it goes first: it still calls its owner while its window is destroyed.
    UniqueInterface<CApiControlSet> m_page;
};
