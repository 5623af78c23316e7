#include "controls/host_reconciliation.h"

#include <cstring>

#include "driver/property_sheet.h"
#include "host/quality_records.h"
#include "resource.h"
#include "support/printer_test.h"
#include "support/user.h"

namespace {

using enum ResolutionCode;

// An ANSI host whose DEVMODE is the bytes it is given, ending where the memory that it may read ends.
class GuardedAnsiHost : public standin::Driver {
public:
    // Places the bytes so that they end exactly where a no-access page begins. Reading even one
    // byte past them then faults, instead of quietly returning whatever lies there.
    GuardedAnsiHost(const standin::Driver& like, ByteView given) : Driver(like.name, like.directory) {
        BecomeAnsi();
        constexpr size_t kPage = 4096;
        // One page takes the remainder of the division and one is the no-access page. 200 bytes
        // need 0 + 2 pages, and the copy starts at offset 4096 - 200 = 3896.
        const size_t pages = given.size() / kPage + 2;
        m_memory = static_cast<uint8_t*>(
            VirtualAlloc(nullptr, pages * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        uint8_t* const unreadable = m_memory + (pages - 1) * kPage;
        DWORD was = 0;
        VirtualProtect(unreadable, kPage, PAGE_NOACCESS, &was);
        // The copy returns the end of what it wrote, so taking the size off again gives the start
        // of the DEVMODE.
        m_devMode = reinterpret_cast<DEVMODEA*>(std::ranges::copy(given, unreadable - given.size()).out -
                                                given.size());
    }
    // The destructor frees m_memory, so a copied host would free it twice.
    GuardedAnsiHost(const GuardedAnsiHost&) = delete;
    GuardedAnsiHost& operator=(const GuardedAnsiHost&) = delete;
    // MEM_RELEASE requires a size of 0 and frees the whole reservation, the no-access page
    // included.
    ~GuardedAnsiHost() { VirtualFree(m_memory, 0, MEM_RELEASE); }

    DEVMODEA* GetDevModeA() override { return m_devMode; }

private:
    uint8_t* m_memory = nullptr;
    DEVMODEA* m_devMode = nullptr;
};

class Reconciliation : public PrinterTest {
protected:
    void Hold() { reconciliation.ReconcileWithHost(driver, &driver.system, true, 1252); }
    void Release() { reconciliation.ReconcileWithHost(driver, &driver.system, false, 1252); }
    // Takes the snapshot that Release restores from. Call it after setting the user's values and
    // before Hold, or the held values become the saved ones.
    void OpenSheet() { driver.openedDevMode = driver.devMode; }

    // Reads by raw offset, so a check does not depend on the accessors that wrote the value. The
    // memcpy avoids any demand on the alignment of the offset.
    uint32_t PrivateU32(size_t offset) {
        uint32_t value;
        std::memcpy(&value, static_cast<const uint8_t*>(driver.GetPrivateDevMode()) + offset, sizeof value);
        return value;
    }

    Bytes Stored() const { return {driver.devMode.AsStored().begin(), driver.devMode.AsStored().end()}; }

    // As the host's own page sets it.
    void UseResolution(int32_t choice, ResolutionCode code, uint16_t dpi) {
        job.Choice().Set(choice);
        job.Resolution().Set(code);
        job.ResolutionItem().Set(standin::ResolutionItemOf(code));
        job.Dpi().Set(dpi);
        // Fine600 and Dpi600 are both 600 dpi, so the dpi alone cannot tell them apart.
        job.Fine().Set(code == Fine600);
        devMode.dmPrintQuality = devMode.dmYResolution = static_cast<short>(dpi);
    }

    void AdjustImages() {
        // Flipping bit 1 always gives a value other than the held one, for example 3 becomes 1 and
        // 0 becomes 2, so Hold has to change each setting.
        for (const ImageSetting& setting : kImageSettings) job.Image(setting).Set(setting.heldValue ^ 2);
        job.ImageAdjustments().Set({0.5F, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11});
        job.ColorMatchingMethods().Set(5);
        job.ColorMatchingOption().Set(true);
        job.ColorProfile().Set(21);
        ImageBlock::Of(driver).Enhancement().Set(7);
    }

    // Puts the device under a choice rule for which Hold must pick one of the listed choices
    // instead of kCustomChoice.
    void WithholdCustomChoice() {
        device.FollowsChoiceRuleInAnyLanguage().Set(true);
        device.HasChoiceRule().Set(true);
        ResolutionEntry::At(driver, 0).ChoiceRule().Set(1);
    }

    HostReconciliation reconciliation;
    DEVMODEW& devMode = driver.devMode.Public();
    const QualitySettings job = QualitySettings::Of(driver);
    const QualityCapabilities device = QualityCapabilities::Of(driver);
};

TEST_F(Reconciliation, HoldsPlain600DpiAndNeutralImages) {
    UseResolution(0, Dpi1200, 1200);
    // UseResolution has just cleared this for Dpi1200. It is set again so that Hold has something
    // to clear.
    job.Fine().Set(true);
    job.Smoothing().Set(true);
    job.QualityLevel().Set(9);
    AdjustImages();
    Hold();

    EXPECT_EQ(job.Dpi(), 600U);
    EXPECT_EQ(job.Resolution(), Dpi600);
    EXPECT_EQ(job.ResolutionItem(), standin::ResolutionItemOf(Dpi600));
    EXPECT_EQ(job.Choice(), kCustomChoice);
    EXPECT_EQ(job.CustomDpi(), 600U);
    EXPECT_FALSE(job.Fine() || job.Smoothing() || job.QualityLevel());
    EXPECT_EQ(devMode.dmPrintQuality, 600);
    EXPECT_EQ(devMode.dmYResolution, 600);
    EXPECT_EQ(devMode.dmICMMethod, DWORD{DMICMMETHOD_NONE});
    EXPECT_TRUE(job.ColorMatchingOff());
    EXPECT_EQ(ImageBlock::Of(driver).Enhancement(), 0U);
    EXPECT_THAT(job.ImageAdjustments().Get(), testing::Each(0.0F));
    // The bits that the host's own page reads, at the places where it keeps them.
    const struct {
        size_t offset;
        uint32_t mask;
        uint32_t held;
    } held[] = {{416, 0x7, 1},     {424, 0xF, 1},   {486, 0xFFFF, 0}, {488, 0xFFFF, 0},
                {552, 0x1F, 3},    {556, ~0U, 2},   {560, ~0U, 0},    {612, ~0U, 0},
                {616, 0xF0, 0x30}, {620, ~0U, 640}, {624, ~0U, 330},  {628, ~0U, 300},
                {632, ~0U, 600},   {636, ~0U, 150}, {640, ~0U, 60},   {644, ~0U, 22}};
    for (const auto& field : held) {
        // The held values are compared in place, without shifting: at 616, the mask 0xF0 and the
        // value 0x30 mean that bits 4 to 7 hold 3.
        EXPECT_EQ(PrivateU32(field.offset) & field.mask, field.held) << "+" << field.offset;
    }
}

TEST_F(Reconciliation, ReleaseGivesBackWhatTheSheetOpenedWith) {
    const struct {
        int32_t choice;
        ResolutionCode code;
        uint16_t dpi;
        uint16_t customDpi;
    } cases[] = {{0, Dpi1200, 1200, 300}, {1, Fine600, 600, 0}, {2, Dpi600, 600, 0}, {3, Dpi300, 300, 300}};
    device.ColorLevel().Set(4);
    // Holding once before the snapshots puts those settings in their held state already, so the
    // byte-for-byte comparison below does not trip over them.
    Hold();  // For the few settings that are never given back.
    // The wide pass comes first because BecomeAnsi is not undone within the test.
    for (const bool ansi : {false, true}) {
        if (ansi) driver.BecomeAnsi();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "choice " << c.choice << ", ANSI " << ansi);
            // A fresh object, so that nothing remembered from the previous case can help or
            // disturb this one.
            reconciliation = {};
            UseResolution(c.choice, c.code, c.dpi);
            job.CustomDpi().Set(c.customDpi);
            job.Smoothing().Set(true);
            job.CustomSmoothing().Set(1);
            job.QualityLevel().Set(6);
            job.CustomQualityLevel().Set(6);
            AdjustImages();
            OpenSheet();
            const Bytes opened = Stored();

            Hold();
            // Without this check, a Hold that did nothing would let the comparison after Release
            // pass.
            EXPECT_NE(Stored(), opened);
            Release();
            EXPECT_EQ(Stored(), opened);
        }
    }
}

TEST_F(Reconciliation, ReleaseKeepsAResolutionChosenSinceTheHold) {
    AdjustImages();
    OpenSheet();
    Hold();
    // The resolution is no longer the held 600 dpi when Release runs, so it counts as the user's
    // and stays. The image settings were not touched since the hold and still go back, Enhancement
    // to 7.
    UseResolution(0, Dpi1200, 1200);
    Release();
    EXPECT_EQ(job.Dpi(), 1200U);
    EXPECT_EQ(job.Choice(), 0);
    EXPECT_EQ(ImageBlock::Of(driver).Enhancement(), 7U);
}

TEST_F(Reconciliation, NoSavedChoiceMeansTheDefaultOfThePrintersLanguage) {
    // Adds a table entry for Qpdl whose default choice, 1, stands for 1200 dpi. OpenSheet is not
    // called here, so Release has to find a default: 1200 for Qpdl, and 600 for the two other
    // languages.
    const ResolutionEntry qpdl(driver.tables[DeviceTable::Resolution].emplace_back(48).data());
    qpdl.Language().Set(static_cast<uint16_t>(Pdl::Qpdl));
    qpdl.DefaultChoice().Set(1);
    qpdl.CodeOf(1).Set(Dpi1200);
    for (const auto& [language, dpi] :
         {std::pair(Pdl::Qpdl, 1200U), {Pdl::PclXlAlternate, 600U}, {Pdl::Pcl5, 600U}}) {
        driver.UI().Language().Set(language);
        Hold();
        Release();
        EXPECT_EQ(job.Dpi(), dpi);
    }

    // With the table empty there is no default to look up, and Release leaves the held custom
    // choice in place.
    driver.tables[DeviceTable::Resolution].clear();
    job.Choice().Set(0);
    Hold();
    Release();
    EXPECT_EQ(job.Choice(), kCustomChoice);
}

TEST_F(Reconciliation, WithoutTheCustomChoiceA600DpiChoiceIsHeld) {
    WithholdCustomChoice();
    UseResolution(0, Dpi1200, 1200);
    OpenSheet();
    Hold();
    EXPECT_EQ(job.Choice(), 2);

    // Choice 1 now stands for 600 dpi as well, yet a second Hold must stay on 2. Release still
    // returns to 1200 dpi, because holding twice does not disturb the snapshot.
    ResolutionEntry::At(driver, 0).CodeOf(1).Set(Dpi600);
    Hold();
    EXPECT_EQ(job.Choice(), 2);
    Release();
    EXPECT_EQ(job.Dpi(), 1200U);
}

TEST_F(Reconciliation, ADeviceThatNamesItsQualitiesGetsNames) {
    device.NamesPrintQuality().Set(true);
    UseResolution(1, Fine600, 600);
    // UseResolution wrote 600 here. Starting from 0 shows that Hold leaves this field alone when
    // dmPrintQuality carries a name.
    devMode.dmYResolution = 0;
    OpenSheet();
    Hold();
    EXPECT_EQ(devMode.dmPrintQuality, DMRES_LOW);
    EXPECT_EQ(devMode.dmYResolution, 0);
    Release();
    // The snapshot has the number 600 in this field, so the name must come from the restored
    // Fine600 resolution and not from a plain copy.
    EXPECT_EQ(devMode.dmPrintQuality, DMRES_MEDIUM);

    // Draft and low now share an item, and the held quality is then reported as draft.
    device.QualityItem(DMRES_DRAFT).Set(device.QualityItem(DMRES_LOW));
    Hold();
    EXPECT_EQ(devMode.dmPrintQuality, DMRES_DRAFT);
}

TEST_F(Reconciliation, ALockedPageHoldsWithoutAMark) {
    for (const HostFlag& lock :
         {driver.UI().SettingsLocked(), driver.UI().SettingsHeld(), job.PageLocked()}) {
        // The previous round left 600 dpi behind, so 1200 is set again before the next lock is
        // tried.
        UseResolution(0, Dpi1200, 1200);
        lock.Set(true);
        // Asks for a release, but the lock must turn it into a hold. Clearing the lock afterwards
        // lets each of the three flags be tested alone.
        Release();
        EXPECT_EQ(job.Dpi(), 600U);
        lock.Set(false);
    }
}

TEST_F(Reconciliation, TheColourProfileFollowsTheDevice) {
    // The outcome depends on the device as well as on the old value: 5 becomes 11 at level 4 with
    // line art, but stays 5 at level 6 without it.
    const struct {
        unsigned level;
        bool lineArt;
        uint16_t before, after;
    } cases[] = {
        {3, true, 21, 21}, {4, true, 5, 11}, {5, false, 21, 0}, {6, false, 100, 0}, {6, false, 5, 5}};
    for (const auto& c : cases) {
        device.ColorLevel().Set(c.level);
        device.PrintsAsLineArt().Set(c.lineArt);
        job.ColorProfile().Set(c.before);
        Hold();
        EXPECT_EQ(job.ColorProfile(), c.after) << &c - cases;
    }
}

// Class and model must both fit: in class 2, models 39 and 42 keep mode 10 while 40 and 41 fall
// back to 1, and model 42 in class 1 falls back too.
TEST_F(Reconciliation, OnlySomeModelsKeepTheSpecialQualityMode) {
    device.HasQualityModes().Set(true);
    for (const auto& [deviceClass, model, kept] :
         {std::tuple(2, 39, true), {2, 40, false}, {2, 41, false}, {2, 42, true}, {1, 42, false}}) {
        device.DeviceClass().Set(deviceClass);
        device.ModelNumber().Set(model);
        job.QualityMode().Set(10);
        job.UsesQualityMode().Set(true);
        Hold();
        EXPECT_EQ(job.QualityMode(), kept ? 10U : 1U) << model;
        EXPECT_EQ(job.UsesQualityMode(), kept) << model;
    }
}

TEST_F(Reconciliation, NothingIsReleasedWithoutSavedSettings) {
    // Removes both the private block of the opened DEVMODE and the UI record, so Release has no
    // source to restore from and must leave the held bytes as they are.
    driver.openedDevMode.Delete(PrivateDevMode::kBlockId);
    driver.uiRecord.clear();
    Hold();
    const Bytes held = Stored();
    Release();
    EXPECT_EQ(Stored(), held);
    EXPECT_EQ(job.Choice(), kCustomChoice);
}

// The host may stop giving its public DEVMODE while the sheet is open. The page holds and gives back the
// private settings all the same, and neither reads nor writes the public part that it is not given. Without
// it the held resolution cannot be told from one that the user chose, unless the device names its qualities.
TEST_F(Reconciliation, WithoutThePublicDevModeThePrivateSettingsAreHeldAndGivenBack) {
    struct DevModeGoesAway : standin::Driver {
        using Driver::Driver;
        DEVMODEW* GetDevMode() override { return gone ? nullptr : Driver::GetDevMode(); }
        bool gone = false;
    };
    constexpr uint32_t kUsersImageValue = 7;
    const ImageSetting& setting = kImageSettings[9];
    for (const bool namesQuality : {false, true}) {
        SCOPED_TRACE(testing::Message() << "the device names its qualities: " << namesQuality);
        DevModeGoesAway host(driver.name, driver.directory);
        // Looks the settings up again at each use, so no view is kept across the sheet's Open,
        // Apply and Ok.
        const auto settings = [&host] { return QualitySettings::Of(host); };
        QualityCapabilities::Of(host).NamesPrintQuality().Set(namesQuality);
        settings().Choice().Set(0);
        settings().Resolution().Set(Dpi1200);
        settings().ResolutionItem().Set(standin::ResolutionItemOf(Dpi1200));
        settings().Dpi().Set(1200);
        settings().Image(setting).Set(kUsersImageValue);
        DEVMODEW& given = host.devMode.Public();
        given.dmPrintQuality = given.dmYResolution = 1200;
        given.dmICMMethod = DMICMMETHOD_SYSTEM;
        // Reads host.devMode directly, since GetDevMode returns null once gone is set.
        const auto untouched = [&host] {
            const DEVMODEW& now = host.devMode.Public();
            EXPECT_EQ(now.dmPrintQuality, 1200);
            EXPECT_EQ(now.dmYResolution, 1200);
            EXPECT_EQ(now.dmICMMethod, DWORD{DMICMMETHOD_SYSTEM});
        };

        standin::PropertySheet sheet(host, plugin);
        sheet.Open();
        // Set after Open, so the page still had the public DEVMODE when it started and loses it
        // before the first Apply.
        host.gone = true;
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Copy");
        ASSERT_TRUE(sheet.Apply());
        EXPECT_EQ(settings().Dpi(), 600U);
        EXPECT_EQ(settings().Choice(), kCustomChoice);
        EXPECT_EQ(settings().CustomDpi(), 600U);
        EXPECT_EQ(settings().Image(setting), setting.heldValue);
        EXPECT_TRUE(settings().ColorMatchingOff());
        untouched();

        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"[None]");
        ASSERT_TRUE(sheet.Ok());
        EXPECT_EQ(settings().Image(setting), kUsersImageValue);
        EXPECT_FALSE(settings().ColorMatchingOff());
        EXPECT_EQ(settings().Dpi(), namesQuality ? 1200U : 600U);
        EXPECT_EQ(settings().Choice(), namesQuality ? 0 : kCustomChoice);
        untouched();
    }
}

