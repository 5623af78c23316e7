#include "module/stored_lists.h"

#include <cstring>
#include <optional>

namespace {

template <class Char, size_t N>
void Terminate(Char (&field)[N]) {
    field[N - 1] = 0;
}

void TerminateTexts(SecurityWatermarkRecord& record) {
    Terminate(record.name);
    Terminate(record.color.name);
    Terminate(record.imagePath);
    for (auto& text : record.lineTexts) Terminate(text);
    Terminate(record.face);
}

void TerminateTexts(IDTrackingRecord& record) {
    Terminate(record.name);
    Terminate(record.color.name);
    for (auto& text : record.itemTexts) Terminate(text);
}

// Other versions of the module store longer or shorter records, which the count reveals. It is believed
// only when the data is no array of our own records, and divides into pieces that hold at least a name.
// Our own records under another count are what a save leaves that wrote the count but not the records:
// cut at the count's stride, every record but the first would come apart, and the next save would keep
// the pieces.
template <class Record>
size_t StoredStride(size_t size, size_t count) {
    constexpr size_t kShortestRecord = offsetof(Record, name) + sizeof(Record::name);
    const bool isOtherLayout =
        size % sizeof(Record) != 0 && count != 0 && size % count == 0 && size / count >= kShortestRecord;
    return isOtherLayout ? size / count : sizeof(Record);
}

template <class Record>
std::vector<Record> ParseRecords(ByteView data, size_t count) {
    const size_t stride = StoredStride<Record>(data.size(), count);
    std::vector<Record> records(data.size() / stride);
    for (size_t i = 0; i < records.size(); ++i) {
        std::memcpy(&records[i], &data[i * stride], std::min(stride, sizeof(Record)));
        TerminateTexts(records[i]);
    }
    return records;
}

template <class Record>
StoredRecords<Record> RecordsOf(const StoredValue& data, size_t count) {
    return {.records = ParseRecords<Record>(data.bytes, count),
            .hasData = !data.bytes.empty() || data.isUnreadable,
            .isUnreadable = data.isUnreadable};
}

// Records load even when their count is lost, so deleting the last of them must reach the store too.
template <class Record>
bool HasUserList(CApiDriverObject& driver) {
    return ReadDword(driver, Store::User, StoredList<Record>::kNames.count).value_or(0) != 0 ||
           !ReadUserRecords<Record>(driver).records.empty();
}

template <class Record>
void WriteUserRecords(CApiDriverObject& driver, const std::vector<Record>& user) {
    if (user.empty() && !HasUserList<Record>(driver)) return;
    constexpr ListNames names = StoredList<Record>::kNames;
    const DWORD count = user.size();
    const Record none{};  // An empty array still needs an address.
    driver.SetDriverValue(names.count, &count, REG_DWORD, sizeof count);
    driver.SetDriverValue(names.data, count ? user.data() : &none, REG_BINARY, count * sizeof(Record));
}

template <class Record>
void WriteSharedRecords(CApiDriverObject& driver, const std::vector<Record>& shared) {
    const HANDLE store = driver.OpenValueStore();
    if (!store) return;
    constexpr ListNames names = StoredList<Record>::kNames;
    const DWORD count = shared.size();
    driver.SetValueIn(names.count, REG_DWORD, &count, sizeof count, store);
    if (count) driver.SetValueIn(names.data, REG_BINARY, shared.data(), count * sizeof(Record), store);
}

}  // namespace

template <class Record>
StoredRecords<Record> ReadSharedRecords(CApiDriverObject& driver, bool temporaryFirst) {
    // A copy whose count the host has written but not its records is no list, so the plain one is read.
    if (temporaryFirst) {
        constexpr ListNames copy = StoredList<Record>::kTemporaryNames;
        const std::optional<DWORD> count = ReadDword(driver, Store::Shared, copy.count);
        const StoredValue data = count ? QueryValue(driver, Store::Shared, copy.data) : StoredValue{};
        if (!data.bytes.empty()) {
            StoredRecords<Record> records = RecordsOf<Record>(data, *count);
            records.isTemporary = true;
            return records;
        }
    }
    constexpr ListNames names = StoredList<Record>::kNames;
    const DWORD count = ReadDword(driver, Store::Shared, names.count).value_or(0);
    // Another sheet may store the list between the size and the read; what it stored is still a list.
    return RecordsOf<Record>(QueryValue(driver, Store::Shared, names.data), count);
}

template <class Record>
StoredRecords<Record> ReadUserRecords(CApiDriverObject& driver) {
    constexpr ListNames names = StoredList<Record>::kNames;
    const StoredValue data = QueryValue(driver, Store::User, names.data);
    const DWORD count = data.bytes.empty() ? 0 : ReadDword(driver, Store::User, names.count).value_or(0);
    return RecordsOf<Record>(data, count);
}

template <class Record>
bool WriteRecords(CApiDriverObject& driver, const std::vector<Record>& shared,
                  const std::vector<Record>& user, UnreadableLists unreadable) {
    if (!unreadable.user) WriteUserRecords(driver, user);
    // Where each user has a list, the shared one is not the module's to write.
    const bool mayWriteShared = !driver.UsesUserValues();
    if (mayWriteShared && !unreadable.shared) WriteSharedRecords(driver, shared);
    return !unreadable.user && !(mayWriteShared && unreadable.shared);
}

template StoredRecords<SecurityWatermarkRecord> ReadSharedRecords(CApiDriverObject&, bool);
template StoredRecords<IDTrackingRecord> ReadSharedRecords(CApiDriverObject&, bool);
template StoredRecords<SecurityWatermarkRecord> ReadUserRecords(CApiDriverObject&);
template StoredRecords<IDTrackingRecord> ReadUserRecords(CApiDriverObject&);
template bool WriteRecords(CApiDriverObject&, const std::vector<SecurityWatermarkRecord>&,
                           const std::vector<SecurityWatermarkRecord>&, UnreadableLists);
template bool WriteRecords(CApiDriverObject&, const std::vector<IDTrackingRecord>&,
                           const std::vector<IDTrackingRecord>&, UnreadableLists);
