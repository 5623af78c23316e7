// The driver's records that several parts of the module read. Where the meaning of a field is the
// host's secret, it is named for what the module does with it.
#pragma once

#include "host/driver_objects.h"
#include "host/record_view.h"

// The language of the printer.
enum class Pdl : uint8_t {
    PclXl = 0,
    Pcl5 = 1,
    Pcl5Alternate = 2,
    Qpdl = 3,
    Unmarked = 7,  // The page shows every job as having no mark.
    WithChoiceRule = 11,
    PclXlAlternate = 13
};

// The settings of the printer as a whole.
class UIRecord : public RecordView {
public:
    using RecordView::RecordView;
    static UIRecord Of(CApiDriverObject& driver) { return UIRecord(driver.GetUIRecord()); }

    HostFlag MediaFollowsSource() const { return Bit(8, 8); }
    HostFlag AsksForMonochrome() const { return Bit(8, 10); }
    HostFlag ColorLock() const { return Bit(16, 7); }
    HostFlag ChecksQualityMode() const { return Bit(16, 16); }
    HostFlag SettingsLocked() const { return Bit(16, 18); }
    HostFlag SettingsHeld() const { return Bit(16, 19); }
    HostFlag KeepsLockButton() const { return Bit(16, 20); }
    // The host renders whole pages: every mark is overprinted, and a tracking mark can be verified.
    HostFlag RendersPageImage() const { return Bit(48, 0); }
    HostField<Pdl> Language() const { return Value<Pdl>(193); }
    // The language in force is the fixed one while this byte is set; the string tables take it only
    // when the byte is exactly 1.
    HostFlag UsesFixedLanguage() const { return ByteFlag(252); }
    HostField<uint8_t> FixedLanguageSwitch() const { return Value<uint8_t>(252); }
    HostField<LANGID> FixedLanguage() const { return Value<LANGID>(256); }
    std::span<char> StoredPassword() const { return Text<char>(1324, 32); }
    std::span<char> TypedPassword() const { return Text<char>(1356, 32); }

    // Clears the lock's own flags, and the host's that go with them.
    void ClearLock() const {
        Bits(16, 14, 7).Set(0);
        Bit(16, 23).Set(false);
        Bit(1920, 1).Set(false);
    }
};

// What the printer model can do. The capability record has the same fields.
class DeviceEntry : public RecordView {
public:
    using RecordView::RecordView;
    static DeviceEntry Of(CApiDriverObject& driver) {
        return DeviceEntry(driver.GetDeviceTableEntry(DeviceTable::Device, 0));
    }
    static DeviceEntry CapabilitiesOf(CApiDriverObject& driver) {
        return DeviceEntry(driver.GetCapabilities());
    }

    // The units, per inch, of a paper entry's printable size.
    HostField<uint16_t> MasterUnitsX() const { return Value<uint16_t>(48); }
    HostField<uint16_t> MasterUnitsY() const { return Value<uint16_t>(50); }
    HostField<uint16_t> PclXlClass() const { return Value<uint16_t>(178); }
    HostFlag PrintsColor() const { return Bit(190, 0); }
    HostFlag TakesCustomSizes() const { return Bit(190, 2); }
    HostFlag UsesSecondHelpFamily() const { return Bit(190, 27); }
    HostBits<unsigned> DeviceClass() const { return Bits(194, 5, 4); }
    HostFlag TakesLargePaper() const { return Bit(194, 19); }
    HostFlag ForcesOutline() const { return Bit(194, 20); }
    HostBits<unsigned> ColorLevel() const { return Bits(194, 26, 4); }
    HostFlag HonoursMonochromeRequest() const { return Bit(198, 22); }
    HostBits<unsigned> Family() const { return Bits(202, 7, 8); }
    HostBits<unsigned> BitsPerPixel() const { return Bits(202, 24, 8); }
    HostFlag PrintsAsLineArt() const { return Bit(210, 21); }
    HostFlag ForcesOverprint() const { return Bit(214, 2); }
    HostField<uint16_t> ModelNumber() const { return Value<uint16_t>(250); }
    // As shown, 1 to 9; anything else means that the device has no preference.
    HostField<uint16_t> DefaultContrast() const { return Value<uint16_t>(268); }

    // The colour levels whose devices have profiles, two of which need colour matching.
    bool HasColorProfiles() const { return ColorLevel() >= 4 && ColorLevel() <= 6; }
    // The colour levels that print two bits a pixel where nothing asks for four.
    bool PrintsTwoBitColor() const { return ColorLevel() == 4 || ColorLevel() == 6; }
    // The colour level that keeps four bits a pixel when the colour lock makes a job monochrome.
    bool KeepsFourBitMonochrome() const { return ColorLevel() == 5; }
    // The devices that may keep the special quality mode.
    bool TakesSpecialQualityMode() const {
        return DeviceClass() == 2 && (ModelNumber() == 39 || ModelNumber() >= 42);
    }
};

enum class ColorMode : unsigned { Monochrome = 2, Automatic = 3, Unmarked = 5 };

// What takes the place of a paper that the job cannot use. Other values name none.
enum class FallbackPaper : uint16_t { ByLanguage = 0, Envelope = 1 };

// The host's settings of one job: the private part of its DEVMODE, laid out like its block 1.
class PrivateDevMode : public RecordView {
public:
    static constexpr uint16_t kBlockId = 1;

