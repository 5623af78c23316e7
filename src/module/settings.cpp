#include "module/settings.h"

#include <cstring>

#include "formats/text.h"
#include "host/records.h"
#include "module/default_records.h"

struct CSPKGSettings::FieldPlace {
    using Content = FieldContent;

    FieldPlace() = default;
    template <class T>
    FieldPlace(T& number) : address(&number), size(sizeof number) {}
    FieldPlace(void* record, const RecordField& field)
        : address(static_cast<std::byte*>(record) + field.offset),
          size(field.content == Content::WideText ? field.size / sizeof(wchar_t) : field.size),
          content(field.content) {}

    template <class Char>
    std::span<Char> Text() const {
        return {static_cast<Char*>(address), size};
    }

    void* address = nullptr;
    size_t size = 0;  // Bytes of a number, characters of a text.
    Content content = Content::Number;
};

CSPKGSettings& CSPKGSettings::Assign(const CSPKGSettings& other) {
    m_kind = other.m_kind;
    if (m_kind == MarkKind::Watermark) m_watermark = other.m_watermark;
    if (m_kind == MarkKind::IDTracking) m_idRecord = other.m_idRecord;
    if (m_kind != MarkKind::None) m_kept = other.m_kept;
    m_driver = other.m_driver;
    m_strings = other.m_strings;
    return *this;
}

void CSPKGSettings::SetHost(CApiDriverObject* driver) {
    m_driver = driver;
    m_strings.reset();
}

std::wstring_view CSPKGSettings::Name() const {
    return FieldText(m_kind == MarkKind::IDTracking ? m_idRecord.name : m_watermark.name);
}

// Reading gives what the entry shows, so what the field access forces on a read is a repair.
const void* CSPKGSettings::GetField(FieldId id) {
    if (uint8_t* const flag = ForcedFlag(id == FieldId::ChosenOverprint ? FieldId::Overprint : id)) {
        Repair([flag] { *flag = 1; });
    }
    return Locate(id).address;
}

void CSPKGSettings::SetField(FieldId id, const void* value) {
    const FieldPlace field = Locate(id);
    if (!field.address) return;
    switch (field.content) {
        case FieldPlace::Content::Number: std::memmove(field.address, value, field.size); break;
        case FieldPlace::Content::WideText:
            SetFieldText(field.Text<wchar_t>(),
                         FieldText(std::span(static_cast<const wchar_t*>(value), field.size)));
            break;
        case FieldPlace::Content::NarrowText:
            SetFieldText(field.Text<char>(),
                         FieldText(std::span(static_cast<const char*>(value), field.size)));
            break;
        case FieldPlace::Content::Unused: return;
    }
    if (uint8_t* const flag = ForcedFlag(id)) *flag = 1;
    Take(id);
}

// Numbers are little-endian, so a flag is the first byte of one.
uint32_t CSPKGSettings::GetNumber(FieldId id) {
    const FieldPlace field = Locate(id);
    uint32_t value = 0;
    if (field.address && field.content == FieldPlace::Content::Number) {
        std::memcpy(&value, GetField(id), field.size);
    }
    return value;
}

void CSPKGSettings::Set(FieldId id, uint32_t value) {
    if (Locate(id).content == FieldPlace::Content::Number) SetField(id, &value);
}

std::wstring_view CSPKGSettings::GetText(FieldId id) {
    const FieldPlace field = Locate(id);
    return field.content == FieldPlace::Content::WideText ? FieldText(field.Text<wchar_t>()) : L"";
}

void CSPKGSettings::Set(FieldId id, std::wstring_view text) {
    const FieldPlace field = Locate(id);
    if (field.content != FieldPlace::Content::WideText) return;
    SetFieldText(field.Text<wchar_t>(), text);
    Take(id);
}

void CSPKGSettings::Set(FieldId id, std::string_view text) {
    const FieldPlace field = Locate(id);
    if (field.content != FieldPlace::Content::NarrowText) return;
    SetFieldText(field.Text<char>(), text);
    Take(id);
}

const wchar_t* CSPKGSettings::GetIDField(size_t id) { return LocateIDField(id).data(); }

void CSPKGSettings::SetIDField(size_t id, std::wstring_view text) {
    const std::span<wchar_t> field = LocateIDField(id);
    if (field.empty()) return;
    SetFieldText(field, text);
    Take(id == 0 ? IDFieldId::Name : ItemTextField(id - ItemField(0)));
}

void CSPKGSettings::Set(IDFieldId id, uint32_t value) {
    const RecordField* const field = FindField(kIDRecordFields, static_cast<uint32_t>(id));
    if (!field || field->content != FieldContent::Number) return;
    std::memcpy(FieldPlace(&m_idRecord, *field).address, &value, field->size);
    Take(id);
}

