// One watermark or ID-tracking entry as it is shown and as it is to be stored, with the printer it is for
// and the texts of that printer's language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/plugin_data.h"
#include "module/kept_record.h"
#include "module/resource_handler.h"

class CSPKGSettings {
public:
    // The record starts as zeros.
    explicit CSPKGSettings(MarkKind kind = MarkKind::None) : m_kind(kind) {}
    CSPKGSettings(CApiDriverObject* driver, MarkKind kind) : m_kind(kind), m_driver(driver) {}

    // Takes the other's kind, its record of that kind and its printer, and shares its string handler.
    CSPKGSettings& Assign(const CSPKGSettings& other);
    void SetHost(CApiDriverObject* driver);

    // The kind says which of the two records is the valid one. The records are read here; they change only
    // through the calls below, each of which says whose value it writes.
    MarkKind Kind() const { return m_kind; }
    const SecurityWatermarkRecord& Watermark() const { return m_watermark; }
    const IDTrackingRecord& IDRecord() const { return m_idRecord; }
    std::wstring_view Name() const;

    // Watermark fields by id. Unlike the record itself, these keep the outline on, and overprint too on
    // a device that forces it. A text is read to its terminator and cut to its field. An unknown id
    // gives null and stores nothing.
    const void* GetField(FieldId id);
    uint32_t GetNumber(FieldId id);
    std::wstring_view GetText(FieldId id);
    // ID-tracking texts: 0 is the name, ItemField(n) is the text of item n (0 to 8).
    static constexpr size_t ItemField(size_t item) { return item + 1; }
    const wchar_t* GetIDField(size_t id);

    // The user's values. The field holds what is written, and the entry is stored with it, whatever a
    // repair showed and whether or not the field held it already.
    void SetField(FieldId id, const void* value);
    void Set(FieldId id, uint32_t value);
    void Set(FieldId id, std::wstring_view text);
    void Set(FieldId id, std::string_view text);
    void Set(IDFieldId id, uint32_t value);
    void SetIDField(size_t id, std::wstring_view text);
    // The colour, its name and the name's id, of either record.
    void Set(const RecordColor& color);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Set(auto id, Enum value) { Set(id, static_cast<uint32_t>(value)); }

    // What this machine or this job shows and prints in place of the entry's own value. The entry is still
    // stored with its own value, unless the user sets the field. Only what loads an entry, or fills and
    // refreshes the controls that show it, repairs.
    void Repair(FieldId id, uint32_t value);
    void Repair(FieldId id, std::wstring_view text);
    void Repair(FieldId id, std::string_view text);
    void Repair(IDFieldId id, uint32_t value);
    void Repair(const RecordColor& color);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Repair(auto id, Enum value) { Repair(id, static_cast<uint32_t>(value)); }

    // From now on the record is the entry as stored.
    void Keep(const SecurityWatermarkRecord& record);
    void Keep(const IDTrackingRecord& record);
    // The record as it is to be stored: the user's changes, and for every other field the entry's own value.
    SecurityWatermarkRecord StoredWatermark() const;
    IDTrackingRecord StoredIDRecord() const;

    // Makes the record that of a new entry.
    void SetWatermarkDefaults(CApiDriverObject& driver);
    void SetIDDefaults();

    // Empty without a printer, or when its host gives no installer.
    std::wstring LoadString(UINT id);

    // Who and where we are. `ansi` asks through the 8-bit calls. What cannot be learned is empty.
    static std::wstring GetComputerName(bool ansi);
    static std::wstring GetUserName(bool ansi);
    // As in 00-1B-2C-3D-4E-5F.
    static std::wstring GetMACAddress();
    // Dotted IPv4; else IPv6 from the driver's library, given a printer; else "0.0.0.0".
    std::wstring GetIPAddress() const;
    // The user's patterns, as in d/M/yyyy, not the present date or time.
    static std::wstring GetDateFormat(bool ansi);
    static std::wstring GetTimeFormat(bool ansi);
    static std::wstring GetDateTimeFormat(bool ansi);

private:
    struct FieldPlace;
    FieldPlace Locate(FieldId id);
    std::span<wchar_t> LocateIDField(size_t id);
    // The flag that the field access is to set to 1 when `id` is read or written, or null.
    uint8_t* ForcedFlag(FieldId id);
    CResourceHandler* Strings();
    std::span<const std::byte> RecordBytes() const { return std::as_bytes(std::span(&m_watermark, 1)); }
    std::span<const RecordField> Fields() const;
    // A repair of several fields at once, made by `change` on the record. A repair within it is part of it.
    void Repair(const auto& change) {
        if (m_repairing) return change();
        m_repairing = true;
        m_kept.TakeChanges(RecordBytes(), Fields());
        change();
        m_kept.Repaired(RecordBytes());
        m_repairing = false;
    }
    // The value that the field holds is the entry's own, whatever a repair showed.
    void Take(FieldId id);
    void Take(IDFieldId id);
    void TakeField(const RecordField* field);
    RecordColor& Color() { return m_kind == MarkKind::IDTracking ? m_idRecord.color : m_watermark.color; }

    MarkKind m_kind;
    union {
        SecurityWatermarkRecord m_watermark{};
        IDTrackingRecord m_idRecord;
    };
    KeptRecord m_kept;
    bool m_repairing = false;
    CApiDriverObject* m_driver = nullptr;
    std::shared_ptr<CResourceHandler> m_strings;
};
