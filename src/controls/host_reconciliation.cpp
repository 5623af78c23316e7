/*
 * Holds the job's resolution and image settings at fixed values while a mark is on or the page is
 * locked, and otherwise gives back those of a kept DEVMODE. ReconcileWithHost builds a QualityHold
 * over the driver's present records, then calls either Hold, or Release with the records found in
 * the kept DEVMODE. GetDevmodeW obtains that DEVMODE once and widens it first when the host is an
 * ANSI one. The same resolution is stored under several names, so the private dots per inch are
 * set first and the other names derived from them.
 */
#include "controls/host_reconciliation.h"

#include <cstring>

#include "base/code_page.h"
#include "formats/text.h"
#include "host/quality_records.h"
#include "ui/color_offer.h"
#include "ui/text_mode.h"

namespace {

constexpr uint32_t kHeldDpi = 600;
constexpr uint32_t kHeldAdjustmentMode = 2;
constexpr unsigned kPlainQualityMode = 1;
constexpr unsigned kSpecialQualityMode = 10;

struct Resolution {
    ResolutionCode code;
    uint32_t dpi;
    bool fine;
};
// The position counts as well as the content: ExpandResolutionCode uses a code as the index, so 1
// means 600 dpi with Fine() set and 3 means 300 dpi. NameResolution searches the same rows by dpi
// and fineness.
constexpr Resolution kResolutions[] = {{ResolutionCode::Dpi1200, 1200, false},
                                       {ResolutionCode::Fine600, 600, true},
                                       {ResolutionCode::Dpi600, 600, false},
                                       {ResolutionCode::Dpi300, 300, false}};

// The entry of the printer's language, or else the first.
ResolutionEntry FindResolutionEntry(CApiDriverObject& driver) {
    Pdl language = UIRecord::Of(driver).Language();
    if (language == Pdl::PclXlAlternate) language = Pdl::PclXl;
    const int count = driver.GetDeviceTableCount(DeviceTable::Resolution);
    for (int i = 0; i < count; ++i) {
        const ResolutionEntry entry = ResolutionEntry::At(driver, i);
        if (entry.Exists() && entry.Language() == static_cast<uint16_t>(language)) return entry;
    }
    return ResolutionEntry::At(driver, 0);
}

// The custom choice is withheld only when all four conditions hold. Without a UI record it is
// therefore offered.
bool OffersCustomChoice(UIRecord ui, QualityCapabilities device, ResolutionEntry choices) {
    const bool ruled = device.FollowsChoiceRuleInAnyLanguage() || ui.Language() == Pdl::WithChoiceRule;
    return !(ui.Exists() && ruled && device.HasChoiceRule() && choices.MayWithholdCustomChoice());
}

// The host's quality and image settings of the job as they are now, which a mark holds at fixed values.
// Without a public DEVMODE the private settings are held and given back all the same.
class QualityHold {
public:
    explicit QualityHold(CApiDriverObject& driver)
        : m_devMode(PublicQuality::Of(driver)),
          m_job(QualitySettings::Of(driver)),
          m_imageBlock(ImageBlock::Of(driver)),
          m_device(QualityCapabilities::Of(driver)),
          m_choices(FindResolutionEntry(driver)),
          m_offersCustomChoice(OffersCustomChoice(UIRecord::Of(driver), m_device, m_choices)),
          m_modeRefused(IsQualityModeRefused(driver)) {}

    void Hold() const {
        m_imageBlock.Enhancement().Set(0);
        HoldResolution();
        HoldChoice();
        HoldImageSettings();
        // The mode changes only where IsQualityModeRefused found the special mode on a device that
        // does not take it. That was read at construction, before anything here was written.
        if (m_device.HasQualityModes() && m_job.UsesQualityMode() && m_modeRefused) {
            m_job.QualityMode().Set(kPlainQualityMode);
            m_job.UsesQualityMode().Set(false);
        }
    }

