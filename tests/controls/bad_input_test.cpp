// Random and cut-short input from outside the module on the property sheet, with a fixed seed: the
// DEVMODE's block and its conversion, the stored lists and their records, the image list and the custom
// papers. The page opens and applies with each, and loses no stored entry.
#include <random>

#include "controls/page_test.h"
#include "host/papers.h"
#include "module/stored_lists.h"
#include "support/bytes.h"

namespace {

using Block = SecurityPkgPluginData;
using Watermarks = std::vector<SecurityWatermarkRecord>;

constexpr int kRounds = 40;

class BadInput : public PageTest {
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
        for (size_t changes = Below(12); changes > 0 && !bytes.empty(); --changes)
            bytes[Below(bytes.size())] = static_cast<uint8_t>(Below(256));
        if (OneIn(3)) bytes.resize(Below(bytes.size() + 1));
        return bytes;
    }

    // An entry whose numbers are anything, under a name that can be told apart.
    SecurityWatermarkRecord WildWatermark(int number) {
        SecurityWatermarkRecord record;
        const Bytes noise = RandomBytes(sizeof record);
        std::memcpy(&record, noise.data(), sizeof record);
        SetFieldText(record.name, L"Wild " + std::to_wstring(number));
        // Any letters, with an end or without. Wine's text shaping falls over some random marks, which
        // Windows would show, so only those that a user can type are taken.
        for (auto& text : record.lineTexts) {
            for (wchar_t& letter : text) letter = L" 0aZ-,.\u00e9\u00df\u65e5\u0416"[Below(11)];
            if (OneIn(2)) text[Below(kNameSize)] = 0;
        }
        if (OneIn(2)) record.type = static_cast<WatermarkType>(1 + Below(2));
        return record;
    }

    void StoreWatermarks(standin::ValueStore& store, const Watermarks& records) {
        const ListNames names = ::StoredList<SecurityWatermarkRecord>::kNames;
        store.SetDword(names.count, OneIn(4) ? AnyNumber() : records.size());
        const ByteView bytes{reinterpret_cast<const uint8_t*>(records.data()),
                             records.size() * sizeof(SecurityWatermarkRecord)};
        store.Set(names.data, OneIn(3) ? Damaged(bytes) : Bytes(bytes.begin(), bytes.end()));
    }

    void StoreBlock() {
        Block chosen{.pageSelection = static_cast<PageSelection>(Below(5)),
                     .on = static_cast<uint32_t>(Below(3)),
                     .option = static_cast<MarkKind>(Below(4)),
                     .watermarkIndex = OneIn(2) ? static_cast<uint32_t>(Below(12)) : AnyNumber(),
                     .idTrackingIndex = OneIn(2) ? static_cast<uint32_t>(Below(4)) : AnyNumber()};
        SetFieldText(chosen.entryName, L"Wild " + std::to_wstring(Below(4)));
        if (OneIn(2)) std::ranges::fill(chosen.pageRange, "12-3,0 x"[Below(8)]);
        if (OneIn(4)) std::ranges::fill(chosen.entryName, static_cast<wchar_t>(random()));
        if (OneIn(3)) chosen.header.version = static_cast<uint16_t>(280 + Below(70));

        Bytes bytes = Damaged(BytesOf(chosen));
        bytes.resize(std::max(bytes.size(), sizeof(PluginDataHeader)));
        PluginDataHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        header.id = Block::kId;
        header.size = static_cast<uint32_t>(bytes.size());
        std::memcpy(bytes.data(), &header, sizeof header);
        driver.devMode.Delete(Block::kId);
        driver.AddPluginData(bytes.data());
        if (OneIn(3)) driver.Block()->header.size = AnyNumber();
    }

    void StoreCustomPapers() {
        standin::ValueStore& store = OneIn(2) ? driver.shared : driver.user;
        std::vector<CustomPaperSize> papers(Below(4));
        for (CustomPaperSize& paper : papers) {
            const Bytes noise = RandomBytes(sizeof paper);
            std::memcpy(&paper, noise.data(), sizeof paper);
        }
        store.SetDword("ZtCPSCount", OneIn(2) ? papers.size() : AnyNumber());
        store.Set("ZtCPSData", Damaged({reinterpret_cast<const uint8_t*>(papers.data()),
                                        papers.size() * sizeof(CustomPaperSize)}));
        driver.Settings().OutputPaper().Set(static_cast<uint16_t>(Below(20)));
        driver.Settings().DocumentPaper().Set(static_cast<uint16_t>(Below(20)));
    }

    // The editor's images, and the custom tile with its icon, damaged or of any bytes.
    void DamageFiles() {
        const Raster picture{{48, 40}, Bytes(RasterSize{48, 40}.ByteCount(), 0x3C)};
        const Bytes bmp = BmpFile(picture, {.infoSize = 108});
        for (const wchar_t* file : {L"confidential.qie", L"nocopy.qie", L"XRSWCUBG.BGP", L"XRSWCUIC.BMP"}) {
            folder.Write(file, OneIn(4) ? RandomBytes(Below(300)) : Damaged(bmp));
        }
    }

