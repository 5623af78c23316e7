#include "host/papers.h"

#include <algorithm>
#include <utility>

#include "host/driver_values.h"

PaperSize CustomPaperSize::Size() const {
    const auto tenths = [this](uint64_t side) {
        return static_cast<uint16_t>(metric ? side : side * kTenthsPerInch / 1000);
    };
    return {tenths(width), tenths(height)};
}

std::vector<CustomPaperSize> ReadCustomPapers(CApiDriverObject& driver, PrivateDevMode job) {
    const Store store = driver.UsesUserValues() && job.CustomPapersPerUser() ? Store::User : Store::Shared;
    const size_t count = ReadDword(driver, store, "ZtCPSCount").value_or(0);
    if (count == 0) return {};
    const Bytes data = ReadValue(driver, store, "ZtCPSData");
    std::vector<CustomPaperSize> papers(std::min(count, data.size() / sizeof(CustomPaperSize)));
    std::copy_n(data.data(), std::span(papers).size_bytes(), reinterpret_cast<uint8_t*>(papers.data()));
    for (CustomPaperSize& paper : papers) std::span(paper.name).back() = '\0';
    return papers;
}

std::optional<PaperSize> FindPaperSize(CApiDriverObject& driver, PrivateDevMode job, int index) {
    const int count = driver.GetDeviceTableCount(DeviceTable::Paper);
    if (count <= 0) return std::nullopt;
    PaperSize size{};
    if (index < count) {
        size = SizeOf(PaperEntry::At(driver, index));
    } else if (const auto custom = ReadCustomPapers(driver, job);
               std::cmp_less(index - count, custom.size())) {
        size = custom[index - count].Size();
    }
    return size.width && size.height ? std::optional(size) : std::nullopt;
}
