#include "driver/dev_mode.h"

#include <cstring>
#include <stdexcept>

#include "base/code_page.h"
#include "formats/text.h"

namespace standin {
namespace {

constexpr uint32_t kSettingsSize = 4800;
constexpr uint32_t kImageBlockSize = 32;

// A block takes at least its header, and a multiple of four bytes, whatever its size field says.
size_t Extent(const PluginDataHeader& block) {
    return (std::max<size_t>(block.size, sizeof block) + 3) / 4 * 4;
}

}  // namespace

PluginDataHeader* FindBlock(DEVMODEW& devMode, uint16_t id) {
    uint8_t* const blocks = reinterpret_cast<uint8_t*>(&devMode) + devMode.dmSize;
    for (size_t at = 0; at + sizeof(PluginDataHeader) <= devMode.dmDriverExtra;) {
        auto* const block = reinterpret_cast<PluginDataHeader*>(blocks + at);
        if (block->id == id) return block;
        at += Extent(*block);
    }
    return nullptr;
}

DevMode::DevMode(std::wstring_view printer) {
    SetFieldText(m_public.dmDeviceName, printer);
    m_public.dmSpecVersion = DM_SPECVERSION;
    m_public.dmSize = sizeof m_public;
    m_public.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY | DM_YRESOLUTION;
    m_public.dmOrientation = DMORIENT_PORTRAIT;
    m_public.dmPaperSize = DMPAPER_A4;
    m_public.dmPrintQuality = m_public.dmYResolution = 600;

    AddEmpty(PrivateDevMode::kBlockId, kSettingsSize);
    AddEmpty(ImageBlock::kBlockId, kImageBlockSize);
    const QualitySettings settings(m_private);
    settings.PagesPerSheet().Set(1);
    settings.ZoomPercent().Set(100);
    settings.Dpi().Set(600);
    settings.Resolution().Set(ResolutionCode::Dpi600);
    settings.ResolutionItem().Set(ResolutionItemOf(ResolutionCode::Dpi600));
    settings.Choice().Set(kNoChoice);
}

ByteView DevMode::AsStored() const {
    return {reinterpret_cast<const uint8_t*>(this), sizeof m_public + m_public.dmDriverExtra};
}

bool DevMode::Restore(ByteView stored) {
    if (stored.size() < sizeof m_public + kSettingsSize || stored.size() > sizeof *this) return false;
    DevMode restored = *this;
    std::ranges::copy(stored, reinterpret_cast<uint8_t*>(&restored));
    if (restored.m_public.dmSize != sizeof m_public || restored.AsStored().size() != stored.size())
        return false;
    *this = restored;
    return true;
}

Bytes DevMode::AsAnsi() const {
    DEVMODEA ansi{};
    SetFieldText(std::span(reinterpret_cast<char*>(ansi.dmDeviceName), CCHDEVICENAME),
                 Narrow(FieldText(m_public.dmDeviceName), GetACP()));
    std::memcpy(&ansi.dmSpecVersion, &m_public.dmSpecVersion,
                offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion));
    ansi.dmSize = sizeof ansi;

    Bytes bytes(sizeof ansi + m_public.dmDriverExtra);
    std::memcpy(bytes.data(), &ansi, sizeof ansi);
    std::memcpy(bytes.data() + sizeof ansi, m_private, m_public.dmDriverExtra);
    return bytes;
}

void DevMode::Add(const PluginDataHeader& block) {
    if (Extent(block) > sizeof m_private - m_public.dmDriverExtra)
        throw std::length_error("the DEVMODE is full");
    std::memcpy(m_private + m_public.dmDriverExtra, &block, std::max<size_t>(block.size, sizeof block));
    m_public.dmDriverExtra += Extent(block);
}

void DevMode::Delete(uint16_t id) {
    const PluginDataHeader* const block = FindBlock(m_public, id);
    if (!block) return;
    const size_t start = reinterpret_cast<const uint8_t*>(block) - m_private;
    const size_t end = std::min<size_t>(start + Extent(*block), m_public.dmDriverExtra);
    std::memmove(m_private + start, m_private + end, m_public.dmDriverExtra - end);
    m_public.dmDriverExtra -= end - start;
}

void DevMode::AddEmpty(uint16_t id, uint32_t size) {
    const PluginDataHeader header{PluginDataHeader::kSignature, id, 0, 1, size};
    std::memcpy(m_private + m_public.dmDriverExtra, &header, sizeof header);
    m_public.dmDriverExtra += size;
}

}  // namespace standin
