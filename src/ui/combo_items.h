// The lists behind the combo boxes, and what goes into them. Entry i of a list is item i of its combo box.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/ptr_int_array.h"
#include "module/display_names.h"
#include "module/patterns.h"
#include "module/resource_handler.h"

struct ComboItem {
    wchar_t text[kNameSize];
    uint32_t value;
};
using ComboItems = CPtrIntArray<ComboItem>;

// A colour item is what a record stores of its colour.
using ColorItems = CPtrIntArray<RecordColor>;

// An item before its text is loaded.
struct Choice {
    constexpr Choice(UINT text, auto number) : textId(text), value(static_cast<uint32_t>(number)) {}

    UINT textId;
    uint32_t value;
};

constexpr auto NamedChoices(auto... values) { return std::array{Choice(NameId(values), values)...}; }

inline constexpr auto kLineKindChoices = [] {
    using enum InfoItemKind;
    return NamedChoices(None, UserText, ComputerName, MacAddress, DateAndTime, UserName, JobName, Date,
                        IpAddress, JobId, Time);
}();
inline constexpr auto kShadingChoices = NamedChoices(Shading::Light, Shading::Normal, Shading::Dark);
inline constexpr auto kGuardChoices = NamedChoices(Pattern::Guard);
inline constexpr Choice kSizeChoices[] = {{IDS_SIZE_36, 36}, {IDS_SIZE_48, 48}, {IDS_SIZE_72, 72}};
inline constexpr Choice kAngleChoices[] = {{IDS_ANGLE_0, 0},     {IDS_ANGLE_30, 30},   {IDS_ANGLE_45, 45},
                                           {IDS_ANGLE_60, 60},   {IDS_ANGLE_90, 90},   {IDS_ANGLE_120, 120},
                                           {IDS_ANGLE_135, 135}, {IDS_ANGLE_150, 150}, {IDS_ANGLE_180, 180}};
inline constexpr Choice kContrastChoices[] = {{IDS_CONTRAST_1, 0}, {IDS_CONTRAST_2, 1}, {IDS_CONTRAST_3, 2},
                                              {IDS_CONTRAST_4, 3}, {IDS_CONTRAST_5, 4}, {IDS_CONTRAST_6, 5},
                                              {IDS_CONTRAST_7, 6}, {IDS_CONTRAST_8, 7}, {IDS_CONTRAST_9, 8}};

// The standard patterns, and those that the offer adds, in the order of the list.
std::vector<Choice> PatternChoices(PatternOffer offer);

// These replace the list. Without a string handler the texts are empty.
void LoadItems(ComboItems& items, CResourceHandler* strings, std::span<const Choice> choices);
// Black, and cyan and magenta where colour is allowed.
void LoadColorItems(ColorItems& items, CResourceHandler* strings, bool colorAllowed);
