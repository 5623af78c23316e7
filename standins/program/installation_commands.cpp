/*
 * Registers, removes and queries the module by sending it commands through the plug-in, and turns
 * an answer other than Done into an exception. The commands call Finish first, so a mistyped
 * option is refused before anything has changed.
 */
#include <cstdio>

#include "base/code_page.h"
#include "formats/text.h"
#include "program/commands.h"

namespace standin {
namespace {

// What answer points to must fit the command: a ModuleQueryRecord for Query, a uint32_t for
// Version. Install and Uninstall pass null.
void Run(ModuleCommand command, Driver& driver, const PlugIn& plugin, void* answer = nullptr) {
    const CommandResult result = plugin.Run(command, driver.installer, answer);
    if (result == CommandResult::NotInstalled) throw std::runtime_error("the module is not installed");
    if (result != CommandResult::Done) {
        throw std::runtime_error(Printf("the module answered %u", static_cast<unsigned>(result)));
    }
}

ModuleQueryRecord Query(Driver& driver, const PlugIn& plugin) {
    ModuleQueryRecord answer{};
    Run(ModuleCommand::Query, driver, plugin, &answer);
    return answer;
}

const char* Describe(ModuleStatus status) {
    if (status == ModuleStatus::Enabled) return "installed";
    return status == ModuleStatus::Disabled ? "installed but switched off" : "not installed";
}

}  // namespace

void InstallCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    arguments.Finish();
    Run(ModuleCommand::Install, driver, plugin);
    std::puts("Installed.");
}

void UninstallCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    arguments.Finish();
    Run(ModuleCommand::Uninstall, driver, plugin);
    std::puts("Uninstalled.");
}

void QueryCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    arguments.Finish();
    const ModuleQueryRecord answer = Query(driver, plugin);
    uint32_t version = 0;
    Run(ModuleCommand::Version, driver, plugin, &version);
    std::printf("module  %s\nstatus  %u (%s)\nversion %u\n", Narrow(answer.path, CP_UTF8).c_str(),
                static_cast<unsigned>(answer.status), Describe(answer.status), version);
}

// Works on the values stored under the printer's name and leaves the module alone, so it needs no
// installed module.
void ResetCommand(Driver& driver, const PlugIn&, Arguments& arguments) {
    arguments.Finish();
    ValueStore::DeleteAll(driver.name);
}

void RequireInstalled(Driver& driver, const PlugIn& plugin) {
    // A module that is switched off is refused as well as a missing one. Query itself throws if
    // the module answers NotInstalled.
    if (Query(driver, plugin).status != ModuleStatus::Enabled) {
        throw std::runtime_error("the module is not installed; run \"driver install\" first");
    }
}

}  // namespace standin
