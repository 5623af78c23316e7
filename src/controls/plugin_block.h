// The module's block in a DEVMODE: keeping it valid, converting old versions, and the page's copy of it.
// A DEVMODE may come from anywhere, so nothing here goes past its end on the word of a block's size field.
#pragma once

#include <optional>

#include "host/plugin_data.h"
#include "module/resource_handler.h"

// Leaves a block of the current version in the host's DEVMODE: the one that is there, converted if it is
// old, or else a default one. Without strings no default one is added.
void ValidatePluginBlock(CApiDriverObject& driver, CResourceHandler* strings);

// Copies what follows the header from one DEVMODE's block into the other's, and brings it up to date.
void ConvertPluginBlock(CApiDriverObject& driver, CResourceHandler* strings, DEVMODEW& source,
                        DEVMODEW& destination);

// What the page's GetPluginData slot answers: the block's size, and for a count of 1 an empty block.
uint32_t DescribePluginBlock(uint32_t id, void* buffer, uint32_t count);

// The DEVMODE's block, or the host's default with nothing chosen. Nothing when the host has neither.
std::optional<SecurityPkgPluginData> LoadPluginBlock(CApiDriverObject& driver, CApiSystemObject* system);

// Writes over the DEVMODE's block. Where that is missing or too short, a chosen mark gets a new one.
void StorePluginBlock(CApiDriverObject& driver, const SecurityPkgPluginData& block);

// Resets everything but the header.
inline void ClearChoice(SecurityPkgPluginData& block) { block = {.header = block.header}; }
