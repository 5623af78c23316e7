// The commands of driver.exe. Each throws, with a message for the user, when it fails.
#pragma once

#include "driver/driver.h"
#include "driver/plugin.h"
#include "program/arguments.h"

namespace standin {

void InstallCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);
void UninstallCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);
void QueryCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);
void PrintCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);
void PropertiesCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);
void ResetCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments);

// For the commands that use the module: a driver loads only what is registered.
void RequireInstalled(Driver& driver, const PlugIn& plugin);

}  // namespace standin
