// The request that the pattern and tracking libraries take through their one export. They are called
// twice with it: with a null `output` for the sizes, then with buffers of those sizes to fill.
// The record only borrows what its pointers point to.
#pragma once

#include <cstddef>
#include <cstdint>

enum class PackageMode : uint32_t { None = 0, Pattern = 1, Tracking = 16, GuardPattern = 256 };
enum class OutputLanguage : uint32_t { PostScript = 1, PclXl = 2 };
// A pattern request asks for every colour but black and cyan as magenta.
enum class Ink : uint32_t { Black = 0, Cyan = 1, Magenta = 2, Yellow = 3 };
enum class StyleCode : uint32_t { Bold = 0, BoldItalic = 1, Italic = 2, Regular = 3 };
enum class Alignment : uint32_t { Left = 0, Center = 1, Right = 2 };

// In points.
struct PackageBox {
    int32_t left, right, top, bottom;
};

// What the calibration sample shows beside the pattern, in points from the page's bottom-left corner.
struct CalibrationTextBlock {
    struct Text {
        const wchar_t* text;
        int32_t x, y, size;
        StyleCode style;
        Alignment alignment;
        uint32_t reserved;
    };
    struct Line {
        int32_t x1, y1, x2, y2;
        uint64_t reserved;
    };
    struct Square {
        const wchar_t* label;
        uint32_t contrast;  // 1 to 9.
        int32_t labelX, labelY, labelSize;
        StyleCode labelStyle;
        PackageBox box;
        uint32_t reserved;
    };
    struct Setting {
        Text label, value;
    };

    Text product, printerName, title;
    PackageBox titleBar;
    uint32_t titleBarKind;
    uint32_t reserved1;
    Text date, version, explanation[2], settingsHeading;
    Line lineAboveHeading;
    Setting color, pattern, shading;
    Line lineBelowHeading;
    Square squares[9];
    PackageBox selectionFrame;
    uint64_t reserved2;
    Text selectionLabel;
    Line closingLine;
    const char* face;
    uint8_t one;
    uint8_t reserved3[7];
};
static_assert(sizeof(CalibrationTextBlock) == 1048 && offsetof(CalibrationTextBlock, date) == 120 &&
              offsetof(CalibrationTextBlock, color) == 304 &&
              offsetof(CalibrationTextBlock, squares) == 520 &&
              offsetof(CalibrationTextBlock, selectionLabel) == 976);

struct PatternForm {
    // Besides these, 1 to 20 are the twenty patterns.
    static constexpr uint32_t kNoPattern = 0;
    static constexpr uint32_t kCustomTile = 23;

    uint32_t patternCode;
    wchar_t lines[3][64];
    wchar_t footer[64];  // Empty for none.
    Alignment footerAlignment;
    uint8_t calibration;
    char face[35];
    uint32_t textSize;  // Points.
    uint32_t angle;     // Degrees.
    StyleCode style;
    uint32_t outlineOff;
    uint32_t shading;   // 0 to 2.
    uint32_t contrast;  // 1 to 9.
    uint32_t printerShading;
    uint8_t firstOutput;  // The library may change it.
    const CalibrationTextBlock* calibrationTexts;
    uint8_t* footerOutput;
    uint32_t footerOutputSize;  // From the library.
    uint8_t hasImage;
    const uint8_t* imageBits;  // 1 bit a pixel, bottom row first.
    uint32_t imageSize;
    uint32_t imageWidth;
    uint32_t imageHeight;
    uint32_t imagePaddedWidth;
    uint32_t imagePaddedHeight;
};

struct TrackingForm {
    uint32_t dotSize;  // 2 or 4.
    uint8_t verify;
    uint32_t threshold;
    uint32_t embeddedCount;  // From the library.
    uint16_t payloadLength;
    uint8_t payload[3200];
};

struct SecurityPackageRecord {
    static constexpr uint32_t kCannotEmbedInThisMode = 2;

    uint32_t version;
    OutputLanguage language;
    PackageMode mode;
    uint32_t resolution;
    uint32_t printerClass;
    PackageBox pageBox;
    Ink ink;
    uint8_t maskOutput;          // 1: a raster, top row first, 0 is ink. 0: bytes for the page stream.
    const uint8_t* contentBits;  // Where the page has content, for tracking: 1 bit a pixel, 1 is white.
    uint32_t contentSize;
    uint32_t contentPaddedWidth;
    uint32_t contentPaddedHeight;
    uint32_t contentWidth;
    uint32_t contentHeight;
    uint32_t physicalWidth;  // Pixels.
    uint32_t physicalHeight;
    uint32_t result;  // From the library; 0 is success.
    uint8_t* output;
    uint32_t outputSize;  // From the library, as are the width and height.
    uint32_t reserved1[2];
    uint32_t outputWidth;
    uint32_t outputHeight;
    uint32_t reserved2;
    // `mode` says which is in use; the other one's fields must not be touched.
    union {
        TrackingForm tracking;
        PatternForm pattern;
    };
};
static_assert(sizeof(SecurityPackageRecord) == 3344 && offsetof(SecurityPackageRecord, contentBits) == 48 &&
              offsetof(SecurityPackageRecord, output) == 88 &&
              offsetof(SecurityPackageRecord, pattern) == 120 &&
              offsetof(SecurityPackageRecord, tracking.payload) == 138 &&
              offsetof(SecurityPackageRecord, pattern.calibration) == 640 &&
              offsetof(SecurityPackageRecord, pattern.calibrationTexts) == 712 &&
              offsetof(SecurityPackageRecord, pattern.imagePaddedHeight) == 760);

// The PCL XL fonts that a pattern library leaves in the printer, and the module removes.
inline constexpr char kTextFont[] = "PCLXLTEXTFONT";
inline constexpr char kPatternFont[] = "PCLXLPATTERNFONT";
inline constexpr char kFooterFont[] = "PCLXLFOOTFONT";

inline constexpr char kCreatePackageDataExport[] = "CreateSecurityPackageData";
using CreatePackageDataFunction = void(SecurityPackageRecord*);
