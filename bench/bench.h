// What the benchmark's rows share: the printer, the clock and the table.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "driver/driver.h"
#include "driver/plugin.h"

// The stand-in driver, answering from memory, so that the registry's time is not taken for the module's.
// It has nothing stored, and leaves nothing behind.
class BenchDriver : public standin::Driver {
public:
    explicit BenchDriver(const std::wstring& driverDirectory)
        : Driver(L"Benchmark Printer", driverDirectory) {}
    ~BenchDriver() { standin::ValueStore::DeleteAll(name); }

    bool QueryDriverValue(const char* value, void* buffer, DWORD* size) override;
    bool QueryUserValue(const char*, void*, DWORD*) override { return false; }

    std::map<std::string, Bytes, std::less<>> values;
};

// Times are in milliseconds.
double TimeOf(const std::function<void()>& work);
// Other programs only ever add time, so the best run says most about the work itself.
double BestOf(int runs, const std::function<void()>& work);

struct Row {
    const char* work;
    double figure;
    const char* floorName;
    double floor;
    std::optional<double> limit;  // Times the floor. None for a row that only explains another.
    const char* unit = "ms";
};
void PrintRow(const Row& row);

void MeasurePrinting(const standin::PlugIn& plugin, const std::wstring& directory);
void MeasurePreviews(const standin::PlugIn& plugin, const std::wstring& directory);