void CSPKGSettings::Set(const RecordColor& color) {
    Color() = color;
    if (m_kind == MarkKind::IDTracking) {
        for (const IDFieldId id : {IDFieldId::Color, IDFieldId::ColorName, IDFieldId::ColorNameId}) Take(id);
    } else {
        for (const FieldId id : kColorFields) Take(id);
    }
}

void CSPKGSettings::Repair(FieldId id, uint32_t value) {
    const FieldPlace field = Locate(id);
    if (field.content != FieldPlace::Content::Number || id == FieldId::Kind) return;
    Repair([&] { std::memcpy(field.address, &value, field.size); });
}

void CSPKGSettings::Repair(FieldId id, std::wstring_view text) {
    const FieldPlace field = Locate(id);
    if (field.content == FieldPlace::Content::WideText)
        Repair([&] { SetFieldText(field.Text<wchar_t>(), text); });
}

void CSPKGSettings::Repair(FieldId id, std::string_view text) {
    const FieldPlace field = Locate(id);
    if (field.content == FieldPlace::Content::NarrowText)
        Repair([&] { SetFieldText(field.Text<char>(), text); });
}

void CSPKGSettings::Repair(IDFieldId id, uint32_t value) {
    const RecordField* const field = FindField(kIDRecordFields, static_cast<uint32_t>(id));
    if (!field || field->content != FieldContent::Number) return;
    const FieldPlace place(&m_idRecord, *field);
    Repair([&] { std::memcpy(place.address, &value, place.size); });
}

void CSPKGSettings::Repair(const RecordColor& color) {
    Repair([&] { Color() = color; });
}

void CSPKGSettings::Take(FieldId id) { TakeField(FindField(kWatermarkFields, static_cast<uint32_t>(id))); }

void CSPKGSettings::Take(IDFieldId id) { TakeField(FindField(kIDRecordFields, static_cast<uint32_t>(id))); }

void CSPKGSettings::TakeField(const RecordField* field) {
    if (field) m_kept.Take(RecordBytes(), *field);
}

void CSPKGSettings::Keep(const SecurityWatermarkRecord& record) {
    m_watermark = record;
    m_kept.Keep(RecordBytes());
}

void CSPKGSettings::Keep(const IDTrackingRecord& record) {
    m_idRecord = record;
    m_kept.Keep(RecordBytes());
}

SecurityWatermarkRecord CSPKGSettings::StoredWatermark() const {
    SecurityWatermarkRecord stored = m_watermark;
    m_kept.Restore(std::as_writable_bytes(std::span(&stored, 1)), kWatermarkFields);
    return stored;
}

IDTrackingRecord CSPKGSettings::StoredIDRecord() const {
    IDTrackingRecord stored = m_idRecord;
    m_kept.Restore(std::as_writable_bytes(std::span(&stored, 1)), kIDRecordFields);
    return stored;
}

std::span<const RecordField> CSPKGSettings::Fields() const {
    switch (m_kind) {
        case MarkKind::Watermark: return kWatermarkFields;
        case MarkKind::IDTracking: return kIDRecordFields;
        default: return {};
    }
}

void CSPKGSettings::SetWatermarkDefaults(CApiDriverObject& driver) {
    if (!m_driver) SetHost(&driver);
    Keep(MakeNewWatermark(driver, Strings()));
}

void CSPKGSettings::SetIDDefaults() { Keep(MakeNewIDRecord(Strings())); }

std::wstring CSPKGSettings::LoadString(UINT id) { return LoadText(Strings(), id); }

// Only the ids of the field access reach a field.
CSPKGSettings::FieldPlace CSPKGSettings::Locate(FieldId id) {
    if (id == FieldId::Kind) return m_kind;
    const RecordField* const field = FindField(kWatermarkFields, static_cast<uint32_t>(id));
    if (!field || id > FieldId::Kind) return {};
    return {&m_watermark, *field};
}

std::span<wchar_t> CSPKGSettings::LocateIDField(size_t id) {
    if (id > ItemField(kItemSlots - 1)) return {};
    return id == 0 ? m_idRecord.name : m_idRecord.itemTexts[id - ItemField(0)];
}

// The outline is always on, and overprint too on a device that forces it.
uint8_t* CSPKGSettings::ForcedFlag(FieldId id) {
    if (id == FieldId::Outline && m_watermark.outline != 1) return &m_watermark.outline;
    if (id == FieldId::Overprint && m_watermark.overprint != 1 && m_driver &&
        DeviceEntry::Of(*m_driver).ForcesOverprint()) {
        return &m_watermark.overprint;
    }
    return nullptr;
}

CResourceHandler* CSPKGSettings::Strings() {
    if (!m_strings && m_driver) m_strings = CResourceHandler::For(*m_driver);
    return m_strings.get();
}
