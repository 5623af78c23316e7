// bench.exe DIRECTORY: measures the module in that driver directory.
#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench.h"

bool BenchDriver::QueryDriverValue(const char* value, void* buffer, DWORD* size) {
    const auto found = values.find(value);
    if (found == values.end() || (buffer && *size < found->second.size())) return false;
    *size = found->second.size();
    if (buffer) std::memcpy(buffer, found->second.data(), *size);
    return true;
}

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double BestOf(int runs, const std::function<void()>& work) {
    double best = TimeOf(work);
    while (--runs > 0) best = std::min(best, TimeOf(work));
    return best;
}

void PrintRow(const Row& row) {
    const double ratio = row.figure / row.floor;
    std::printf("%-46s %8.3f %s  %-27s %8.3f %s  %5.2f x", row.work, row.figure, row.unit, row.floorName,
                row.floor, row.unit, ratio);
    if (row.limit) std::printf("  %4.2f x%s", *row.limit, ratio > *row.limit ? "  OVER" : "");
    std::printf("\n");
    std::fflush(stdout);
}

int wmain(int count, wchar_t** arguments) try {
    _setmode(_fileno(stdout), _O_BINARY);
    if (count != 2) throw std::runtime_error("give the driver directory, with its separator");
    const std::wstring directory = arguments[1];
    const standin::PlugIn plugin(directory);

    std::printf("%-46s %11s  %-39s  %7s  %6s\n", "Work (A4 at 600 dpi)", "Figure", "Floor", "Ratio", "Limit");
    MeasurePrinting(plugin, directory);
    MeasurePreviews(plugin, directory);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
