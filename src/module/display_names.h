// The strings that name a record's values, on screen and on the calibration sample.
// A value outside its enum has the id 0, whose text is empty.
#pragma once

#include "module/records.h"
#include "resource.h"

// Each table is in the order of the values.
inline constexpr UINT kPatternNameIds[] = {
    IDS_PATTERN_WAVE,   IDS_PATTERN_TILE,    IDS_PATTERN_LEAF,    IDS_PATTERN_PLAID,   IDS_PATTERN_DIAMOND,
    IDS_PATTERN_SQUARE, IDS_PATTERN_LATTICE, IDS_PATTERN_CRYSTAL, IDS_PATTERN_CROSS,   IDS_PATTERN_PUNK,
    IDS_PATTERN_PEN,    IDS_PATTERN_RING,    IDS_PATTERN_LOCK,    IDS_PATTERN_CIRCUIT, IDS_PATTERN_GEAR,
    IDS_PATTERN_GRAPH,  IDS_PATTERN_MAIL,    IDS_PATTERN_FLOWER,  IDS_PATTERN_STREAM,  IDS_PATTERN_PAPER,
    IDS_PATTERN_SOLID,  IDS_PATTERN_GUARD,   IDS_PATTERN_CUSTOM};
inline constexpr UINT kShadingNameIds[] = {IDS_SHADING_LIGHT, IDS_SHADING_NORMAL, IDS_SHADING_DARK};
inline constexpr UINT kItemKindNameIds[] = {
    IDS_KIND_NONE,          IDS_KIND_USER_DEFINED, IDS_KIND_COMPUTER_NAME, IDS_KIND_MAC_ADDRESS,
    IDS_KIND_DATE_AND_TIME, IDS_KIND_USER_NAME,    IDS_KIND_JOB_NAME,      IDS_KIND_DATE,
    IDS_KIND_IP_ADDRESS,    IDS_KIND_JOB_ID,       IDS_KIND_TIME};

template <size_t N>
constexpr UINT NameIdIn(const UINT (&ids)[N], auto value) {
    const auto index = static_cast<size_t>(value);
    return index < N ? ids[index] : 0;
}

constexpr UINT NameId(Pattern pattern) { return NameIdIn(kPatternNameIds, pattern); }
constexpr UINT NameId(Shading shading) { return NameIdIn(kShadingNameIds, shading); }
constexpr UINT NameId(InfoItemKind kind) { return NameIdIn(kItemKindNameIds, kind); }
constexpr UINT ContrastNameId(uint32_t contrast) {
    return contrast < kContrastLevels ? IDS_CONTRAST_1 + contrast : 0;
}
