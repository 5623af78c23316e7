// The module's front door: its four exports and the class factory.
#include <cstdarg>
#include <cstdio>

#include "base/stack_guard.h"
#include "controls/collection.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "module/installation.h"
#include "module/plugin_module.h"
#include "printing/security_pkg.h"
#include "resource.h"

namespace {

// Among the host's resources, not ours.
constexpr UINT kModuleImageId = 50202;

constinit HMODULE g_module = nullptr;

struct ExportedClass {
    const char* names[2];
    void* (*create)();
};

// The host uses the pointer as the interface it asked for, so each object goes out as that interface.
template <class Interface, class Object, class... Arguments>
void* Create(Arguments... arguments) {
    return static_cast<Interface*>(new Object(arguments...));
}

constexpr ExportedClass kClasses[] = {
    {{kFeatureSetClass, "CApiCommonFeatureSet"}, Create<CApiSecurityPkg, CSecurityPkg>},
    {{kControlsClass, "CApiCtrlSetCollection"},
     [] { return Create<CApiCtrlSetCollection, CCtrlSetColnSecurityPkg>(g_module); }},
    {{"CApiPlugInModule", "CPlugInModuleV3(SecurityPkg)"},
     [] {
         return Create<CApiPlugInModule_110, CPlugInModuleV3>(g_module, "SecurityPkg", IDS_TITLE,
                                                              IDS_DESCRIPTION, kModuleImageId);
     }},
};

// Needs no memory, so that the box says what is wrong even when there is none.
void ReportVersionMismatch(uint32_t driverVersion) {
    const auto shown = [](uint32_t version) { return double{static_cast<float>(version) / 100}; };
    char text[512];
    std::snprintf(text, sizeof text, "Driver Version:\t%.2f\nModule Version:\t%.2f", shown(driverVersion),
                  shown(kInterfaceVersion));
    MessageBoxA(nullptr, text, "Driver version mismatch!", MB_ICONHAND);
}

}  // namespace

// Besides the handle, only the stack guard: until it is seeded, it holds the fixed value in the file.
extern "C" [[gnu::no_stack_protector]] BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        SeedStackGuard();
        g_module = instance;
    }
    return TRUE;
}

// The object belongs to the host, which deletes it through its interface.
extern "C" void* GetClass(const char* className, uint32_t interfaceVersion) try {
    if (interfaceVersion != kInterfaceVersion) {
        ReportVersionMismatch(interfaceVersion);
        return nullptr;
    }
    if (!className) return nullptr;
    for (const auto& [names, create] : kClasses) {
        if (EqualsIgnoringCase(className, names[0]) || EqualsIgnoringCase(className, names[1])) {
            return create();
        }
    }
    return nullptr;
} catch (...) {
    MessageBoxA(nullptr, kModuleMessageName, "Caught any exception!", MB_ICONHAND);
    return nullptr;
}

// An installer may be built with another compiler, which could not catch what the module throws. A
// command that runs out of memory has written nothing: no entry, and no field of the caller's record.
extern "C" CommandResult InstallModule(CApiModuleInstaller* installer, int32_t) try {
    return installer ? Install(*installer, g_module) : CommandResult::Refused;
} catch (...) {
    return CommandResult::NotWritten;
}

extern "C" CommandResult RunQZModuleCmd(ModuleCommand command, CApiModuleInstaller* installer,
                                        int32_t argument, ...) try {
    void* answer = nullptr;
    if (command == ModuleCommand::Query || command == ModuleCommand::Version) {
        va_list more;
        va_start(more, argument);
        answer = va_arg(more, void*);
        va_end(more);
    }

    switch (command) {
        case ModuleCommand::Install: return InstallModule(installer, argument);
        case ModuleCommand::Uninstall: return installer ? Uninstall(*installer) : CommandResult::Refused;
        case ModuleCommand::Query:
            if (!answer) return CommandResult::NoRecord;
            if (!installer) return CommandResult::Refused;
            return QueryInstallation(*installer, g_module, *static_cast<ModuleQueryRecord*>(answer));
        case ModuleCommand::Version:
            if (answer) *static_cast<uint32_t*>(answer) = kModuleVersion;
            return CommandResult::Done;
    }
    return CommandResult::UnknownCommand;
} catch (...) {
    // Only a query allocates here; installing answers for itself, and uninstalling allocates nothing.
    return command == ModuleCommand::Query ? CommandResult::NoRecord : CommandResult::NotWritten;
}
