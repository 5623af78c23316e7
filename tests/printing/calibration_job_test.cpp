/*
 * Prints the watermark calibration page through CSecurityPkg and checks both the bytes that reach
 * a fake spooler and the request that reaches a fake pattern library. The library answers with
 * `<page>`, so a test can tell the library's part from what the driver wraps around it. Tests
 * change the driver, the watermark record or a redirected Windows call first and then print. What
 * they need of the sample's texts they copy in the afterAnswer hook, while the library's call
 * runs. ExpectNothingPrints holds the rule for failures: a false result, no job left and the
 * printer closed.
 */
#include "support/printer_test.h"

#include <winspool.h>

#include "base/code_page.h"
#include "driver/spooler.h"
#include "formats/text.h"
#include "host/job_control_records.h"
#include "module/colors.h"
#include "printing/recording_library.h"
#include "printing/security_pkg.h"
#include "printing/user_values.h"

using namespace std::literals;
using testing::HasSubstr;

namespace {

class CalibrationJob : public PrinterTest {
protected:
    // In a driver directory whose name starts with `folderName`.
    explicit CalibrationJob(std::wstring_view folderName = L"driver") : PrinterTest(folderName) {
        UseLanguage(kEnglishUnitedStates);
        library.stream = {'<', 'p', 'a', 'g', 'e', '>'};
    }
    // Runs after each test, so a path that leaves the printer open fails even where the test
    // itself does not look.
    ~CalibrationJob() override { EXPECT_FALSE(spooler.IsPrinterOpen()); }

    // A new CSecurityPkg for each call, so nothing held in that object passes from one print to
    // the next. The contrast counts from zero: the default 4 is the fifth level.
    bool Print(uint32_t contrast = 4, Shading shading = Shading::Normal) {
        return CSecurityPkg().PrintCalibrationPage(driver, watermark, contrast, shading);
    }
    // Earlier jobs are dropped first, so index 0 is the job just printed. If there is none, at()
    // throws instead of reading past the end.
    std::string Stream() {
        spooler.jobs.clear();
        EXPECT_TRUE(Print());
        return spooler.jobs.at(0).bytes;
    }
    // Does not empty the spooler itself: after a successful print the test must clear `jobs`, or
    // the size check counts the older job.
    void ExpectNothingPrints() {
        EXPECT_FALSE(Print());
        EXPECT_EQ(spooler.jobs.size(), 0);
        EXPECT_FALSE(spooler.IsPrinterOpen());
    }

    // The last request, as one print can ask the library more than once. The reference points into
    // `calls`, so copy the record if another print follows.
    const SecurityPackageRecord& Request() const { return library.calls.back().record; }

