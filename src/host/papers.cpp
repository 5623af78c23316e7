#include "host/papers.h"

#include <algorithm>
#include <cstring>

#include "host/driver_values.h"

PaperSize CustomPaperSize::Size() const {
    // From 1/1000 inch in floating point, which can come out one below the exact value (20500 gives 5206).
    const auto tenths = [this](uint32_t side) {
        return static_cast<uint16_t>(metric ? side : static_cast<uint64_t>(side * 25.4 * 0.01));
    };
    return {tenths(width), tenths(height)};
}

namespace {

template <class Entry>
std::vector<CustomPaperSize> ParseCustomPapers(ByteView data, size_t count) {
    std::vector<CustomPaperSize> papers(std::min(count, data.size() / sizeof(Entry)));
    for (size_t i = 0; i < papers.size(); ++i) {
        Entry entry;
        std::memcpy(&entry, data.data() + i * sizeof(Entry), sizeof entry);
        CustomPaperSize& paper = papers[i];
        std::copy_n(entry.name, std::size(paper.name) - 1, paper.name);
        paper.name[std::size(paper.name) - 1] = '\0';
        paper.width = entry.width;
        paper.height = entry.height;
        paper.metric = entry.metric;
        paper.reserved = entry.reserved;
    }
    return papers;
}

struct StoredPapers {
    size_t count = 0;  // As the host counts them; its data may hold fewer.
    std::vector<CustomPaperSize> papers;
};

StoredPapers ReadStoredPapers(CApiDriverObject& driver, PrivateDevMode job, bool longEntries) {
    const Store store = driver.UsesUserValues() && job.CustomPapersPerUser() ? Store::User : Store::Shared;
    const size_t count = ReadDword(driver, store, "ZtCPSCount").value_or(0);
    if (count == 0) return {};
    const Bytes data = ReadValue(driver, store, "ZtCPSData");
    return {count, longEntries ? ParseCustomPapers<LongCustomPaperSize>(data, count)
                               : ParseCustomPapers<CustomPaperSize>(data, count)};
}

}  // namespace

std::vector<CustomPaperSize> ReadCustomPapers(CApiDriverObject& driver, PrivateDevMode job) {
    return ReadStoredPapers(driver, job, false).papers;
}

JobPapers LoadPaperInfo(CApiDriverObject& driver, PrivateDevMode job, bool longEntries) {
    JobPapers papers;
    const int count = driver.GetDeviceTableCount(DeviceTable::Paper);
    if (count <= 0) return papers;
    const StoredPapers custom = ReadStoredPapers(driver, job, longEntries);
    const auto find = [&](int index, PaperSize& size) {
        if (index < count) {
            size = SizeOf(PaperEntry::At(driver, index));
            return true;
        }
        // A paper that the count names but the data lacks is found, without a size.
        const auto number = static_cast<size_t>(index - count);
        if (number >= custom.count) return false;
        if (number < custom.papers.size()) size = custom.papers[number].Size();
        return true;
    };
    if (find(job.DocumentPaper(), papers.document)) find(job.OutputPaper(), papers.output);
    return papers;
}
