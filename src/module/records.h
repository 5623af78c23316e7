// The entries that users choose from. The lists are stored as plain arrays of these records, so their
// layout binds byte for byte. A stored number may lie outside its enum.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/win32.h"
#include "host/package_request.h"

// What a watermark line prints, or a tracking item embeds.
enum class InfoItemKind : uint32_t {
    None = 0,
    UserText = 1,
    ComputerName = 2,
    MacAddress = 3,
    DateAndTime = 4,
    UserName = 5,
    JobName = 6,
    Date = 7,
    IpAddress = 8,
    JobId = 9,
    Time = 10,
};

// clang-format off
enum class Pattern : uint32_t {
    Wave, Tile, Leaf, Plaid, Diamond, Square, Lattice, Crystal, Cross, Punk,
    Pen, Ring, Lock, Circuit, Gear, Graph, Mail, Flower, Stream, Paper,
    Solid = 20,
    Guard = 21,
    Custom = 22,
};
// clang-format on
inline constexpr Pattern kDefaultPattern = Pattern::Gear;

enum class Shading : uint32_t { Light = 0, Normal = 1, Dark = 2 };
enum class WatermarkType : uint32_t { Text = 1, Image = 2 };
enum class FontStyle : uint32_t { Regular = 0, Italic = 2, Bold = 4, BoldItalic = 6 };
enum class DotSize : uint16_t { Fine = 0, Coarse = 1 };
enum class TrackingMode : uint16_t { Fast = 0, UpperRight = 1, Presentation = 2, Verify = 3 };

inline constexpr size_t kNameSize = 40;
inline constexpr size_t kItemSlots = 9;
inline constexpr size_t kWatermarkLines = 3;
inline constexpr uint32_t kContrastLevels = 9;

struct RecordColor {
    COLORREF value;
    wchar_t name[38];  // In the language of the user interface.
    uint32_t nameId;
};

struct SecurityWatermarkRecord {
    wchar_t name[kNameSize];
    uint32_t nameId;  // Of a built-in entry or an editor image, else 0.
    RecordColor color;
    uint8_t outline;  // Always 1.
    uint8_t padding1[3];
    Pattern pattern;
    Shading shading;
    uint32_t contrast;        // 0 to 8, shown as 1 to 9.
    uint8_t overprint;        // In force.
    uint8_t chosenOverprint;  // The user's own choice, kept while something forces overprint.
    uint8_t predefined;       // Cannot be edited, and its image lies in the spooler's driver directory.
    uint8_t padding2;
    WatermarkType type;
    uint32_t reserved;
    wchar_t imagePath[MAX_PATH];
    wchar_t lineTexts[kItemSlots][kNameSize];  // Only the first kWatermarkLines are used.
    InfoItemKind lineKinds[kItemSlots];
    char face[40];
    uint32_t size;  // Points.
    FontStyle style;
    uint32_t angle;  // Degrees.
    uint8_t footer;
    uint8_t padding3[3];
    Alignment footerAlignment;
};
static_assert(sizeof(SecurityWatermarkRecord) == 1532 && offsetof(SecurityWatermarkRecord, outline) == 168 &&
              offsetof(SecurityWatermarkRecord, overprint) == 184 &&
              offsetof(SecurityWatermarkRecord, lineTexts) == 716 &&
              offsetof(SecurityWatermarkRecord, face) == 1472);

struct IDTrackingRecord {
    // The four items before these are always embedded.
    static constexpr size_t kUserTextItem = 4;
    static constexpr size_t kJobNameItem = 5;
    static constexpr size_t kIpAddressItem = 6;

    uint32_t reserved;
    wchar_t name[kNameSize];
    uint32_t nameId;  // Of a built-in entry, else 0.
    wchar_t itemTexts[kItemSlots][kNameSize];
    InfoItemKind itemKinds[kItemSlots];
    RecordColor color;
    DotSize dotSize;
    TrackingMode mode;
    uint8_t locked;  // Cannot be edited.
    uint8_t padding[3];
};
static_assert(sizeof(IDTrackingRecord) == 936 && offsetof(IDTrackingRecord, itemKinds) == 808 &&
              offsetof(IDTrackingRecord, dotSize) == 928);