    RecordingLibrary library{folder, GetModuleHandleW(nullptr)};
    standin::Spooler spooler{Modules()};
    SecurityWatermarkRecord watermark{.color = {kCyan.value},
                                      .pattern = Pattern::Leaf,
                                      .overprint = true,
                                      .type = WatermarkType::Text,
                                      .lineTexts = {L"Copy"},
                                      .face = "Arial",
                                      .size = 48};
};

// Alike for each page description but for the language at the end. The blanks before some line
// ends count, as whole streams are compared.
std::string JobControlLines(const char* language) {
    return "\x1B%-12345X@PJL JOB NAME=\"SecurityWatermarkCalibration\"\r\n"
           "@PJL SET TIMEOUT=300 \r\n"
           "@PJL SET RESOLUTION=600\r\n"
           "@PJL SET BITSPERPIXEL=1 \r\n"
           "@PJL SET QSECURITYWATERMARK=ON \r\n"
           "@PJL ENTER LANGUAGE="s +
           language + " \r\n";
}

constexpr char kEndOfJob[] =
    "\x1B%-12345X@PJL EOJ NAME=\"SecurityWatermarkCalibration\"\r\n"
    "@PJL RDYMSG DISPLAY=\"\"\r\n"
    "\x1B%-12345X";

TEST_F(CalibrationJob, ThePclXlStreams) {
    // The s suffix takes the joined literals at their full length; without it the string would end
    // at the first zero byte.
    const std::string session =
        "!R!SIR0;EXIT;) HP-PCL XL;2;1;Comment Security watermark calibration sample\r\n"
        "\xC0\x00\xF8\x86\xD1\x58\x02\x58\x02\xF8\x89\xC0\x03\xF8\x8F\x41"
        "\xC0\x00\xF8\x88\xC0\x01\xF8\x82\x48"
        "\xC0\x00\xF8\x28\xC0\x01\xF8\x26\xC0\x6A\xF8\x25"
        "\xC8\xC1\x04\x00\x41\x75\x74\x6F\xF8\x27\xC0\x00\xF8\x34\x43"
        "\x74\xD3\x64\x00\x64\x00\xF8\x2A\x75"s;
    // 76 bytes of text and 61 of binary make 137, so a lost zero byte shows here, before the long
    // comparison.
    ASSERT_EQ(session.size(), 137);
    const std::string start = "!R!SEM6;EXIT;" + JobControlLines("PCLXL") + session;
    const std::string end = "\xC0\x01\xF8\x54\x7F<page>\xC1\x01\x00\xF8\x31\x44\x49\x42"s + kEndOfJob;

    EXPECT_EQ(Stream(), start +
                            "\xC0\x02\xF8\x03\x6A\xC8\xC1\x03\x00\x00\x00\x00\xF8\x0B\x63"
                            "\xC8\xC1\x03\x00\x00\x00\x00\xF8\x0B\x79"s +
                            end);
    // Only the bytes between `start` and `end` may change with this setting.
    driver.Device().PrintsColor().Set(false);
    EXPECT_EQ(Stream(), start + "\xC0\x01\xF8\x03\x6A\xC0\x00\xF8\x09\x63\xC0\x00\xF8\x09\x79"s + end);
}

TEST_F(CalibrationJob, ThePclStream) {
    // Both settings must give the same bytes, with the page directly between the job control
    // lines.
    for (const Pdl pdl : {Pdl::Pcl5, Pdl::Pcl5Alternate}) {
        driver.UI().Language().Set(pdl);
        EXPECT_EQ(Stream(), JobControlLines("PCL") + "<page>" + kEndOfJob);
    }
}

// The job's paper is A4; the page asks for the paper that the sample is laid out for.
TEST_F(CalibrationJob, ThePostScriptStream) {
    // The job control lines then name QPDL, while the library is asked for PostScript.
    driver.UI().Language().Set(Pdl::Qpdl);
    // Sizes in points, 72 to the inch: Letter's 8.5 by 11 inches make 612 by 792, and A4 comes to
    // 595 by 842.
    for (const auto& [language, pageSize] :
         {std::pair(kEnglishUnitedStates, "612 792"), std::pair(LANGID{0x0809}, "595 842")}) {
        driver.language = language;
        EXPECT_EQ(Stream(), "!R!SEM9;EXIT;\n" + JobControlLines("QPDL") +
                                "%!PS_Adobe_3.0\n"
                                "<< /Policies <</PageSize 7>> /PageSize [" +
                                pageSize +
                                "] /ImagingBBox null>> setpagedevice\n"
                                "<page>showpage\n%%EOF\n\x04" +
                                kEndOfJob);
        EXPECT_EQ(Request().language, OutputLanguage::PostScript);
    }
}

TEST_F(CalibrationJob, ThePrinterIsOpenedAsThatWindowsWantsIt) {
    ASSERT_TRUE(Print());
    // The redirect lasts as long as this variable, so the print above sees the real Windows and
    // the one below Windows 95.
    const auto windows95 = FAKE(GetVersionExA, [](OSVERSIONINFOA* version) {
        version->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
        return TRUE;
    });
    ASSERT_TRUE(Print());
    const char* const name = "SecurityWatermarkCalibration";
    EXPECT_THAT(
        spooler.jobs,
        testing::ElementsAre(testing::FieldsAre(driver.name, PRINTER_ACCESS_USE, name, "raw", testing::_),
                             testing::FieldsAre(driver.name, PRINTER_ALL_ACCESS, name, "RAW", testing::_)));
}

TEST_F(CalibrationJob, TheLibraryIsAskedForTheChosenSettings) {
    PackageBox frame{};
    PackageBox lastSquare{};
    // Each print overwrites both boxes, so they must be compared before the next one.
    library.afterAnswer = [&](const auto& asked) {
        frame = asked.pattern.calibrationTexts->selectionFrame;
        lastSquare = asked.pattern.calibrationTexts->squares[kContrastLevels - 1].box;
    };
    ASSERT_TRUE(Print(2, Shading::Dark));
    const SecurityPackageRecord request = Request();
    EXPECT_EQ(request.language, OutputLanguage::PclXl);
    EXPECT_EQ(request.ink, Ink::Cyan);
    EXPECT_FALSE(request.maskOutput);
    // Letter at 600 dpi: 8.5 x 600 = 5100 and 11 x 600 = 6600.
    EXPECT_EQ(std::pair(request.physicalWidth, request.physicalHeight), std::pair(5100u, 6600u));
    EXPECT_THAT(request.pageBox, testing::FieldsAre(1, 590, 1, 770));
    EXPECT_TRUE(request.pattern.calibration);
    EXPECT_STREQ(request.pattern.lines[0], L"Copy");
    // The library counts contrast from 1, so the 2 passed above arrives as 3. The shading keeps
    // its value.
    EXPECT_EQ(request.pattern.contrast, 3);
    EXPECT_EQ(request.pattern.shading, 2);
    EXPECT_THAT(frame, testing::FieldsAre(426, 552, 643, 517));

    // Values that the dialog never gives reach the library as they are; only the sample's texts keep to
    // the squares that they frame.
    driver.language = 0x0809;
    // Contrast 12 still arrives as 13, but the frame stops at the last square. The width 4960 is
    // A4's 210 mm at 600 dpi.
    ASSERT_TRUE(Print(12, Shading{3}));
    EXPECT_EQ(Request().physicalWidth, 4960);
    EXPECT_EQ(Request().pattern.contrast, 13);
    EXPECT_EQ(Request().pattern.shading, 3);
    EXPECT_EQ(std::tie(frame.left, frame.right, frame.top, frame.bottom),
              std::tie(lastSquare.left, lastSquare.right, lastSquare.top, lastSquare.bottom));
}

// The texts are in the fixed language only when the UI record's switch says exactly 1, else in the user's
// language in Windows, which need not be the host's. The face goes with the texts.
TEST_F(CalibrationJob, TheSamplesFaceHasTheGlyphsOfItsTexts) {
    constexpr LANGID kJapanese = 0x0411;
    const auto japaneseFonts =
        FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            // Returning 1 without calling `found` means that no font matched, so only the Japanese
            // character set has one, whatever the test machine has installed.
            return wanted->lfCharSet == SHIFTJIS_CHARSET ? found(wanted, nullptr, 0, data) : 1;
        });
    std::wstring title;
    std::string face;
    library.afterAnswer = [&](const SecurityPackageRecord& asked) {
        title = asked.pattern.calibrationTexts->title.text;
        face = asked.pattern.calibrationTexts->face;
    };
    // The languages are the switch, the fixed language, the host's and the user's. In the third
    // row only the host is Japanese, so the texts must not be.
    const struct {
        Languages languages;
        bool japanese;
    } cases[] = {
        {{2, kEnglishUnitedStates, kEnglishUnitedStates, kJapanese}, true},
        {{0, 0, kEnglishUnitedStates, kJapanese}, true},
        {{0, 0, kJapanese, kEnglishUnitedStates}, false},
        {{1, kJapanese, kEnglishUnitedStates, kEnglishUnitedStates}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        UseLanguages(c.languages);
        ASSERT_TRUE(Print());
        // all_of is true for an empty string, so an empty title would pass as Japanese.
        ASSERT_FALSE(title.empty());
        // Kana and kanji lie above U+3000, Latin letters and blanks below it.
        EXPECT_EQ(std::ranges::all_of(title, [](wchar_t letter) { return letter > 0x3000; }), c.japanese)
            << Narrow(title, CP_UTF8);
        EXPECT_EQ(face, c.japanese ? "Ms UI Gothic" : "Arial");
    }
}