TEST_F(Reconciliation, AnAnsiDevModeIsKeptAsAWideCopy) {
    driver.BecomeAnsi();
    AdjustImages();
    OpenSheet();
    const DEVMODEW* const kept = reconciliation.GetDevmodeW(driver, &driver.system, 1252);
    ASSERT_TRUE(kept);
    // The copy has to be separate from the DEVMODE that the driver itself returns.
    EXPECT_NE(kept, driver.GetDevModeW());
    EXPECT_THAT(Stored(), testing::ElementsAreArray(reinterpret_cast<const uint8_t*>(kept),
                                                    kept->dmSize + kept->dmDriverExtra));
}

// A DEVMODE of an older version ends before the last fields of today's, which the copy then lacks.
TEST_F(Reconciliation, AnOlderAnsiDevModeIsWidenedAsFarAsItGoes) {
    constexpr size_t kOlderSize = offsetof(DEVMODEA, dmICMMethod);
    const Bytes current = driver.openedDevMode.AsAnsi();
    DEVMODEA fields{};
    std::memcpy(&fields, current.data(), sizeof fields);
    const ByteView privatePart = ByteView(current).subspan(sizeof fields, fields.dmDriverExtra);
    // The fields cut off take 32 bytes. With a private part at least that long, code that wrongly
    // read a full DEVMODEA would stay in readable memory and take private bytes for those fields,
    // which the check for zeros below catches. Without a private part, the same read runs into the
    // no-access page.
    ASSERT_GE(privatePart.size(), sizeof(DEVMODEA) - kOlderSize);
    for (const bool withPrivatePart : {true, false}) {
        SCOPED_TRACE(withPrivatePart);
        Bytes older(current.begin(), current.begin() + kOlderSize);
        if (withPrivatePart) older.insert(older.end(), privatePart.begin(), privatePart.end());
        DEVMODEA& olderFields = *reinterpret_cast<DEVMODEA*>(older.data());
        // The copied header still states today's sizes, so both must be corrected to match the
        // shortened bytes.
        olderFields.dmSize = kOlderSize;
        olderFields.dmDriverExtra = withPrivatePart ? fields.dmDriverExtra : 0;
        GuardedAnsiHost host(driver, older);
        {
            standin::PropertySheet sheet(host, plugin);
            sheet.Open();
            EXPECT_TRUE(sheet.Apply());
        }

        HostReconciliation widening;
        const DEVMODEW* const kept = widening.GetDevmodeW(host, &host.system, 1252);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->dmSize, sizeof(DEVMODEW));
        EXPECT_EQ(kept->dmFields, fields.dmFields);
        EXPECT_EQ(kept->dmDisplayFrequency, fields.dmDisplayFrequency);
        const auto* const keptBytes = reinterpret_cast<const uint8_t*>(kept);
        EXPECT_THAT(ByteView(keptBytes + offsetof(DEVMODEW, dmICMMethod),
                             sizeof(DEVMODEW) - offsetof(DEVMODEW, dmICMMethod)),
                    testing::Each(0));
        // The private part must follow the full-size DEVMODEW, not the point where the older
        // public part ended.
        EXPECT_THAT(ByteView(keptBytes + sizeof(DEVMODEW), kept->dmDriverExtra),
                    testing::ElementsAreArray(withPrivatePart ? privatePart : ByteView()));
    }
}

}  // namespace
