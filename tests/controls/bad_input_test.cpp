// Random and cut-short input from outside the module on the property sheet, with a fixed seed: the
// DEVMODE's block and its conversion, the stored lists and their records, the image list and the custom
// papers. The page opens and applies with each, and loses no stored entry.
#include "controls/page_test.h"
#include "host/papers.h"
#include "module/stored_lists.h"
#include "support/bytes.h"
#include "support/random_input.h"

namespace {

using Block = SecurityPkgPluginData;
using Watermarks = std::vector<SecurityWatermarkRecord>;

constexpr int kRounds = 40;

// The helpers plant one kind of damaged input each, and the tests combine them and then run the
// module. The choices are drawn from one seeded sequence, so a draw that is added, removed or
// moved changes the input that follows it.
class BadInput : public PageTest, protected RandomInput {
protected:
    BadInput() { messages.acceptAny = true; }

    // An entry whose numbers are anything, under a name that can be told apart.
    SecurityWatermarkRecord WildWatermark(int number) {
        // Fills the whole record, so the texts and the name have to be set after it. The name is
        // what the test later recognizes the entry by.
        auto record = AnyRecord<SecurityWatermarkRecord>();
        for (auto& text : record.lineTexts) FillText(text);
        FillText(record.color.name);
        SetFieldText(record.name, L"Wild " + std::to_wstring(number));
        // Half of the records get type 1 or 2, which random bytes would seldom hit.
        if (OneIn(2)) record.type = static_cast<WatermarkType>(1 + Below(2));
        return record;
    }

    IDTrackingRecord WildIDRecord(int number) {
        auto record = AnyRecord<IDTrackingRecord>();
        for (auto& text : record.itemTexts) FillText(text);
        FillText(record.color.name);
        SetFieldText(record.name, L"Wild " + std::to_wstring(number));
        return record;
    }

    template <class Record>
    void StoreRecords(standin::ValueStore& store, const std::vector<Record>& records) {
        const ListNames names = ::StoredList<Record>::kNames;
        // The count is true in three of four cases and the data whole in two of three, so both are
        // right in about half of them, and each also goes wrong alone.
        store.SetDword(names.count, OneIn(4) ? AnyNumber() : records.size());
        const ByteView bytes{reinterpret_cast<const uint8_t*>(records.data()),
                             records.size() * sizeof(Record)};
        store.Set(names.data, OneIn(3) ? Damaged(bytes) : Bytes(bytes.begin(), bytes.end()));
    }

    void StoreBlock() {
        // The small ranges give numbers that can name a real choice next to some that may not,
        // such as 2 for a switch that is otherwise 0 or 1. An index is any number half of the
        // time.
        Block chosen{.pageSelection = static_cast<PageSelection>(Below(5)),
                     .on = static_cast<uint32_t>(Below(3)),
                     .option = static_cast<MarkKind>(Below(4)),
                     .watermarkIndex = OneIn(2) ? static_cast<uint32_t>(Below(12)) : AnyNumber(),
                     .idTrackingIndex = OneIn(2) ? static_cast<uint32_t>(Below(4)) : AnyNumber()};
        SetFieldText(chosen.entryName, L"Wild " + std::to_wstring(Below(4)));
        // One character fills the whole field, so no null ends the text, and a reader has to stop
        // at the field's end. The next line does the same to the name just set.
        if (OneIn(2)) std::ranges::fill(chosen.pageRange, "12-3,0 x"[Below(8)]);
        if (OneIn(4)) std::ranges::fill(chosen.entryName, static_cast<wchar_t>(AnyNumber()));
        // Gives 280 to 349, which reaches past both ends of the versions 284 to 346 that the
        // module accepts.
        if (OneIn(3)) chosen.header.version = static_cast<uint16_t>(280 + Below(70));

        const Bytes bytes = DamagedBlock(chosen);
        // The DEVMODE may already hold a block, and a search by id should find the one added here.
        driver.devMode.Delete(Block::kId);
        driver.AddPluginData(bytes.data());
        // Changed only after the block was added, so the header's claim no longer agrees with the
        // room that the block has.
        if (OneIn(3)) driver.Block()->header.size = AnyNumber();
    }