TEST_F(CalibrationJob, NeitherTheImageNorTheCustomTileIsLoaded) {
    folder.Write(L"XRSWCUBG.BGP", AsBytes("no bitmap"));
    watermark.pattern = Pattern::Custom;
    watermark.type = WatermarkType::Image;
    SetFieldText(watermark.imagePath, L"C:\\missing.bmp");
    ASSERT_TRUE(Print());
    // The first and the last request of one print carry different pattern codes, so both ends of
    // `calls` are checked.
    EXPECT_EQ(library.calls.at(0).record.pattern.patternCode, 14);
    const PatternForm& form = Request().pattern;
    EXPECT_EQ(form.patternCode, 23);
    // The request still says that the mark has an image, but brings no bits for it.
    EXPECT_TRUE(form.hasImage);
    EXPECT_EQ(form.imageBits, nullptr);
}

TEST_F(CalibrationJob, DamagedDeviceTablesGiveAPageOfNoSize) {
    // The changes add up through the test. Print's result is left open, as only the request counts
    // here.
    driver.Device().MasterUnitsX().Set(0);
    driver.Device().MasterUnitsY().Set(0);
    Print();
    EXPECT_THAT(Request().pageBox, testing::FieldsAre(1, 1, 1, 1));

    // The search ends at the first special paper, here before Letter.
    PaperEntry::At(driver, 0).Code().Set(541);
    Print();
    EXPECT_EQ(Request().physicalWidth, 0);

    // A paper without a size still gets its texts; with no paper table, as below, there are none.
    EXPECT_NE(Request().pattern.calibrationTexts, nullptr);

    driver.tables[DeviceTable::Paper].clear();
    Print();
    EXPECT_EQ(Request().physicalWidth, 0);
    EXPECT_EQ(Request().pattern.calibrationTexts, nullptr);
}

