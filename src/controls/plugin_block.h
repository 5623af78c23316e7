// The module's block in a DEVMODE: keeping it valid, converting old versions, and the page's copy of it.
// A DEVMODE may come from anywhere, so nothing here goes past its end on the word of a block's size field.
#pragma once

#include <functional>
#include <optional>

#include "formats/bytes.h"
#include "host/plugin_data.h"
#include "host/records.h"
#include "module/resource_handler.h"

// What a block that the host found in its DEVMODE is to the module, by its header alone. Only a current one
// reaches the page. Blocks of every version wrote it as a 16-bit number, so its high half is not read.
enum class BlockState { Missing, Current, Old, Foreign };
// Of the block that starts `bytes`, none when they are empty. One whose header they cut short is foreign.
BlockState StateOfPluginBlock(ByteView bytes);

// A copy of what may be read of the host's DEVMODE, to convert the block in, whose room in it `room` is (as
// the host's block reader finds it). It has room for all that the DEVMODE's own sizes claim, so nothing
// that walks its blocks leaves it; what the host's buffer lacks of that is zeros. Where those sizes end
// inside a block of today's, the copy claims the whole block, so that a block cut short is converted with
// the missing tail zeroed.
Bytes CopyDevMode(const ReadableDevMode& devMode, ByteView room);

// The block in such a copy, marked with today's version. Empty where its size field passes the copy's end,
// since the host copies as much as that field says.
std::span<uint8_t> UpToDateBlockIn(CApiDriverObject& driver, Bytes& devMode);

// Off, but naming the first built-in watermark.
SecurityPkgPluginData MakeDefaultPluginBlock(CApiDriverObject& driver, CResourceHandler& strings);

// The collection's strings, made when first asked for. Nothing while the host gives no installer, which
// leaves an old block as it was copied; a null handler while it gives no UI record, which leaves the name.
using StringsOnDemand = std::function<std::optional<CResourceHandler*>()>;

// Copies what follows the header from one DEVMODE's block into the other's, and brings it up to date. The
// strings are asked for only once the body is copied. False when there was nothing to copy, or when an entry
// of the old list could not be reset for want of the strings. The host is asked for the block in either
// DEVMODE even when it gives none; a block that it finds there is read only as far as that DEVMODE goes.
bool ConvertPluginBlock(CApiDriverObject& driver, DEVMODEW* source, DEVMODEW* destination,
                        const StringsOnDemand& strings);

// What the page's GetPluginData slot answers: the block's size, and for a count of 1 an empty block.
uint32_t DescribePluginBlock(uint32_t id, void* buffer, uint32_t count);

// The DEVMODE's current block, or the host's default with nothing chosen. Nothing when the host has neither.
// The default is read only as far as the size that the host gives for it, whatever its own size field says,
// and the copy is a whole block all the same.
std::optional<SecurityPkgPluginData> LoadPluginBlock(CApiDriverObject& driver, CApiSystemObject* system);

// What becomes of a block in the DEVMODE that is not the page's, which the page shows as "[None]": of an
// old version not yet converted, of another kind, or cut short. One that the DEVMODE does not let the page
// read at all is the page's to replace only by a chosen mark.
enum class OtherBlock { GivesWay, Stays };

// Writes over the DEVMODE's current block. Where there is none whole, a chosen mark gets a new one, and so
// does "[None]" in place of another block that gives way.
void StorePluginBlock(CApiDriverObject& driver, const SecurityPkgPluginData& block, OtherBlock other);

// Resets everything but the header.
inline void ClearChoice(SecurityPkgPluginData& block) { block = {.header = block.header}; }
