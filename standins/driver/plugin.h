// The module as a driver sees it: a library with four exports.
#pragma once

#include <string>

#include "base/handles.h"
#include "host/installation.h"
#include "host/module_interfaces.h"

namespace standin {

inline constexpr wchar_t kModuleFile[] = L"XRSP60_X64.dll";

// The directory of the running program, with its separator.
std::wstring ProgramDirectory();

// It must outlive the objects that it creates.
class PlugIn {
public:
    // Throws when the directory has no such module.
    explicit PlugIn(const std::wstring& directory);

    HMODULE Module() const { return m_library.Get(); }

    // Null when the module refuses.
    template <class Interface>
    UniqueInterface<Interface> Create(const char* className, uint32_t version = kInterfaceVersion) const {
        return UniqueInterface<Interface>(static_cast<Interface*>(m_getClass(className, version)));
    }

    CommandResult Run(ModuleCommand command, CApiModuleInstaller& installer, void* answer = nullptr) const {
        return m_runCommand(command, &installer, 0, answer);
    }

private:
    using GetClassFunction = void*(const char*, uint32_t);
    using CommandFunction = CommandResult(ModuleCommand, CApiModuleInstaller*, int32_t, ...);

    UniqueLibrary m_library;
    GetClassFunction* m_getClass;
    CommandFunction* m_runCommand;
};

}  // namespace standin