    // A resolution that the user has chosen since the hold stays.
    void Release(QualitySettings saved, ImageBlock savedImageBlock) const {
        // The names are derived from Dpi() and Fine(), so they come after RestoreChoice. When the
        // user has changed the resolution, both steps are skipped, but the image settings below
        // are still given back.
        if (HasHeldResolution()) {
            RestoreChoice(saved);
            NameResolution();
        }
        if (savedImageBlock.Exists()) m_imageBlock.Enhancement().Set(savedImageBlock.Enhancement());
        RestoreImageSettings(saved);
    }

private:
    void HoldResolution() const {
        m_job.Smoothing().Set(false);
        m_job.QualityLevel().Set(0);
        m_job.Dpi().Set(kHeldDpi);
        m_job.Fine().Set(false);
        NameResolution();
        // On a device that names its print quality, NameResolution may just have stored a DMRES
        // value in the public DEVMODE, which the number 600 would overwrite.
        if (!m_device.NamesPrintQuality()) SetPublicDpi(kHeldDpi);
    }

    void HoldChoice() const {
        if (m_offersCustomChoice) {
            m_job.Choice().Set(kCustomChoice);
            m_job.CustomDpi().Set(kHeldDpi);
            m_job.CustomFine().Set(0);
            m_job.CustomSmoothing().Set(0);
            m_job.CustomQualityLevel().Set(0);
            return;
        }
        // A choice that already means 600 dpi is kept, and otherwise the first such choice is
        // taken. If the entry has none, the choice stays as it was.
        if (Is600Dpi(m_job.Choice())) return;
        for (int32_t choice = 0; choice < kResolutionChoices; ++choice) {
            if (Is600Dpi(choice)) return m_job.Choice().Set(choice);
        }
    }

    bool Is600Dpi(int32_t choice) const {
        return choice >= 0 && choice < kResolutionChoices &&
               m_choices.CodeOf(choice) == ResolutionCode::Dpi600;
    }

    void HoldImageSettings() const {
        for (const ImageSetting& setting : kImageSettings) m_job.Image(setting).Set(setting.heldValue);
        m_job.ImageAdjustments().Set({});
        m_job.AdjustmentMode().Set(kHeldAdjustmentMode);
        SwitchColorMatchingOff(m_job);
        m_devMode.ColorMatchingMethod().Set(DMICMMETHOD_NONE);

        if (!m_device.HasColorProfiles()) return;
        if (m_device.PrintsAsLineArt()) {
            m_job.ColorProfile().Set(PrivateDevMode::kLineArtProfile);
        } else {
            DropMatchedProfile(m_job);
        }
    }

    // Without a public DEVMODE to show the held resolution, the one in force may be the user's, and stays.
    bool HasHeldResolution() const {
        const bool isCustom = m_job.Choice() == kCustomChoice;
        const bool heldChoice = m_offersCustomChoice ? isCustom && m_job.CustomDpi() == kHeldDpi : !isCustom;
        // A device that names its quality is judged by the resolution item. On others, 600 in
        // either public field is enough, so a change to just one of them does not count as a new
        // choice by the user.
        const bool heldQuality =
            m_device.NamesPrintQuality()
                ? m_job.ResolutionItem() == m_device.ResolutionItem(ResolutionCode::Dpi600)
                : m_devMode.PrintQuality() == kHeldDpi || m_devMode.YResolution() == kHeldDpi;
        return m_job.Dpi() == kHeldDpi && !m_job.Fine() && !m_job.Smoothing() && m_job.QualityLevel() == 0 &&
               heldChoice && heldQuality;
    }

    // Works in two stages: the choice is settled first, from the saved job or else the entry's
    // default, and the resolution is then worked out from it. The custom fields are given back
    // whichever choice is in force, since Hold may have overwritten them.
    void RestoreChoice(QualitySettings saved) const {
        if (saved.Choice() != kNoChoice) {
            m_job.Choice().Set(saved.Choice());
        } else if (m_choices.Exists()) {
            m_job.Choice().Set(m_choices.DefaultChoice());
        }

        const int32_t choice = m_job.Choice();
        if (choice == kCustomChoice) {
            RestoreCustomResolution(saved);
        } else if (choice >= 0 && choice < kCustomChoice && m_choices.Exists()) {
            // This puts a code, not dots per inch, into Dpi() for a moment. ExpandResolutionCode
            // must follow: a code of 1, for example, becomes 600 with Fine() set.
            m_job.Dpi().Set(static_cast<uint32_t>(m_choices.CodeOf(choice).Get()));
        }
        ExpandResolutionCode(saved);

        m_job.CustomDpi().Set(saved.CustomDpi());
        m_job.CustomFine().Set(saved.CustomFine());
        m_job.CustomSmoothing().Set(saved.CustomSmoothing());
        m_job.CustomQualityLevel().Set(saved.CustomQualityLevel());
    }

