// The module's block in the DEVMODE: the choice that travels with each job, possibly from another machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/driver_objects.h"

// Every block in the DEVMODE's private data starts like this, the host's own too.
struct PluginDataHeader {
    static constexpr uint32_t kSignature = 0x5A745064;  // ZtPd

    uint32_t signature;
    uint16_t id;
    uint16_t reserved1;
    uint32_t version;
    uint32_t size;  // Of the whole block.
};
static_assert(sizeof(PluginDataHeader) == 16 && offsetof(PluginDataHeader, version) == 8);

enum class PageSelection : uint32_t { All = 0, FirstOnly = 1, AllButFirst = 2, Specified = 3 };

// The kind of mark: a job's option, and the kind of a settings object or list.
enum class MarkKind : uint32_t { None = 0, Watermark = 1, IDTracking = 2 };

// As constructed, it is the default block: a header, and nothing chosen.
struct SecurityPkgPluginData {
    static constexpr uint16_t kId = 60003;
    static constexpr uint32_t kVersion = 346;

    PluginDataHeader header{PluginDataHeader::kSignature, kId, 0, kVersion, sizeof(SecurityPkgPluginData)};
    PageSelection pageSelection = PageSelection::All;
    uint32_t on = 0;
    wchar_t entryName[40] = {};
    char pageRange[80] = {};
    uint32_t temporaryLists = 0;  // Read the lists from the host's "Temp" values first.
    uint32_t frontCover = 0;      // Mark the outside of the front cover too.
    MarkKind option = MarkKind::None;
    // Built-in entries are found by these positions, all others by name.
    uint32_t watermarkIndex = 0;
    uint32_t idTrackingIndex = 0;
};
static_assert(sizeof(SecurityPkgPluginData) == 204 && offsetof(SecurityPkgPluginData, pageRange) == 104 &&
              offsetof(SecurityPkgPluginData, option) == 192);

// What may be read of a DEVMODE whose buffer the host says is `hostSize` bytes: no more than the buffer
// holds, nor than the DEVMODE's own fields claim. A size of 0 says nothing, and the fields alone bound it.
// A size that cannot hold the fields which tell the DEVMODE's own size is a buffer that holds no DEVMODE:
// nothing of it is read, and it is empty. So is a DEVMODE whose fields claim less than themselves.
class ReadableDevMode {
public:
    ReadableDevMode(DEVMODEW* devMode, uint32_t hostSize);
    // The host's DEVMODE, by the size that the host gives. Empty without one.
    explicit ReadableDevMode(CApiDriverObject& driver);

    std::span<uint8_t> Span() const { return m_bytes; }
    bool IsEmpty() const { return m_bytes.empty(); }
    // The host gave no DEVMODE at all, which is not the same as one that cannot be read: no buffer of the
    // host's then says where a block that it finds would end.
    bool IsAbsent() const { return m_absent; }
    // Its fields as far as dmDriverExtra; only for one that is not empty.
    const DEVMODEW& SizeFields() const { return *reinterpret_cast<const DEVMODEW*>(m_bytes.data()); }

private:
    std::span<uint8_t> m_bytes;
    bool m_absent = false;
};

// From a block in such a DEVMODE to its end, which the block's size field may pass. Empty when there is
// no block, or not even its header lies inside.
std::span<uint8_t> PluginBlockRoom(void* block, const ReadableDevMode& devMode);

// The header of a block that the host finds while it gives no DEVMODE: the host's word is all there is of
// where it lies. Empty where there is a DEVMODE, which alone bounds what may be read of its blocks.
std::span<uint8_t> HeaderWithoutDevMode(void* block, const ReadableDevMode& devMode);

// The module's block in the host's DEVMODE, as far as both its size field and the DEVMODE go.
std::span<uint8_t> FindPluginBlock(CApiDriverObject& driver);