TEST_F(CalibrationJob, AnyFailedOrShortWriteAbortsTheDocument) {
    int writesLeft = 0;
    bool reportsSuccess = false;
    const auto disk = FAKE(WritePrinter, [&](HANDLE, void*, DWORD size, DWORD* written) {
        // The call that finds 0 goes wrong: with writesLeft at 2, the third write. The counter
        // then turns negative, so later writes succeed and each run has a single fault.
        const bool isFull = writesLeft-- == 0;
        *written = isFull && reportsSuccess ? size - 1 : size;
        return !isFull || reportsSuccess;
    });
    // From -1 the counter never meets 0, so this print succeeds and counts its writes: after ten
    // it stands at -11, and -1 - (-11) = 10.
    writesLeft = -1;
    ASSERT_TRUE(Print());
    spooler.jobs.clear();
    const int writes = -1 - writesLeft;
    ASSERT_GT(writes, 3);
    // Each write goes wrong in two ways: i / 2 picks the write and i % 2 the way. With i = 5 the
    // third write reports success but one byte too few.
    for (int i = 0; i < 2 * writes; ++i) {
        SCOPED_TRACE(i);
        writesLeft = i / 2;
        reportsSuccess = i % 2;
        ExpectNothingPrints();
    }
}

TEST_F(CalibrationJob, AnyOtherFailedCallPrintsNothing) {
    const auto fail = [](auto...) { return FALSE; };
    // The redirect comes as a temporary that lives to the end of the calling statement, so just
    // the named function fails during this print.
    const auto expectNothingPrintsWith = [&](const char* name, const standin::ImportRedirect&) {
        SCOPED_TRACE(name);
        ExpectNothingPrints();
    };
    expectNothingPrintsWith("open", FAKE(OpenPrinterW, fail));
    expectNothingPrintsWith("version", FAKE(GetVersionExA, fail));
    expectNothingPrintsWith("start document", FAKE(StartDocPrinterA, fail));
    expectNothingPrintsWith("start page", FAKE(StartPagePrinter, fail));
    expectNothingPrintsWith("end page", FAKE(EndPagePrinter, fail));
    expectNothingPrintsWith("end document", FAKE(EndDocPrinter, fail));
}

TEST_F(CalibrationJob, ALackOfMemoryAbortsTheDocument) {
    // Print must turn the exception into a false result and still close the printer.
    library.afterAnswer = [](SecurityPackageRecord&) { throw std::bad_alloc(); };
    ExpectNothingPrints();
}

TEST_F(CalibrationJob, WithoutAPageNothingPrints) {
    library.stream.clear();
    ExpectNothingPrints();

    // Either library can supply the page, so both must go before the message appears.
    folder.Remove(L"XRPLSW02.dll");
    folder.Remove(L"XRPLSW01.dll");
    messages.Expect(L"XRSPXXXX.dll");
    ExpectNothingPrints();
    EXPECT_EQ(messages.shown.at(0).caption, L"Cannot load XRPLSW01.dll");
    EXPECT_EQ(messages.shown.at(0).flags, MB_ICONHAND);

    driver.hasInstaller = false;
    ExpectNothingPrints();
}

