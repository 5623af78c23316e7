// Where each field of the two stored records lies. Every byte of a record, padding included, belongs to
// exactly one field, so that code which goes field by field leaves nothing out.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "module/records.h"

// The fields of a watermark by the ids that its field access takes. The parts of the record after Kind
// have no such id; they are here so that the table below can name them.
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
    Kind = 26,  // Of the settings object, not of the record.

    NameId = 0x100,
    Predefined,
    UnusedLineTexts,
    UnusedLineKinds,
    Padding1,
    Padding2,
    Padding3,
};

// The fields of an ID-tracking entry. Items count from 0.
enum class IDFieldId : uint32_t {
    Reserved,
    Name,
    NameId,
    FirstItemText,
    FirstItemKind = FirstItemText + kItemSlots,
    Color = FirstItemKind + kItemSlots,
    ColorName,
    ColorNameId,
    DotSize,
    Mode,
    Locked,
    Padding,
};
constexpr IDFieldId ItemTextField(size_t item) {
    return static_cast<IDFieldId>(static_cast<size_t>(IDFieldId::FirstItemText) + item);
}
constexpr IDFieldId ItemKindField(size_t item) {
    return static_cast<IDFieldId>(static_cast<size_t>(IDFieldId::FirstItemKind) + item);
}

inline constexpr FieldId kColorFields[] = {FieldId::Color, FieldId::ColorName, FieldId::ColorNameId};

enum class FieldContent : uint8_t { Number, WideText, NarrowText, Unused };

struct RecordField {
    uint32_t id;  // A FieldId or an IDFieldId.
    uint16_t offset;
    uint16_t size;  // In bytes.
    FieldContent content;
};

#define QZ_FIELD(record, id, member, content)                                                        \
    RecordField {                                                                                    \
        static_cast<uint32_t>(id), offsetof(record, member), sizeof(std::declval<record&>().member), \
            FieldContent::content                                                                    \
    }
#define QZ_WATERMARK(id, member, content) QZ_FIELD(SecurityWatermarkRecord, FieldId::id, member, content)
#define QZ_TRACKING(id, member, content) QZ_FIELD(IDTrackingRecord, id, member, content)

// In the order of the record.
inline constexpr RecordField kWatermarkFields[] = {
    QZ_WATERMARK(Name, name, WideText),
    QZ_WATERMARK(NameId, nameId, Number),
    QZ_WATERMARK(Color, color.value, Number),
    QZ_WATERMARK(ColorName, color.name, WideText),
    QZ_WATERMARK(ColorNameId, color.nameId, Number),
    QZ_WATERMARK(Outline, outline, Number),
    QZ_WATERMARK(Padding1, padding1, Unused),
    QZ_WATERMARK(Pattern, pattern, Number),
    QZ_WATERMARK(Shading, shading, Number),
    QZ_WATERMARK(Contrast, contrast, Number),
    QZ_WATERMARK(Overprint, overprint, Number),
    QZ_WATERMARK(ChosenOverprint, chosenOverprint, Number),
    QZ_WATERMARK(Predefined, predefined, Number),
    QZ_WATERMARK(Padding2, padding2, Unused),
    QZ_WATERMARK(Type, type, Number),
    QZ_WATERMARK(Reserved, reserved, Number),
    QZ_WATERMARK(ImagePath, imagePath, WideText),
    QZ_WATERMARK(Line1Text, lineTexts[0], WideText),
    QZ_WATERMARK(Line2Text, lineTexts[1], WideText),
    QZ_WATERMARK(Line3Text, lineTexts[2], WideText),
    RecordField{
        static_cast<uint32_t>(FieldId::UnusedLineTexts), offsetof(SecurityWatermarkRecord, lineTexts[3]),
        sizeof(SecurityWatermarkRecord::lineTexts[0]) * (kItemSlots - kWatermarkLines), FieldContent::Unused},
    QZ_WATERMARK(Line1Kind, lineKinds[0], Number),
    QZ_WATERMARK(Line2Kind, lineKinds[1], Number),
    QZ_WATERMARK(Line3Kind, lineKinds[2], Number),
    RecordField{
        static_cast<uint32_t>(FieldId::UnusedLineKinds), offsetof(SecurityWatermarkRecord, lineKinds[3]),
        sizeof(SecurityWatermarkRecord::lineKinds[0]) * (kItemSlots - kWatermarkLines), FieldContent::Unused},
    QZ_WATERMARK(Face, face, NarrowText),
    QZ_WATERMARK(Size, size, Number),
    QZ_WATERMARK(Style, style, Number),
    QZ_WATERMARK(Angle, angle, Number),
    QZ_WATERMARK(Footer, footer, Number),
    QZ_WATERMARK(Padding3, padding3, Unused),
    QZ_WATERMARK(FooterAlignment, footerAlignment, Number),
};

namespace record_fields {

template <size_t... kItems>
constexpr auto ItemFields(std::index_sequence<kItems...>) {
    return std::array{QZ_TRACKING(ItemTextField(kItems), itemTexts[kItems], WideText)...,
                      QZ_TRACKING(ItemKindField(kItems), itemKinds[kItems], Number)...};
}

constexpr auto kTrackingItems = ItemFields(std::make_index_sequence<kItemSlots>());

}  // namespace record_fields

inline constexpr auto kIDRecordFields = [] {
    constexpr RecordField kHead[] = {QZ_TRACKING(IDFieldId::Reserved, reserved, Number),
                                     QZ_TRACKING(IDFieldId::Name, name, WideText),
                                     QZ_TRACKING(IDFieldId::NameId, nameId, Number)};
    constexpr RecordField kTail[] = {QZ_TRACKING(IDFieldId::Color, color.value, Number),
                                     QZ_TRACKING(IDFieldId::ColorName, color.name, WideText),
                                     QZ_TRACKING(IDFieldId::ColorNameId, color.nameId, Number),
                                     QZ_TRACKING(IDFieldId::DotSize, dotSize, Number),
                                     QZ_TRACKING(IDFieldId::Mode, mode, Number),
                                     QZ_TRACKING(IDFieldId::Locked, locked, Number),
                                     QZ_TRACKING(IDFieldId::Padding, padding, Unused)};
    std::array<RecordField, std::size(kHead) + record_fields::kTrackingItems.size() + std::size(kTail)>
        fields{};
    auto out = std::ranges::copy(kHead, fields.begin()).out;
    out = std::ranges::copy(record_fields::kTrackingItems, out).out;
    std::ranges::copy(kTail, out);
    return fields;
}();

#undef QZ_TRACKING
#undef QZ_WATERMARK
#undef QZ_FIELD

// True when the fields follow one another from the record's first byte to its last, each id once.
constexpr bool CoversRecord(std::span<const RecordField> fields, size_t recordSize) {
    size_t next = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].offset != next) return false;
        next += fields[i].size;
        for (size_t j = 0; j < i; ++j) {
            if (fields[j].id == fields[i].id) return false;
        }
    }
    return next == recordSize;
}
static_assert(CoversRecord(kWatermarkFields, sizeof(SecurityWatermarkRecord)));
static_assert(CoversRecord(kIDRecordFields, sizeof(IDTrackingRecord)));

constexpr const RecordField* FindField(std::span<const RecordField> fields, uint32_t id) {
    const auto found = std::ranges::find(fields, id, &RecordField::id);
    return found == fields.end() ? nullptr : &*found;
}
