// Registering the module with the driver. The host's installer does the registry work.
#pragma once

#include "host/driver_objects.h"
#include "host/installation.h"
#include "resource.h"

// 2.0.4 is 204.
inline constexpr uint32_t kModuleVersion =
    MODULE_VERSION_MAJOR * 100 + MODULE_VERSION_MINOR * 10 + MODULE_VERSION_BUILD;
inline constexpr char kFeatureSetClass[] = "CSecurityPkg";
inline constexpr char kControlsClass[] = "CCtrlSetColnSecurityPkg";

CommandResult Install(CApiModuleInstaller& installer, HMODULE module);
// Also empties the stored lists.
CommandResult Uninstall(CApiModuleInstaller& installer);
CommandResult QueryInstallation(CApiModuleInstaller& installer, HMODULE module, ModuleQueryRecord& answer);