// A login that the user typed for one job is used up by the job that sends it, so a sample that fails for
// want of a page leaves it for the next job.
TEST_F(CalibrationJob, AOneShotLoginWaitsForASampleThatPrints) {
    const wchar_t* const base = L"SOFTWARE\\Voltaro Pell";
    const std::wstring key = base + (L'\\' + driver.name);
    // Clears what an interrupted earlier run may have left under this key.
    RegDeleteTreeW(HKEY_CURRENT_USER, base);
    const JobControlUI ui(driver);
    ui.Login().Set(true);
    ui.OneShotLogin().Set(true);
    SetFieldText(ui.ShortLoginId(), "short");
    for (const auto& [name, value] : {std::pair(kUserLoginSwitch, "1"), std::pair(kLoginIdValue, "ann"),
                                      std::pair(kLoginPasswordValue, "plain")}) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), Widen(name, kByteMapping).c_str(), REG_BINARY, value,
                        strlen(value));
    }

    library.stream.clear();
    ExpectNothingPrints();
    library.stream = {'<', 'p', 'a', 'g', 'e', '>'};
    EXPECT_THAT(Stream(), HasSubstr("@PJL SET QLOGINID=\"ann\"\r\n@PJL SET QLOGINPWD=\"plain\"\r\n"));
    // The print above used up the typed login, so the same settings now send the short id.
    EXPECT_THAT(Stream(), HasSubstr("@PJL SET QLOGINID=\"short\"\r\n"));
    RegDeleteTreeW(HKEY_CURRENT_USER, base);
}

TEST_F(CalibrationJob, TheManagerCodeLibraryGivesACodeOrCancels) {
    const JobControlDevice device(driver);
    device.KeepsAccounts().Set(true);
    device.TakesManagerCode().Set(true);
    JobControlUI(driver).JobAccounting().Set(true);
    driver.user.Set("TypedManagerCode", AsBytes("4711"));
    EXPECT_THAT(Stream(), HasSubstr("@PJL SET QJOBMANAGERCODE=\"4711\"\r\n"));

    spooler.jobs.clear();
    // The sv suffix keeps the zero as data, so the typed code is a single zero byte, which cancels
    // the job.
    driver.user.Set("TypedManagerCode", AsBytes("\0"sv));
    ExpectNothingPrints();

    // An old installer cannot name the library, except on NT 4, which has one of its own.
    driver.installer.version = 0;
    // The cancelling code is still stored, so success shows that the library was not asked.
    EXPECT_TRUE(Print());
    std::filesystem::rename(folder.Directory() + L"XRUU60_X64.dll", folder.Directory() + L"XRNC60_X64.dll");
    const auto nt4 = FAKE(GetVersionExA, [](OSVERSIONINFOA* version) {
        *version = {.dwMajorVersion = 4, .dwPlatformId = VER_PLATFORM_WIN32_NT};
        return TRUE;
    });
    // The same code cancels again, so under NT 4 the library was found by its other file name.
    EXPECT_FALSE(Print());
}

// A driver directory whose name the system's code page cannot spell, as a Polish one on a Western system.
class CalibrationJobInAPolishFolder : public CalibrationJob {
protected:
    CalibrationJobInAPolishFolder() : CalibrationJob(L"Łódź") {}
};

TEST_F(CalibrationJobInAPolishFolder, TakesItsLibrariesFromThatFolder) {
    const JobControlDevice device(driver);
    device.KeepsAccounts().Set(true);
    device.TakesManagerCode().Set(true);
    JobControlUI(driver).JobAccounting().Set(true);
    driver.user.Set("TypedManagerCode", AsBytes("4711"));
    std::wstring version;
    library.afterAnswer = [&](const SecurityPackageRecord& asked) {
        version = asked.pattern.calibrationTexts->version.text;
    };
    // One print covers three libraries: the manager code's and the pattern's show in the stream,
    // the installer in the version text.
    const std::string stream = Stream();
    EXPECT_THAT(stream, HasSubstr("@PJL SET QJOBMANAGERCODE=\"4711\"\r\n"));
    EXPECT_THAT(stream, HasSubstr("<page>"));
    EXPECT_EQ(version, L"Plug-in version: 2.0.4.0");
}

}  // namespace