    void StoreCustomPapers() {
        standin::ValueStore& store = OneIn(2) ? driver.shared : driver.user;
        // May be empty. The view below then has no bytes, while the count can still claim some
        // papers.
        std::vector<CustomPaperSize> papers(Below(4));
        for (CustomPaperSize& paper : papers) paper = AnyRecord<CustomPaperSize>();
        store.SetDword("ZtCPSCount", OneIn(2) ? papers.size() : AnyNumber());
        store.Set("ZtCPSData", Damaged({reinterpret_cast<const uint8_t*>(papers.data()),
                                        papers.size() * sizeof(CustomPaperSize)}));
        driver.Settings().OutputPaper().Set(static_cast<uint16_t>(Below(20)));
        driver.Settings().DocumentPaper().Set(static_cast<uint16_t>(Below(20)));
    }

    // The editor's images, and the custom tile with its icon, damaged or of any bytes.
    void DamageFiles() {
        // Most files start from a well-formed bitmap, so that the damage can also lie behind the
        // parts that a reader checks first. Wholly random bytes seldom get that far.
        const Raster picture{{48, 40}, Bytes(RasterSize{48, 40}.ByteCount(), 0x3C)};
        const Bytes bmp = BmpFile(picture, {.infoSize = 108});
        for (const wchar_t* file : {L"confidential.qie", L"nocopy.qie", L"XRSWCUBG.BGP", L"XRSWCUIC.BMP"}) {
            folder.Write(file, OneIn(4) ? AnyBytes(Below(300)) : Damaged(bmp));
        }
    }

