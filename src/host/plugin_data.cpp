#include "host/plugin_data.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// A DEVMODE's fields as far as dmDriverExtra: what says how far it goes.
constexpr size_t kSizeFieldsEnd = offsetof(DEVMODEW, dmDriverExtra) + sizeof(DEVMODEW::dmDriverExtra);

}  // namespace

ReadableDevMode::ReadableDevMode(DEVMODEW* devMode, uint32_t hostSize) : m_absent(!devMode) {
    if (!devMode || (hostSize != 0 && hostSize < kSizeFieldsEnd)) return;
    const size_t claimed = size_t{devMode->dmSize} + devMode->dmDriverExtra;
    const size_t size = hostSize == 0 ? claimed : std::min<size_t>(hostSize, claimed);
    if (size >= kSizeFieldsEnd) m_bytes = {reinterpret_cast<uint8_t*>(devMode), size};
}

// The size is asked for only where there is a DEVMODE.
ReadableDevMode::ReadableDevMode(CApiDriverObject& driver) {
    if (DEVMODEW* const devMode = driver.GetDevMode())
        *this = ReadableDevMode(devMode, driver.GetDevModeSize());
    else
        m_absent = true;
}

std::span<uint8_t> HeaderWithoutDevMode(void* block, const ReadableDevMode& devMode) {
    if (!block || !devMode.IsAbsent()) return {};
    return {static_cast<uint8_t*>(block), sizeof(PluginDataHeader)};
}

std::span<uint8_t> PluginBlockRoom(void* block, const ReadableDevMode& devMode) {
    const std::span<uint8_t> bytes = devMode.Span();
    const size_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(bytes.data());
    if (!block || offset > bytes.size() || bytes.size() - offset < sizeof(PluginDataHeader)) return {};
    return bytes.subspan(offset);
}

std::span<uint8_t> FindPluginBlock(CApiDriverObject& driver) {
    void* const block = driver.FindPluginData(SecurityPkgPluginData::kId, 0);
    const std::span<uint8_t> room = PluginBlockRoom(block, ReadableDevMode(driver));
    if (room.empty()) return {};
    PluginDataHeader header;
    std::memcpy(&header, room.data(), sizeof header);
    return room.first(std::min<size_t>(header.size, room.size()));
}
