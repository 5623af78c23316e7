// The host's resolution and image settings, which the page holds at fixed values while a mark is chosen.
#pragma once

#include <array>
#include <cstddef>

#include "host/records.h"

enum class ResolutionCode : uint16_t { Dpi1200 = 0, Fine600 = 1, Dpi600 = 2, Dpi300 = 3 };

// The user picks one of four choices. The printer language decides what the first three stand for.
inline constexpr int32_t kResolutionChoices = 4;
inline constexpr int32_t kCustomChoice = 3;
inline constexpr int32_t kNoChoice = -1;

// The resolution choices of one printer language.
class ResolutionEntry : public RecordView {
public:
    using RecordView::RecordView;
    static ResolutionEntry At(CApiDriverObject& driver, int index) {
        return ResolutionEntry(driver.GetDeviceTableEntry(DeviceTable::Resolution, index));
    }

    // A Pdl.
    HostField<uint16_t> Language() const { return Value<uint16_t>(12); }
    HostField<uint16_t> ChoiceRule() const { return Value<uint16_t>(14); }
    bool MayWithholdCustomChoice() const { return ChoiceRule() == 1; }
    HostField<uint16_t> DefaultChoice() const { return Value<uint16_t>(36); }
    HostField<ResolutionCode> CodeOf(int32_t choice) const { return Value<ResolutionCode>(38 + 2 * choice); }
};

class QualityCapabilities : public DeviceEntry {
public:
    using DeviceEntry::DeviceEntry;
    static QualityCapabilities Of(CApiDriverObject& driver) {
        return QualityCapabilities(driver.GetCapabilities());
    }

    // The host's ids of its list items: for DMRES_HIGH to DMRES_DRAFT, and for the resolutions.
    HostField<int16_t> QualityItem(int quality) const {
        return Value<int16_t>(32 + 2 * (quality - DMRES_HIGH));
    }
    HostField<uint16_t> ResolutionItem(ResolutionCode code) const {
        return Value<uint16_t>(40 + 2 * static_cast<size_t>(code));
    }
    HostFlag HasQualityModes() const { return Bit(190, 9); }
    HostFlag FollowsChoiceRuleInAnyLanguage() const { return Bit(194, 31); }
    // dmPrintQuality holds a DMRES_ value, not dots per inch.
    HostFlag NamesPrintQuality() const { return Bit(198, 21); }
    HostFlag HasChoiceRule() const { return Bit(202, 15); }
};

// A run of bits among the image settings, and what it is while a mark is chosen.
struct ImageSetting {
    uint16_t offset;
    uint8_t firstBit;
    uint8_t bitCount;
    uint32_t heldValue;
};

inline constexpr ImageSetting kImageSettings[] = {
    {416, 0, 3, 1},    {424, 0, 4, 1},    {486, 0, 16, 0},   {488, 0, 16, 0},
    {552, 0, 2, 3},    {552, 2, 3, 0},    {560, 0, 32, 0},   {612, 0, 32, 0},
    {616, 4, 4, 3},    {620, 0, 32, 640}, {624, 0, 32, 330}, {628, 0, 32, 300},
    {632, 0, 32, 600}, {636, 0, 32, 150}, {640, 0, 32, 60},  {644, 0, 32, 22}};

class QualitySettings : public PrivateDevMode {
public:
    using Adjustments = std::array<float, 12>;

    using PrivateDevMode::PrivateDevMode;
    static QualitySettings Of(CApiDriverObject& driver) {
        return QualitySettings(driver.GetPrivateDevMode());
    }

    // The resolution in force, with PrivateDevMode::Fine.
    HostFlag Smoothing() const { return Bit(16, 4); }
    HostBits<unsigned> QualityLevel() const { return Bits(16, 20, 4); }
    HostField<uint16_t> ResolutionItem() const { return Value<uint16_t>(406); }
    HostField<ResolutionCode> Resolution() const { return Value<ResolutionCode>(524); }
    HostField<uint32_t> Dpi() const { return Value<uint32_t>(532); }
    HostField<int32_t> Choice() const { return Value<int32_t>(540); }

    // What the custom choice stands for. The host uses the low bit of two bytes, and four of the third.
    HostField<uint32_t> CustomDpi() const { return Value<uint32_t>(536); }
    HostField<uint8_t> CustomFine() const { return Value<uint8_t>(548); }
    HostField<uint8_t> CustomSmoothing() const { return Value<uint8_t>(549); }
    HostField<uint8_t> CustomQualityLevel() const { return Value<uint8_t>(550); }

    HostBits<unsigned> QualityMode() const { return Bits(240, 0, 20); }
    HostFlag UsesQualityMode() const { return Bit(240, 20); }
    HostField<uint32_t> AdjustmentMode() const { return Value<uint32_t>(556); }
    HostField<Adjustments> ImageAdjustments() const { return Value<Adjustments>(564); }
    HostBits<uint32_t> Image(const ImageSetting& setting) const {
        return Bits<uint32_t>(setting.offset, setting.firstBit, setting.bitCount);
    }
};

// What the job's public DEVMODE says of the resolution. A host may give no DEVMODE: nothing is read or
// written then.
class PublicQuality : public RecordView {
public:
    using RecordView::RecordView;
    static PublicQuality Of(CApiDriverObject& driver) { return PublicQuality(driver.GetDevMode()); }

    // Dots per inch, or a DMRES_ value where the device names its qualities.
    HostField<int16_t> PrintQuality() const { return Value<int16_t>(offsetof(DEVMODEW, dmPrintQuality)); }
    HostField<int16_t> YResolution() const { return Value<int16_t>(offsetof(DEVMODEW, dmYResolution)); }
    HostField<DWORD> ColorMatchingMethod() const { return Value<DWORD>(offsetof(DEVMODEW, dmICMMethod)); }
};

// Another of the host's blocks in the DEVMODE.
class ImageBlock : public RecordView {
public:
    static constexpr uint16_t kBlockId = 20000;

    using RecordView::RecordView;
    static ImageBlock Of(CApiDriverObject& driver) { return ImageBlock(driver.FindPluginData(kBlockId, 0)); }

    HostField<uint32_t> Enhancement() const { return Value<uint32_t>(20); }
};
