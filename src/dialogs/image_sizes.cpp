#include "dialogs/image_sizes.h"

#include <algorithm>

#include "base/code_page.h"
#include "formats/text.h"
#include "host/language.h"

namespace {

// The host's own paper codes that no image is made for.
constexpr uint16_t kRefusedCodes[] = {266, 293, 294, 295, 296, 297, 298};

// Up to the first entry that the host does not have.
template <class Entry>
std::vector<Entry> ReadTable(CApiDriverObject& driver, DeviceTable table) {
    std::vector<Entry> entries;
    for (int index = 0, count = driver.GetDeviceTableCount(table); index < count; ++index) {
        const Entry entry = Entry::At(driver, index);
        if (!entry.Exists()) break;
        entries.push_back(entry);
    }
    return entries;
}

MediaEntry FindMedia(CApiDriverObject& driver, int16_t paperSource) {
    const uint16_t code =
        UIRecord::Of(driver).MediaFollowsSource() ? driver.GetSourceMedia(paperSource) : DMBIN_AUTO;
    const std::vector<MediaEntry> table = ReadTable<MediaEntry>(driver, DeviceTable::Media);
    for (const MediaEntry media : table) {
        if (media.Code() == code) return media;
    }
    return table.empty() ? MediaEntry() : table.front();
}

bool IsRefused(CApiDriverObject& driver, PrivateDevMode job, uint16_t code) {
    if (code == DMPAPER_A3 || code == DMPAPER_B4) {
        return job.RefusesLargePaper() || !DeviceEntry::CapabilitiesOf(driver).TakesLargePaper();
    }
    return std::ranges::count(kRefusedCodes, code) != 0;
}

PaperEntry FindFallback(CApiDriverObject& driver, PrivateDevMode job) {
    const bool american = driver.GetUILanguage() == kEnglishUnitedStates;
    switch (job.Fallback()) {
        case FallbackPaper::ByLanguage:
            return FindPaperByCode(driver, american ? DMPAPER_LETTER : DMPAPER_A4);
        case FallbackPaper::Envelope: return FindPaperByCode(driver, DMPAPER_ENV_DL);
        default: return {};
    }
}

char DecimalSign(LANGID language) {
    using enum Language;
    constexpr Language kWithComma[] = {Czech,      Danish,    German,  Spanish, Finnish,
                                       French,     Hungarian, Italian, Dutch,   Norwegian,
                                       Portuguese, Romanian,  Russian, Swedish, Lithuanian};
    return std::ranges::count(kWithComma, PrimaryLanguage(language)) ? ',' : '.';
}

}  // namespace

PaperOffer OfferedPapers(CApiDriverObject& driver, PrivateDevMode job, int16_t paperSource) {
    const MediaEntry media = FindMedia(driver, paperSource);
    PaperOffer offer;
    uint64_t mask = media.PaperMask();
    int index = 0;
    for (const PaperEntry paper : ReadTable<PaperEntry>(driver, DeviceTable::Paper)) {
        if (!mask) break;
        if (mask & 1) offer.papers.push_back({index, paper});
        mask >>= 1;
        ++index;
    }
    offer.papersWalked = index;
    if (DeviceEntry::CapabilitiesOf(driver).TakesCustomSizes() && media.OffersCustomSizes()) {
        offer.customPapers = ReadCustomPapers(driver, job);
    }
    return offer;
}

PaperEntry FindPaperByCode(CApiDriverObject& driver, uint16_t code) {
    for (const PaperEntry paper : ReadTable<PaperEntry>(driver, DeviceTable::Paper)) {
        if (paper.Code() == code) return paper;
    }
    return {};
}

PaperEntry UsablePaper(CApiDriverObject& driver, PrivateDevMode job, const OfferedPaper& paper) {
    if (paper.index != job.OutputPaper() || !IsRefused(driver, job, paper.entry.Code())) return paper.entry;
    const PaperEntry fallback = FindFallback(driver, job);
    return fallback.Exists() ? fallback : paper.entry;
}

std::wstring FormatCustomSize(const CustomPaperSize& paper, LANGID language, std::wstring_view inchUnit) {
    const auto side = [&](uint32_t length) {
        return paper.metric ? Printf("%u%c%u", length / 10, DecimalSign(language), length % 10)
                            : Printf("%u%c%02u", length / 1000, DecimalSign(language), length % 1000 / 10);
    };
    return Widen(side(paper.width) + " x " + side(paper.height) + " ", kByteMapping)
        .append(paper.metric ? L"mm" : inchUnit);
}
