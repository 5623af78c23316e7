#include "module/settings.h"

#include <cstring>

#include "formats/text.h"
#include "host/records.h"
#include "module/default_records.h"

struct CSPKGSettings::FieldPlace {
    enum class Content { Number, WideText, NarrowText };

    FieldPlace() = default;
    template <class T>
    FieldPlace(T& number) : address(&number), size(sizeof number) {}
    template <size_t N>
    FieldPlace(wchar_t (&text)[N]) : address(text), size(N), content(Content::WideText) {}
    template <size_t N>
    FieldPlace(char (&text)[N]) : address(text), size(N), content(Content::NarrowText) {}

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

void* CSPKGSettings::GetField(FieldId id) {
    ApplyForcedValue(id == FieldId::ChosenOverprint ? FieldId::Overprint : id);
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
    }
    ApplyForcedValue(id);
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

void CSPKGSettings::SetNumber(FieldId id, uint32_t value) {
    if (Locate(id).content == FieldPlace::Content::Number) SetField(id, &value);
}

std::wstring_view CSPKGSettings::GetText(FieldId id) {
    const FieldPlace field = Locate(id);
    return field.content == FieldPlace::Content::WideText ? FieldText(field.Text<wchar_t>()) : L"";
}

void CSPKGSettings::SetText(FieldId id, std::wstring_view text) {
    const FieldPlace field = Locate(id);
    if (field.content == FieldPlace::Content::WideText) SetFieldText(field.Text<wchar_t>(), text);
}

const wchar_t* CSPKGSettings::GetIDField(size_t id) { return LocateIDField(id).data(); }

void CSPKGSettings::SetIDField(size_t id, std::wstring_view text) { SetFieldText(LocateIDField(id), text); }

void CSPKGSettings::SetWatermarkDefaults(CApiDriverObject& driver) {
    if (!m_driver) SetHost(&driver);
    m_watermark = MakeNewWatermark(driver, Strings());
}

void CSPKGSettings::SetIDDefaults() { m_idRecord = MakeNewIDRecord(Strings()); }

std::wstring CSPKGSettings::LoadString(UINT id) { return LoadText(Strings(), id); }

CSPKGSettings::FieldPlace CSPKGSettings::Locate(FieldId id) {
    SecurityWatermarkRecord& record = m_watermark;
    switch (id) {
        case FieldId::Name: return record.name;
        case FieldId::Line1Text: return record.lineTexts[0];
        case FieldId::Line2Text: return record.lineTexts[1];
        case FieldId::Line3Text: return record.lineTexts[2];
        case FieldId::Line1Kind: return record.lineKinds[0];
        case FieldId::Line2Kind: return record.lineKinds[1];
        case FieldId::Line3Kind: return record.lineKinds[2];
        case FieldId::Face: return record.face;
        case FieldId::Color: return record.color.value;
        case FieldId::ColorNameId: return record.color.nameId;
        case FieldId::ColorName: return record.color.name;
        case FieldId::Size: return record.size;
        case FieldId::Style: return record.style;
        case FieldId::Outline: return record.outline;
        case FieldId::Angle: return record.angle;
        case FieldId::Footer: return record.footer;
        case FieldId::FooterAlignment: return record.footerAlignment;
        case FieldId::Pattern: return record.pattern;
        case FieldId::Shading: return record.shading;
        case FieldId::Contrast: return record.contrast;
        case FieldId::Overprint: return record.overprint;
        case FieldId::ChosenOverprint: return record.chosenOverprint;
        case FieldId::Type: return record.type;
        case FieldId::ImagePath: return record.imagePath;
        case FieldId::Reserved: return record.reserved;
        case FieldId::Kind: return m_kind;
    }
    return {};
}

std::span<wchar_t> CSPKGSettings::LocateIDField(size_t id) {
    if (id > ItemField(kItemSlots - 1)) return {};
    return id == 0 ? m_idRecord.name : m_idRecord.itemTexts[id - ItemField(0)];
}

void CSPKGSettings::ApplyForcedValue(FieldId id) {
    if (id == FieldId::Outline) m_watermark.outline = true;
    if (id == FieldId::Overprint && m_driver && DeviceEntry::Of(*m_driver).ForcesOverprint()) {
        m_watermark.overprint = true;
    }
}

CResourceHandler* CSPKGSettings::Strings() {
    if (!m_strings && m_driver) m_strings = CResourceHandler::For(*m_driver);
    return m_strings.get();
}
