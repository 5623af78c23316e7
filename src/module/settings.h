// One watermark or ID-tracking entry, with the printer it is for and the texts of that printer's language.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/plugin_data.h"
#include "module/records.h"
#include "module/resource_handler.h"

// The fields of a watermark, for code that ties controls to fields as data.
enum class FieldId : uint32_t {
    Name = 0,
    Line1Text = 1,
    Line2Text = 2,
    Line3Text = 3,
    Line1Kind = 4,
    Line2Kind = 5,
    Line3Kind = 6,
    Face = 7,
    Color = 8,
    ColorNameId = 9,
    ColorName = 10,
    Size = 11,
    Style = 12,
    Outline = 13,
    Angle = 14,
    Footer = 15,
    FooterAlignment = 16,
    Pattern = 17,
    Shading = 18,
    Contrast = 19,
    Overprint = 20,
    ChosenOverprint = 21,
    Type = 23,
    ImagePath = 24,
    Reserved = 25,
    Kind = 26,
};

class CSPKGSettings {
public:
    // The record starts as zeros.
    explicit CSPKGSettings(MarkKind kind = MarkKind::None) : m_kind(kind) {}
    CSPKGSettings(CApiDriverObject* driver, MarkKind kind) : m_kind(kind), m_driver(driver) {}

    // Takes the other's kind, its record of that kind and its printer, and shares its string handler.
    CSPKGSettings& Assign(const CSPKGSettings& other);
    void SetHost(CApiDriverObject* driver);

    // The kind says which of the two records is the valid one.
    MarkKind Kind() const { return m_kind; }
    SecurityWatermarkRecord& Watermark() { return m_watermark; }
    const SecurityWatermarkRecord& Watermark() const { return m_watermark; }
    IDTrackingRecord& IDRecord() { return m_idRecord; }
    const IDTrackingRecord& IDRecord() const { return m_idRecord; }
    std::wstring_view Name() const;

    // Watermark fields by id. Unlike the record itself, these keep the outline on, and overprint too on
    // a device that forces it. A text is read to its terminator and cut to its field. An unknown id
    // gives null and stores nothing.
    void* GetField(FieldId id);
    void SetField(FieldId id, const void* value);

    // The same for any field that holds a number, an enum or a flag,
    uint32_t GetNumber(FieldId id);
    void SetNumber(FieldId id, uint32_t value);
    // and for any that holds a wide text.
    std::wstring_view GetText(FieldId id);
    void SetText(FieldId id, std::wstring_view text);

    // ID-tracking texts: 0 is the name, ItemField(n) is the text of item n (0 to 8).
    static constexpr size_t ItemField(size_t item) { return item + 1; }
    const wchar_t* GetIDField(size_t id);
    void SetIDField(size_t id, std::wstring_view text);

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
    void ApplyForcedValue(FieldId id);
    CResourceHandler* Strings();

    MarkKind m_kind;
    union {
        SecurityWatermarkRecord m_watermark{};
        IDTrackingRecord m_idRecord;
    };
    CApiDriverObject* m_driver = nullptr;
    std::shared_ptr<CResourceHandler> m_strings;
};
