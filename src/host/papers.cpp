#include "host/papers.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/driver_values.h"

PaperSize CustomPaperSize::Size() const {
    // From 1/1000 inch in floating point, which can come out one below the exact value (20500 gives 5206).
    const auto tenths = [this](uint32_t side) {
        return static_cast<uint16_t>(metric ? side : static_cast<uint64_t>(side * 25.4 * 0.01));
    };
    return {tenths(width), tenths(height)};
}

namespace {

// One stored entry, of either length, as the module keeps it.
template <class Entry>
CustomPaperSize PaperAt(const uint8_t* stored) {
    Entry entry;
    std::memcpy(&entry, stored, sizeof entry);
    CustomPaperSize paper{};
    std::copy_n(entry.name, std::size(paper.name) - 1, paper.name);
    paper.name[std::size(paper.name) - 1] = '\0';
    paper.width = entry.width;
    paper.height = entry.height;
    paper.metric = entry.metric;
    paper.reserved = entry.reserved;
    return paper;
}

template <class Entry>
std::vector<CustomPaperSize> ParseCustomPapers(ByteView data, size_t count) {
    std::vector<CustomPaperSize> papers(std::min(count, data.size() / sizeof(Entry)));
    for (size_t i = 0; i < papers.size(); ++i) papers[i] = PaperAt<Entry>(data.data() + i * sizeof(Entry));
    return papers;
}

Store PaperStore(CApiDriverObject& driver, PrivateDevMode job) {
    return driver.UsesUserValues() && job.CustomPapersPerUser() ? Store::User : Store::Shared;
}

struct VirtualFreer {
    void operator()(uint8_t* memory) const { VirtualFree(memory, 0, MEM_RELEASE); }
};

// The custom papers as the previews look them up: as many entries as the host counts, zeroed, with as much
// of its data as they hold. Memory that cannot be had for the count leaves no custom paper at all. The
// memory comes zeroed from the system and only the data is written, so a large count costs no more than
// its reservation.
class CountedPapers {
public:
    CountedPapers(CApiDriverObject& driver, PrivateDevMode job, bool longEntries)
        : m_entrySize(longEntries ? sizeof(LongCustomPaperSize) : sizeof(CustomPaperSize)) {
        const Store store = PaperStore(driver, job);
        m_count = ReadDword(driver, store, "ZtCPSCount").value_or(0);
        if (m_count == 0) return;
        const Bytes data = ReadValue(driver, store, "ZtCPSData");
        const size_t size = m_count * m_entrySize;
        m_entries.reset(
            static_cast<uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)));
        if (!m_entries || data.empty()) return;
        std::memcpy(m_entries.get(), data.data(), std::min(size, data.size()));
    }

    bool Holds(size_t number) const { return m_entries && number < m_count; }

    PaperSize SizeAt(size_t number) const {
        const uint8_t* const stored = m_entries.get() + number * m_entrySize;
        return m_entrySize == sizeof(LongCustomPaperSize) ? PaperAt<LongCustomPaperSize>(stored).Size()
                                                          : PaperAt<CustomPaperSize>(stored).Size();
    }

private:
    size_t m_entrySize;
    size_t m_count = 0;
    std::unique_ptr<uint8_t, VirtualFreer> m_entries;
};

}  // namespace

std::vector<CustomPaperSize> ReadCustomPapers(CApiDriverObject& driver, PrivateDevMode job) {
    const Store store = PaperStore(driver, job);
    const size_t count = ReadDword(driver, store, "ZtCPSCount").value_or(0);
    if (count == 0) return {};
    return ParseCustomPapers<CustomPaperSize>(ReadValue(driver, store, "ZtCPSData"), count);
}

JobPapers LoadPaperInfo(CApiDriverObject& driver, PrivateDevMode job, bool longEntries) {
    JobPapers papers;
    const int count = driver.GetDeviceTableCount(DeviceTable::Paper);
    if (count <= 0) return papers;
    const CountedPapers custom(driver, job, longEntries);
    const auto find = [&](int index, PaperSize& size) {
        if (index < count) {
            size = SizeOf(PaperEntry::At(driver, index));
            return true;
        }
        // A paper that the count names but the data lacks is found, without a size.
        const auto number = static_cast<size_t>(index - count);
        if (!custom.Holds(number)) return false;
        size = custom.SizeAt(number);
        return true;
    };
    if (find(job.DocumentPaper(), papers.document)) find(job.OutputPaper(), papers.output);
    return papers;
}
