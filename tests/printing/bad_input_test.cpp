// Random and cut-short input from outside the module on the print road, with a fixed seed: the job's
// block, the stored lists, the image list, the driver's files and the libraries' answers. Each must end
// in a refusal or a fall-back, with no crash or hang, and no stored entry lost.
#include <random>

#include "host/driver_files.h"
#include "module/stored_lists.h"
#include "printing/job_test.h"

namespace {

constexpr int kRounds = 120;

constexpr ListNames kListValues[] = {
    StoredList<SecurityWatermarkRecord>::kNames, StoredList<SecurityWatermarkRecord>::kTemporaryNames,
    StoredList<IDTrackingRecord>::kNames, StoredList<IDTrackingRecord>::kTemporaryNames};

class BadInput : public JobTest {
protected:
    BadInput() { messages.acceptAny = true; }

    size_t Below(size_t limit) { return std::uniform_int_distribution<size_t>(0, limit - 1)(random); }
    bool OneIn(size_t chances) { return Below(chances) == 0; }
    uint32_t AnyNumber() {
        constexpr uint32_t kEdges[] = {0, 1, 2, 7, 255, 0x7FFFFFFF, 0x80000000, UINT32_MAX};
        return OneIn(2) ? kEdges[Below(std::size(kEdges))] : static_cast<uint32_t>(random());
    }

    Bytes RandomBytes(size_t size) {
        Bytes bytes(size);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Below(256));
        return bytes;
    }

    // A few bytes changed, the end cut off, or both.
    Bytes Damaged(ByteView whole) {
        Bytes bytes(whole.begin(), whole.end());
        for (size_t changes = Below(8); changes > 0 && !bytes.empty(); --changes)
            bytes[Below(bytes.size())] = static_cast<uint8_t>(Below(256));
        if (OneIn(3)) bytes.resize(Below(bytes.size() + 1));
        return bytes;
    }

    template <class Record>
    Bytes DamagedRecords(const std::vector<Record>& records) {
        const ByteView whole{reinterpret_cast<const uint8_t*>(records.data()),
                             records.size() * sizeof(Record)};
        return OneIn(4) ? RandomBytes(Below(3 * sizeof(Record))) : Damaged(whole);
    }

    // A job of three pages, in a new feature set.
    void PrintJob() {
        StartJob();
        for (uint32_t number = 1; number <= 3; ++number) {
            Reload();
            Print(number);
        }
        package.reset();
    }

    std::mt19937 random{20261229};
};

TEST_F(BadInput, JobBlocksGiveAMarkOrNone) {
    Choose(MarkKind::Watermark);
    for (int round = 0; round < kRounds; ++round) {
        SecurityPkgPluginData chosen = block;
        chosen.option = static_cast<MarkKind>(Below(4));
        chosen.pageSelection = static_cast<PageSelection>(Below(5));
        chosen.watermarkIndex = OneIn(2) ? Below(kBuiltInWatermarks + 2) : AnyNumber();
        chosen.idTrackingIndex = OneIn(2) ? Below(kBuiltInIDRecords + 2) : AnyNumber();
        // Texts without an end.
        if (OneIn(2)) std::ranges::fill(chosen.pageRange, "1-3,0,-,x"[Below(9)]);
        if (OneIn(3)) std::ranges::fill(chosen.entryName, static_cast<wchar_t>(random()));

        Bytes bytes = Damaged(BytesOf(chosen));
        bytes.resize(std::max(bytes.size(), sizeof(PluginDataHeader)));
        PluginDataHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        header.id = SecurityPkgPluginData::kId;
        const uint32_t size = OneIn(3) ? AnyNumber() : header.size;
        header.size = static_cast<uint32_t>(bytes.size());
        std::memcpy(bytes.data(), &header, sizeof header);

        driver.devMode.Delete(SecurityPkgPluginData::kId);
        driver.AddPluginData(bytes.data());
        // It is the last block, so its size may point past the DEVMODE's end, or the end may cut it.
        SecurityPkgPluginData* const added = driver.Block();
        added->header.size = size;
        WORD& end = driver.devMode.Public().dmDriverExtra;
        const WORD whole = end;
        if (OneIn(3)) end -= static_cast<WORD>(Below(bytes.size()));
        PrintJob();
        end = whole;
        added->header.size = header.size;
    }
}