    // Opens the page, looks at a few of its entries, applies and closes it.
    void UsePage() {
        Open();
        const std::vector<std::wstring> items = ItemsOf(page, IDC_PAGE_WATERMARKS);
        // An empty list offers no index to draw, and the list may be disabled from the start or
        // after a pick, so both are asked before each one.
        for (size_t shown = 0; shown < 4 && !items.empty() && IsEnabled(page, IDC_PAGE_WATERMARKS); ++shown) {
            Pick(items[Below(items.size())]);
        }
        sheet->Apply();
        // Closes the sheet before the caller reads the stores again, so whatever closing it writes
        // is compared too.
        sheet.reset();
    }
};

TEST_F(BadInput, ThePageOpensWithAnyStoredInputAndLosesNoEntry) {
    const standin::DevMode fresh = driver.devMode;
    for (int round = 0; round < kRounds; ++round) {
        // Both DEVMODEs start afresh, so damage to them does not add up over the rounds. The
        // stores and files are not reset: custom papers, for example, stay from an earlier round
        // until they are written again.
        driver.devMode = driver.openedDevMode = fresh;
        Watermarks shared;
        if (!OneIn(4)) {
            const auto builtIn = MakeDefaultWatermarks(driver, CResourceHandler::For(driver).get());
            shared.assign(builtIn.begin(), builtIn.end());
        }
        for (int i = 0; i < 3; ++i) shared.push_back(WildWatermark(i));
        StoreRecords(driver.shared, shared);
        // Otherwise the user's data of an earlier round would remain in the rounds that store
        // none.
        driver.user.Delete(::StoredList<SecurityWatermarkRecord>::kNames.data);
        // Wild 1 is also among the shared entries, with other contents, while Wild 3 is the user's
        // alone. So the lists meet both a shared name and a new one.
        if (OneIn(2)) StoreRecords(driver.user, Watermarks{WildWatermark(3), WildWatermark(1)});
        if (OneIn(2)) {
            const auto builtIn = MakeDefaultIDRecords(CResourceHandler::For(driver).get());
            std::vector<IDTrackingRecord> entries(builtIn.begin(), builtIn.end());
            entries.push_back(WildIDRecord(0));
            StoreRecords(driver.shared, entries);
            StoreRecords(driver.user, std::vector{WildIDRecord(1), WildIDRecord(0)});
        }
        if (OneIn(3)) driver.shared.Set("QIEData", AnyBytes(Below(8000)));
        if (OneIn(2)) StoreCustomPapers();
        if (OneIn(2)) DamageFiles();
        StoreBlock();

        // Taken with the module's own reader once all damage is done. An entry that this reader
        // already rejects is therefore not expected afterwards; only what it could read must
        // survive the page.
        const auto watermarks = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
        const auto idRecords = ReadUserRecords<IDTrackingRecord>(driver).records;
        UsePage();

        // The page may drop the record of an editor image that is no longer listed, and no other.
        const auto kept = [](const auto& records, const auto& record) {
            // Compares names alone, so a record whose other fields changed still counts as kept.
            return std::ranges::any_of(
                records, [&](const auto& other) { return FieldText(other.name) == FieldText(record.name); });
        };
        const auto watermarksAfter = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
        for (const SecurityWatermarkRecord& record : watermarks) {
            const bool isEditorImage = record.type == WatermarkType::Image && record.predefined;
            EXPECT_TRUE(isEditorImage || kept(watermarksAfter, record)) << round;
        }
        const auto idRecordsAfter = ReadUserRecords<IDTrackingRecord>(driver).records;
        for (const IDTrackingRecord& record : idRecords) EXPECT_TRUE(kept(idRecordsAfter, record)) << round;
    }
}

// Only the body of the destination's block changes, as far as the block and its DEVMODE go.
TEST_F(BadInput, ConversionWritesOnlyInsideTheDestinationsBlock) {
    const UniqueInterface<CApiCtrlSetCollection> collection =
        plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
    for (int round = 0; round < 4 * kRounds; ++round) {
        standin::DevMode devModes[2]{standin::DevMode(L"Old"), standin::DevMode(L"New")};
        for (standin::DevMode& devMode : devModes) {
            // Leaves out a block on either side a fourth of the time, so about 9 of 16 rounds have
            // both and the others must change nothing.
            if (OneIn(4)) continue;
            Block block{.on = 1, .entryName = L"Wild", .option = MarkKind::Watermark};
            block.header.version = static_cast<uint16_t>(OneIn(2) ? 280 + Below(70) : AnyNumber());
            const Bytes bytes = DamagedBlock(block);
            devMode.Add(*reinterpret_cast<const PluginDataHeader*>(bytes.data()));
            if (OneIn(3)) standin::FindBlock(devMode.Public(), Block::kId)->size = AnyNumber();
            // Takes off less than the block's bytes, so the DEVMODE can end anywhere inside the
            // block, even in its header.
            if (OneIn(3)) devMode.Public().dmDriverExtra -= static_cast<WORD>(Below(bytes.size()));
        }
        const auto bytesOf = [](standin::DevMode& devMode) {
            const auto* const start = reinterpret_cast<const uint8_t*>(&devMode.Public());
            // Copies the whole object and not just its stored part, so a write behind the
            // DEVMODE's end is noticed as well.
            return Bytes(start, start + sizeof devMode);
        };
        const Bytes source = bytesOf(devModes[0]);
        const Bytes destination = bytesOf(devModes[1]);

        collection->ConvertPrivateData(&driver, &devModes[0].Public(), &devModes[1].Public());
        EXPECT_EQ(bytesOf(devModes[0]), source) << round;
        const Bytes converted = bytesOf(devModes[1]);
        const PluginDataHeader* const block = standin::FindBlock(devModes[1].Public(), Block::kId);
        const size_t devModeEnd = devModes[1].AsStored().size();
        // Without a block the body is empty, and the loop below compares every byte.
        size_t bodyStart = devModeEnd;
        size_t bodyEnd = devModeEnd;
        if (block) {
            bodyStart =
                reinterpret_cast<const uint8_t*>(block) - reinterpret_cast<const uint8_t*>(&devModes[1]);
            // Has to come before bodyStart moves past the header, since the size counts from the
            // header's start. A size of 0 stands for a full block. A size of 8 ends before the
            // 16-byte header does, so no byte may change.
            bodyEnd = std::min(bodyStart + (block->size ? block->size : sizeof(Block)), devModeEnd);
            bodyStart += sizeof(PluginDataHeader);
        }
        for (size_t i = 0; i < converted.size(); ++i) {
            if (i < bodyStart || i >= bodyEnd) {
                // Stops at the first changed byte, as one stray copy could otherwise report
                // hundreds.
                ASSERT_EQ(converted[i], destination[i]) << round << " at " << i;
            }
        }
    }
}

}  // namespace