    using RecordView::RecordView;
    static PrivateDevMode Of(CApiDriverObject& driver) { return PrivateDevMode(driver.GetPrivateDevMode()); }
    static PrivateDevMode BlockOf(CApiDriverObject& driver) {
        return PrivateDevMode(driver.FindPluginData(kBlockId, 0));
    }

    HostFlag ShiftKeepsSize() const { return Bit(16, 17); }
    HostFlag HasCover() const { return Bit(116, 0); }
    HostFlag UsesCoverCode() const { return Bit(122, 0); }
    HostBits<unsigned> CoverCode() const { return Bits(122, 1, 15); }
    HostFlag PrintsOnFrontCover() const { return Bit(124, 2); }
    // Positions in the paper table; the custom sizes follow its last entry.
    HostField<uint16_t> DocumentPaper() const { return Value<uint16_t>(372); }
    HostField<uint16_t> OutputPaper() const { return Value<uint16_t>(376); }
    HostField<uint16_t> ZoomPercent() const { return Value<uint16_t>(386); }
    HostField<FallbackPaper> Fallback() const { return Value<FallbackPaper>(400); }
    HostBits<ColorMode> Color() const { return Bits<ColorMode>(408, 0, 3); }
    // Who matches colours: nobody, or one of three methods, the last of which needs colour printing.
    HostFlag ColorMatchingOff() const { return Bit(412, 0); }
    HostBits<unsigned> ColorMatchingMethods() const { return Bits(412, 1, 3); }
    HostFlag MatchesInColorOnly() const { return Bit(412, 3); }
    HostFlag ColorMatchingOption() const { return Bit(420, 0); }
    HostFlag ColorOption() const { return Bit(428, 3); }
    HostFlag FourBitsPerPixel() const { return Bit(428, 4); }
    HostFlag AutomaticIsMonochrome() const { return Bit(428, 6); }
    HostFlag SecondColorOption() const { return Bit(428, 11); }
    HostFlag SecondFourBitsPerPixel() const { return Bit(428, 12); }
    HostField<uint16_t> PagesPerSheet() const { return Value<uint16_t>(500); }
    HostFlag FramesPages() const { return Bit(504, 0); }
    HostField<uint16_t> PageOrder() const { return Value<uint16_t>(508); }
    HostFlag Fine() const { return Bit(528, 0); }
    HostField<uint16_t> ColorProfile() const { return Value<uint16_t>(678); }
    static constexpr uint16_t kLineArtProfile = 11;
    // The two profiles that need colour matching.
    bool UsesMatchedProfile() const { return ColorProfile() == 21 || ColorProfile() == 100; }
    // Of the page on its sheet, in inches.
    HostField<double> ShiftX() const { return Value<double>(824); }
    HostField<double> ShiftY() const { return Value<double>(832); }
    HostFlag LiftsColorLock() const { return ByteFlag(1000); }
    HostFlag RefusesLargePaper() const { return Bit(1816, 2); }
    HostFlag PageLocked() const { return Bit(1816, 5); }
    HostFlag CustomPapersPerUser() const { return ByteFlag(4634); }
};

inline constexpr int kTenthsPerInch = 254;

// Lengths are in 0.1 mm, except the printable size.
class PaperEntry : public RecordView {
public:
    using RecordView::RecordView;
    static PaperEntry At(CApiDriverObject& driver, int index) {
        return PaperEntry(driver.GetDeviceTableEntry(DeviceTable::Paper, index));
    }
    static PaperEntry CurrentOf(CApiDriverObject& driver) { return PaperEntry(driver.GetPaperRecord()); }

    // Ids of the host's strings.
    HostField<uint16_t> NameId() const { return Value<uint16_t>(12); }
    HostField<uint16_t> SizeTextId() const { return Value<uint16_t>(14); }
    // A DMPAPER_ value.
    HostField<uint16_t> Code() const { return Value<uint16_t>(16); }
    HostField<uint16_t> Width() const { return Value<uint16_t>(24); }
    HostField<uint16_t> Height() const { return Value<uint16_t>(26); }
    HostField<uint16_t> LeftMargin() const { return Value<uint16_t>(28); }
    HostField<uint16_t> TopMargin() const { return Value<uint16_t>(30); }
    // In the device's master units.
    HostField<uint16_t> PrintableWidth() const { return Value<uint16_t>(32); }
    HostField<uint16_t> PrintableHeight() const { return Value<uint16_t>(34); }
};

// Which papers a paper source takes.
class MediaEntry : public RecordView {
public:
    using RecordView::RecordView;
    static MediaEntry At(CApiDriverObject& driver, int index) {
        return MediaEntry(driver.GetDeviceTableEntry(DeviceTable::Media, index));
    }

    HostField<uint16_t> Code() const { return Value<uint16_t>(14); }
    // One bit for each position in the paper table.
    HostField<uint64_t> PaperMask() const { return Value<uint64_t>(16); }
    HostBits<bool> OffersCustomSizes() const { return Bits<bool>(40, 0, 16); }
};

// The resolution of the job, in dots per inch.
class ResolutionRecord : public RecordView {
public:
    using RecordView::RecordView;
    static ResolutionRecord Of(CApiDriverObject& driver) { return ResolutionRecord(driver.GetResolution()); }

    HostField<uint16_t> X() const { return Value<uint16_t>(14); }
    HostField<uint16_t> Y() const { return Value<uint16_t>(16); }
};