TEST_F(BadInput, StoredListsLoseNoEntry) {
    Choose(MarkKind::Watermark);
    std::vector<Bytes> whole;
    for (const ListNames names : kListValues) whole.push_back(driver.shared.Get(names.data));
    for (int round = 0; round < kRounds; ++round) {
        block.option = static_cast<MarkKind>(1 + Below(2));
        block.temporaryLists = Below(2);
        block.watermarkIndex = Below(kBuiltInWatermarks + 2);
        driver.SetBlock(block);
        for (size_t i = 0; i < std::size(kListValues); ++i) {
            const ListNames names = kListValues[i];
            standin::ValueStore& store = OneIn(2) ? driver.shared : driver.user;
            if (OneIn(4)) store.Delete(names.data);
            if (OneIn(2)) store.Set(names.data, OneIn(4) ? RandomBytes(Below(4000)) : Damaged(whole[i]));
            if (OneIn(2)) store.SetDword(names.count, AnyNumber());
            if (OneIn(4)) store.Delete(names.count);
            if (OneIn(8)) store.Set(names.count, RandomBytes(Below(6)));
        }
        if (OneIn(3)) driver.shared.Set("QIEData", RandomBytes(Below(8000)));

        const auto user = ReadUserRecords<SecurityWatermarkRecord>(driver);
        const auto shared = ReadSharedRecords<SecurityWatermarkRecord>(driver, block.temporaryLists).records;
        const Bytes sharedData = driver.shared.Get(kListValues[0].data);
        PrintJob();

        // A job may drop an editor image that is no longer listed, but what it writes keeps every other
        // entry that it read.
        const auto isKept = [](const SecurityWatermarkRecord& record, const auto& records) {
            return (record.type == WatermarkType::Image && record.predefined) ||
                   std::ranges::any_of(records, [&](const SecurityWatermarkRecord& other) {
                       return FieldText(other.name) == FieldText(record.name);
                   });
        };
        const auto userAfter = ReadUserRecords<SecurityWatermarkRecord>(driver);
        for (const SecurityWatermarkRecord& record : user) EXPECT_TRUE(isKept(record, userAfter)) << round;
        if (driver.shared.Get(kListValues[0].data) == sharedData) continue;
        const auto sharedAfter = ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records;
        for (const SecurityWatermarkRecord& record : shared)
            EXPECT_TRUE(isKept(record, sharedAfter)) << round;
    }
}

TEST_F(BadInput, LibraryAnswersAreCheckedBeforeUse) {
    for (int round = 0; round < kRounds; ++round) {
        pageDescription = OneIn(3) ? kRasterPage : kPclXlPage;
        driver.UI().RendersPageImage().Set(OneIn(2));
        const RasterSize size{static_cast<int32_t>(Below(700)), static_cast<int32_t>(Below(700))};
        library.raster = {size, RandomBytes(OneIn(2) ? size.ByteCount() : Below(4000))};
        library.stream = RandomBytes(Below(300));
        library.footer = RandomBytes(Below(300));
        library.result = OneIn(8) ? AnyNumber() : 0;
        library.afterAnswer = [&](SecurityPackageRecord& answer) {
            if (OneIn(2)) answer.outputWidth = OneIn(2) ? AnyNumber() : Below(1000);
            if (OneIn(2)) answer.outputHeight = OneIn(2) ? AnyNumber() : Below(1000);
            // What the library says it has written, after the fact.
            if (answer.output && OneIn(3)) answer.outputSize = AnyNumber();
            if (answer.mode == PackageMode::Tracking) {
                if (OneIn(2)) answer.tracking.embeddedCount = AnyNumber();
            } else if (OneIn(3)) {
                answer.pattern.footerOutputSize = answer.output ? Below(300) : AnyNumber();
            }
        };
        Choose(static_cast<MarkKind>(1 + Below(2)));
        PrintJob();
    }
}

TEST_F(BadInput, DamagedImagesAndTilesAreRefused) {
    Raster picture{{40, 30}, Bytes(RasterSize{40, 30}.ByteCount(), 0xA5)};
    const Bytes bmp = BmpFile(picture, {.infoSize = 108});
    for (int round = 0; round < kRounds; ++round) {
        const Bytes file = OneIn(4) ? RandomBytes(Below(300)) : Damaged(bmp);
        folder.Write(kCustomTileFile, file);
        watermark.type = OneIn(2) ? WatermarkType::Image : WatermarkType::Text;
        watermark.pattern = OneIn(2) ? Pattern::Custom : Pattern::Gear;
        SetFieldText(watermark.imagePath, folder.Write(L"mine.bmp", file));
        pageDescription = OneIn(2) ? kRasterPage : kPclXlPage;
        Choose(MarkKind::Watermark);
        PrintJob();
    }
}

}  // namespace
