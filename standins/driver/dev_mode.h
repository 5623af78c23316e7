// A DEVMODE with room behind it for a chain of blocks: the driver's own settings first, then the plug-ins'.
#pragma once

#include "base/win32.h"
#include "formats/bytes.h"
#include "host/plugin_data.h"
#include "host/quality_records.h"

namespace standin {

// The id of a resolution in the driver's own list.
constexpr uint16_t ResolutionItemOf(ResolutionCode code) { return 700 + static_cast<uint16_t>(code); }

// Null when the DEVMODE, which may be anyone's, has no such block.
PluginDataHeader* FindBlock(DEVMODEW& devMode, uint16_t id);

// It never reallocates, so pointers to the driver's own blocks stay valid.
class DevMode {
public:
    // A4, portrait, 600 dpi, in colour, one page a sheet.
    explicit DevMode(std::wstring_view printer);

    DEVMODEW& Public() { return m_public; }
    ByteView AsStored() const;
    // False, with nothing changed, unless the bytes are a whole DEVMODE of this driver.
    bool Restore(ByteView stored);
    // The same DEVMODE as an ANSI host keeps it.
    Bytes AsAnsi() const;

    void Add(const PluginDataHeader& block);
    void Delete(uint16_t id);

private:
    void AddEmpty(uint16_t id, uint32_t size);

    DEVMODEW m_public{};
    uint8_t m_private[8192] = {};
};

}  // namespace standin
