#include "host/plugin_data.h"

#include <algorithm>
#include <cstring>

std::span<uint8_t> PluginBlockRoom(void* block, const DEVMODEW* devMode, size_t devModeSize) {
    const size_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(devMode);
    if (!block || offset > devModeSize || devModeSize - offset < sizeof(PluginDataHeader)) return {};
    return {static_cast<uint8_t*>(block), devModeSize - offset};
}

std::span<uint8_t> FindPluginBlock(CApiDriverObject& driver) {
    const std::span<uint8_t> room = PluginBlockRoom(driver.FindPluginData(SecurityPkgPluginData::kId, 0),
                                                    driver.GetDevMode(), driver.GetDevModeSize());
    if (room.empty()) return {};
    PluginDataHeader header;
    std::memcpy(&header, room.data(), sizeof header);
    return room.first(std::min<size_t>(header.size, room.size()));
}