    // Opens the page, looks at a few of its entries, applies and closes it.
    void UsePage() {
        Open();
        const std::vector<std::wstring> items = ItemsOf(page, IDC_PAGE_WATERMARKS);
        for (size_t shown = 0; shown < 4 && !items.empty() && IsEnabled(page, IDC_PAGE_WATERMARKS); ++shown) {
            Pick(items[Below(items.size())]);
        }
        sheet->Apply();
        sheet.reset();
    }

    std::mt19937 random{20261229};
};

TEST_F(BadInput, ThePageOpensWithAnyStoredInputAndLosesNoEntry) {
    const standin::DevMode fresh = driver.devMode;
    for (int round = 0; round < kRounds; ++round) {
        driver.devMode = driver.openedDevMode = fresh;
        Watermarks shared;
        if (!OneIn(4)) {
            const auto builtIn = MakeDefaultWatermarks(driver, CResourceHandler::For(driver).get());
            shared.assign(builtIn.begin(), builtIn.end());
        }
        for (int i = 0; i < 3; ++i) shared.push_back(WildWatermark(i));
        StoreWatermarks(driver.shared, shared);
        driver.user.Delete(::StoredList<SecurityWatermarkRecord>::kNames.data);
        if (OneIn(2)) StoreWatermarks(driver.user, {WildWatermark(3), WildWatermark(1)});
        if (OneIn(3)) driver.shared.Set("QIEData", RandomBytes(Below(8000)));
        if (OneIn(2)) StoreCustomPapers();
        if (OneIn(2)) DamageFiles();
        StoreBlock();

        const auto user = ReadUserRecords<SecurityWatermarkRecord>(driver);
        UsePage();

        const auto userAfter = ReadUserRecords<SecurityWatermarkRecord>(driver);
        for (const SecurityWatermarkRecord& record : user) {
            const bool isEditorImage = record.type == WatermarkType::Image && record.predefined;
            EXPECT_TRUE(isEditorImage || std::ranges::any_of(userAfter,
                                                             [&](const auto& other) {
                                                                 return FieldText(other.name) ==
                                                                        FieldText(record.name);
                                                             }))
                << round << ": " << FieldText(record.name).size();
        }
    }
}

// Only the body of the destination's block changes, as far as the block and its DEVMODE go.
TEST_F(BadInput, ConversionWritesOnlyInsideTheDestinationsBlock) {
    const UniqueInterface<CApiCtrlSetCollection> collection =
        plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
    for (int round = 0; round < 4 * kRounds; ++round) {
        standin::DevMode devModes[2]{standin::DevMode(L"Old"), standin::DevMode(L"New")};
        for (standin::DevMode& devMode : devModes) {
            if (OneIn(4)) continue;
            Block block{.on = 1, .entryName = L"Wild", .option = MarkKind::Watermark};
            block.header.version = static_cast<uint16_t>(OneIn(2) ? 280 + Below(70) : AnyNumber());
            Bytes bytes = Damaged(BytesOf(block));
            bytes.resize(std::max(bytes.size(), sizeof(PluginDataHeader)));
            PluginDataHeader header;
            std::memcpy(&header, bytes.data(), sizeof header);
            header.id = Block::kId;
            header.size = static_cast<uint32_t>(bytes.size());
            std::memcpy(bytes.data(), &header, sizeof header);
            devMode.Add(*reinterpret_cast<const PluginDataHeader*>(bytes.data()));
            if (OneIn(3)) standin::FindBlock(devMode.Public(), Block::kId)->size = AnyNumber();
            if (OneIn(3)) devMode.Public().dmDriverExtra -= static_cast<WORD>(Below(bytes.size()));
        }
        const auto bytesOf = [](standin::DevMode& devMode) {
            const auto* const start = reinterpret_cast<const uint8_t*>(&devMode.Public());
            return Bytes(start, start + sizeof devMode);
        };
        const Bytes source = bytesOf(devModes[0]);
        const Bytes destination = bytesOf(devModes[1]);

        collection->ConvertPrivateData(&driver, &devModes[0].Public(), &devModes[1].Public());
        EXPECT_EQ(bytesOf(devModes[0]), source) << round;
        const Bytes converted = bytesOf(devModes[1]);
        const PluginDataHeader* const block = standin::FindBlock(devModes[1].Public(), Block::kId);
        const size_t devModeEnd = devModes[1].AsStored().size();
        size_t bodyStart = devModeEnd;
        size_t bodyEnd = devModeEnd;
        if (block) {
            bodyStart =
                reinterpret_cast<const uint8_t*>(block) - reinterpret_cast<const uint8_t*>(&devModes[1]);
            bodyEnd = std::min(bodyStart + (block->size ? block->size : sizeof(Block)), devModeEnd);
            bodyStart += sizeof(PluginDataHeader);
        }
        for (size_t i = 0; i < converted.size(); ++i) {
            if (i < bodyStart || i >= bodyEnd) {
                ASSERT_EQ(converted[i], destination[i]) << round << " at " << i;
            }
        }
    }
}

}  // namespace