    void RestoreCustomResolution(QualitySettings saved) const {
        m_job.Dpi().Set(saved.CustomDpi());
        m_job.Fine().Set(saved.CustomFine() & 1);
        m_job.Smoothing().Set(saved.CustomSmoothing() & 1);
        m_job.QualityLevel().Set(saved.CustomQualityLevel());
        SetPublicDpi(saved.CustomDpi());
    }

    // Where a code stands in place of the dots per inch.
    void ExpandResolutionCode(QualitySettings saved) const {
        // Real dots per inch, such as 600, are far above the four codes 0 to 3 and are left alone.
        // The test also keeps the index inside the table.
        if (m_job.Dpi() >= std::size(kResolutions)) return;
        const Resolution& resolution = kResolutions[m_job.Dpi()];
        m_job.Dpi().Set(resolution.dpi);
        m_job.Fine().Set(resolution.fine);
        m_job.Smoothing().Set(saved.Smoothing());
        m_job.QualityLevel().Set(saved.QualityLevel());
        if (resolution.code != ResolutionCode::Dpi300) SetPublicDpi(resolution.dpi);
    }

    void RestoreImageSettings(QualitySettings saved) const {
        for (const ImageSetting& setting : kImageSettings) m_job.Image(setting).Set(saved.Image(setting));
        m_job.ImageAdjustments().Set(saved.ImageAdjustments());
        m_job.ColorMatchingOff().Set(saved.ColorMatchingOff());
        m_job.ColorMatchingMethods().Set(saved.ColorMatchingMethods());
        m_job.ColorMatchingOption().Set(saved.ColorMatchingOption());
        m_job.ColorProfile().Set(saved.ColorProfile());
    }

    // Brings the host's other names for the resolution into line with the dots per inch.
    void NameResolution() const {
        for (const Resolution& resolution : kResolutions) {
            // Both values must match, since two rows share 600 dpi and differ only in fineness. A
            // resolution that is in no row leaves the present names in place.
            if (m_job.Dpi() != resolution.dpi || m_job.Fine() != resolution.fine) continue;
            m_job.ResolutionItem().Set(m_device.ResolutionItem(resolution.code));
            m_job.Resolution().Set(resolution.code);
        }
        if (!m_device.NamesPrintQuality()) return;
        // The DMRES constants are negative, which distinguishes them in the public field from a
        // number of dots per inch. The first quality whose item matches the job's is stored.
        for (const int quality : {DMRES_DRAFT, DMRES_HIGH, DMRES_MEDIUM, DMRES_LOW}) {
            if (m_job.ResolutionItem() != m_device.QualityItem(quality)) continue;
            m_devMode.PrintQuality().Set(static_cast<int16_t>(quality));
            return;
        }
    }

    void SetPublicDpi(uint32_t dpi) const {
        m_devMode.PrintQuality().Set(static_cast<int16_t>(dpi));
        m_devMode.YResolution().Set(static_cast<int16_t>(dpi));
    }

