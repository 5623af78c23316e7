#include "ui/color_offer.h"

#include "support/printer_test.h"

namespace {

// A job with every colour setting on, at a colour printer under the lock.
class ColorLock : public PrinterTest {
protected:
    ColorLock() {
        driver.UI().ColorLock().Set(true);
        driver.Device().ColorLevel().Set(4);
        job.Color().Set(ColorMode::Automatic);
        job.ColorMatchingMethods().Set(7);
        job.ColorProfile().Set(21);
        for (const HostFlag& flag : {job.ColorMatchingOption(), job.ColorOption(), job.SecondColorOption(),
                                     job.FourBitsPerPixel(), job.SecondFourBitsPerPixel()}) {
            flag.Set(true);
        }
    }

    Bytes Stored() {
        const auto bytes = driver.devMode.AsStored();
        return {bytes.begin(), bytes.end()};
    }

    const PrivateDevMode job = driver.Settings();
};

TEST_F(ColorLock, MakesTheJobMonochrome) {
    EXPECT_FALSE(OfferColor(driver, job));
    EXPECT_EQ(job.Color(), ColorMode::Monochrome);
    EXPECT_TRUE(job.ColorMatchingOff());
    EXPECT_EQ(job.ColorMatchingMethods(), 0u);
    EXPECT_EQ(job.ColorProfile(), 0);
    EXPECT_FALSE(job.ColorMatchingOption() || job.ColorOption() || job.SecondColorOption() ||
                 job.FourBitsPerPixel() || job.SecondFourBitsPerPixel());
}

TEST_F(ColorLock, KeepsWhatWorksInMonochrome) {
    driver.Device().ColorLevel().Set(5);
    job.MatchesInColorOnly().Set(false);
    ApplyColorLock(driver, job);
    EXPECT_EQ(job.ColorMatchingMethods(), 3u);
    EXPECT_EQ(job.ColorProfile(), 21);
    EXPECT_TRUE(job.FourBitsPerPixel() && job.SecondFourBitsPerPixel());
}

TEST_F(ColorLock, WritesNothingWhenLiftedOrWithoutColour) {
    job.LiftsColorLock().Set(true);
    const Bytes before = Stored();
    EXPECT_TRUE(OfferColor(driver, job));

    job.LiftsColorLock().Set(false);
    driver.Device().PrintsColor().Set(false);
    EXPECT_FALSE(OfferColor(driver, job));
    job.LiftsColorLock().Set(true);
    EXPECT_EQ(Stored(), before);
}

}  // namespace