    PublicQuality m_devMode;
    QualitySettings m_job;
    ImageBlock m_imageBlock;
    QualityCapabilities m_device;
    ResolutionEntry m_choices;
    // Computed from m_device and m_choices in the constructor, so it must stay declared after
    // both: members are initialised in the order of declaration.
    bool m_offersCustomChoice;
    bool m_modeRefused;
};

void WidenName(std::span<wchar_t> wide, std::span<const BYTE> ansi, UINT codePage) {
    const std::span field(reinterpret_cast<const char*>(ansi.data()), ansi.size());
    SetFieldText(wide, Widen(FieldText(field), codePage, "ApiCtrlSetSecurityPkg"));
}

// Builds a DEVMODEW followed by the driver's private data. The two structures differ in the width
// of the device and form names, so the fields between and after the names are copied as blocks and
// the names converted one by one.
Bytes WidenDevMode(const DEVMODEA& source, UINT codePage) {
    DEVMODEA ansi{};  // An older DEVMODE lacks the last fields.
    // The copy is limited both ways: a shorter source leaves the remaining fields zero, and a
    // longer one cannot run past the local structure.
    std::memcpy(&ansi, &source, std::min<size_t>(source.dmSize, sizeof ansi));

    DEVMODEW wide{};
    std::memcpy(&wide.dmSpecVersion, &ansi.dmSpecVersion,
                offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion));
    std::memcpy(&wide.dmLogPixels, &ansi.dmLogPixels, sizeof ansi - offsetof(DEVMODEA, dmLogPixels));
    WidenName(wide.dmDeviceName, ansi.dmDeviceName, codePage);
    WidenName(wide.dmFormName, ansi.dmFormName, codePage);
    wide.dmSpecVersion = DM_SPECVERSION;
    // The private data is found at dmSize from the start, so this must give the wide structure's
    // size, not the one copied from the source.
    wide.dmSize = sizeof wide;

    Bytes bytes(sizeof wide + wide.dmDriverExtra);
    std::memcpy(bytes.data(), &wide, sizeof wide);
    // The source's private data begins at its own dmSize, which may differ from sizeof(DEVMODEA).
    std::memcpy(bytes.data() + sizeof wide, reinterpret_cast<const uint8_t*>(&source) + source.dmSize,
                wide.dmDriverExtra);
    return bytes;
}

}  // namespace

bool IsPageLocked(CApiDriverObject& driver) {
    const UIRecord ui = UIRecord::Of(driver);
    return ui.SettingsLocked() || ui.SettingsHeld() || PrivateDevMode::Of(driver).PageLocked();
}

bool IsQualityModeRefused(CApiDriverObject& driver) {
    const DeviceEntry device = DeviceEntry::CapabilitiesOf(driver);
    return QualitySettings::Of(driver).QualityMode() == kSpecialQualityMode &&
           !device.TakesSpecialQualityMode();
}

void HostReconciliation::ReconcileWithHost(CApiDriverObject& driver, CApiSystemObject* system, bool markIsOn,
                                           UINT codePage) {
    const QualityHold hold(driver);
    // The hold is applied again at each call while the mark is on or the page is locked. No kept
    // DEVMODE is needed for that, so none is fetched on this path.
    if (markIsOn || IsPageLocked(driver)) return hold.Hold();

    DEVMODEW* const kept = GetDevmodeW(driver, system, codePage);
    if (!kept) return;
    // The private blocks are looked up inside the kept DEVMODE, while `hold` writes to the
    // driver's present ones. If the job's block is not found there, nothing is given back.
    const QualitySettings saved(driver.FindPluginDataIn(kept, PrivateDevMode::kBlockId, 0));
    if (!saved.Exists()) return;
    hold.Release(saved, ImageBlock(driver.FindPluginDataIn(kept, ImageBlock::kBlockId, 0)));
}

// The first DEVMODE obtained serves all later calls, whatever code page they pass. A null answer
// is not remembered, so the next call asks again. For an ANSI host the result points into
// m_wideCopy, which must stay unchanged as long as m_kept is used.
DEVMODEW* HostReconciliation::GetDevmodeW(CApiDriverObject& driver, CApiSystemObject* system, UINT codePage) {
    if (m_kept) return m_kept;
    if (!IsAnsiHost(system)) {
        m_kept = driver.GetDevModeW();
    } else if (const DEVMODEA* const ansi = driver.GetDevModeA()) {
        m_wideCopy = WidenDevMode(*ansi, codePage);
        m_kept = reinterpret_cast<DEVMODEW*>(m_wideCopy.data());
    }
    return m_kept;
}
