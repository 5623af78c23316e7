#include "printing/job_control.h"

#include "base/code_page.h"
#include "formats/password_cipher.h"
#include "printing/user_values.h"
#include "support/printer_test.h"

using namespace std::literals;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class JobControl : public PrinterTest {
protected:
    static constexpr wchar_t kBaseKey[] = L"SOFTWARE\\Voltaro Pell";

    JobControl() { RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey); }
    ~JobControl() override { RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey); }

    std::string Written(void (CSecPkgPJL::*part)()) {
        std::string stream;
        (CSecPkgPJL(driver, [&](std::string_view piece) { stream += piece; }).*part)();
        return stream;
    }
    std::string Header() { return Written(&CSecPkgPJL::WriteJobHeader); }
    std::string Trailer() { return Written(&CSecPkgPJL::WriteJobTrailer); }

    // What a new header has between the variable's "=" and the end of its line.
    std::string Value(const std::string& variable) {
        const std::string header = Header();
        const std::string start = "@PJL SET " + variable + '=';
        const size_t at = header.find(start);
        if (at == header.npos) return "no line";
        return header.substr(at + start.size(), header.find("\r\n", at) - at - start.size());
    }

    static std::wstring KeyOf(const std::wstring& printer) { return kBaseKey + (L'\\' + printer); }
    void Store(const char* name, std::string_view bytes, const std::wstring& printer = L"") {
        RegSetKeyValueW(HKEY_CURRENT_USER, KeyOf(printer.empty() ? driver.name : printer).c_str(),
                        Widen(name, kByteMapping).c_str(), REG_BINARY, bytes.data(), bytes.size());
    }
    bool IsStored(const char* name, const std::wstring& printer = L"") {
        return RegGetValueW(HKEY_CURRENT_USER, KeyOf(printer.empty() ? driver.name : printer).c_str(),
                            Widen(name, kByteMapping).c_str(), RRF_RT_ANY, nullptr, nullptr,
                            nullptr) == ERROR_SUCCESS;
    }
    static void NotePrinter(const std::wstring& printer) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kBaseKey, L"PrinterName", REG_SZ, printer.c_str(),
                        (printer.size() + 1) * sizeof(wchar_t));
    }
    static bool IsPrinterNoted() {
        return RegGetValueW(HKEY_CURRENT_USER, kBaseKey, L"PrinterName", RRF_RT_ANY, nullptr, nullptr,
                            nullptr) == ERROR_SUCCESS;
    }
    std::string Read(const char* name) {
        const std::optional<Secret> value = ReadUserValue(driver, name);
        return std::string(value ? value->Text() : "nothing");
    }

    void TurnLoginOn() {
        ui.Login().Set(true);
        SetFieldText(ui.ShortLoginId(), "short");
        SetFieldText(ui.ShortLoginPassword(), "short pw");
        SetFieldText(ui.LongLoginId(), "long");
        SetFieldText(ui.LongLoginPassword(), "long pw");
        SetFieldText(ui.AlternativeLoginId(), "other");
    }
    void TurnNoticeOn() {
        device.SendsFinishNotice().Set(true);
        ui.FinishNotice().Set(true);
        SetFieldText(ui.ShortAddress(), L"short@example.com");
        SetFieldText(ui.LongAddress(), L"long@example.com");
    }
    void TurnAccountingOn() {
        device.KeepsAccounts().Set(true);
        device.TakesManagerCode().Set(true);
        ui.JobAccounting().Set(true);
        SetFieldText(ui.ManagerCode(), "1234");
    }

    JobControlUI ui{driver};
    JobControlDevice device{driver};
};

std::string Login(std::string_view id, std::string_view password) {
    return "@PJL SET QLOGINID=\""s.append(id).append("\"\r\n@PJL SET QLOGINPWD=\"").append(password) +
           "\"\r\n";
}

TEST_F(JobControl, EveryLineComesInItsPlace) {
    TurnLoginOn();
    TurnNoticeOn();
    TurnAccountingOn();
    ui.NoticeToRecordAddress().Set(true);
    ui.Language().Set(Pdl::Pcl5);
    device.ColorLevel().Set(4);
    driver.Settings().ColorProfile().Set(21);

    EXPECT_EQ(Header(),
              "\x1B%-12345X@PJL JOB NAME=\"SecurityWatermarkCalibration\"\r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET BITSPERPIXEL=2 \r\n"
              "@PJL SET QLOGINID=\"short\"\r\n"
              "@PJL SET QLOGINPWD=\"short pw\"\r\n"
              "@PJL SET QJOBFINISHNOTICE=\"short@example.com\"\r\n"
              "@PJL SET QJOBMANAGERCODE=\"1234\"\r\n"
              "@PJL SET QCOLORPRODUCT=ICCMATCH \r\n"
              "@PJL SET QSECURITYWATERMARK=ON \r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
}

TEST_F(JobControl, SomeDevicesDoWithoutSomeLines) {
    device.Family().Set(21);
    EXPECT_EQ(Value("TIMEOUT"), "no line");
    device.Family().Set(15);
    EXPECT_EQ(Value("TIMEOUT"), "300 ");
    device.OmitsTimeout().Set(true);
    EXPECT_EQ(Value("TIMEOUT"), "no line");

    EXPECT_THAT(Trailer(), EndsWith("@PJL RDYMSG DISPLAY=\"\"\r\n"));
    device.OmitsReadyMessage().Set(true);
    EXPECT_THAT(Trailer(), EndsWith("@PJL EOJ NAME=\"SecurityWatermarkCalibration\"\r\n"));
}

TEST_F(JobControl, OnlyTheFourKnownResolutionsAreSent) {
    const std::tuple<Pdl, short, const char*> cases[] = {
        {Pdl::PclXl, 1200, "1200"},   {Pdl::Qpdl, 1200, "1200"},
        {Pdl::Pcl5, 1200, "600"},     {Pdl::Pcl5Alternate, 1200, "600"},
        {Pdl::Pcl5, 300, "300"},      {Pdl::PclXl, 150, "150"},
        {Pdl::PclXl, 400, "no line"}, {Pdl::PclXl, DMRES_HIGH, "no line"},
    };
    for (const auto& [pdl, quality, sent] : cases) {
        ui.Language().Set(pdl);
        driver.devMode.Public().dmPrintQuality = quality;
        EXPECT_EQ(Value("RESOLUTION"), sent) << quality;
    }
}

TEST_F(JobControl, DepthAndColourModeFollowTheDeviceAndTheJob) {
    const struct {
        bool color;
        unsigned level, deviceBits;
        bool jobAsksFour, lineArt;
        uint16_t profile;
        const char *bits, *mode;
    } cases[] = {
        {false, 4, 4, true, true, 0, "1 ", "no line"},  {true, 3, 0, false, true, 0, "1 ", "no line"},
        {true, 4, 0, false, false, 0, "2 ", "AUTO1 "},  {true, 5, 0, false, false, 3, "1 ", "AUTO4 "},
        {true, 6, 0, false, false, 5, "2 ", "no line"}, {true, 6, 4, false, true, 5, "4 ", "LART "},
        {true, 4, 0, true, false, 12, "4 ", "GRAPH "},
    };
    for (const auto& printer : cases) {
        SCOPED_TRACE(&printer - cases);
        device.PrintsColor().Set(printer.color);
        device.ColorLevel().Set(printer.level);
        device.BitsPerPixel().Set(printer.deviceBits);
        device.PrintsAsLineArt().Set(printer.lineArt);
        driver.Settings().FourBitsPerPixel().Set(printer.jobAsksFour);
        driver.Settings().ColorProfile().Set(printer.profile);
        EXPECT_EQ(Value("BITSPERPIXEL"), printer.bits);
        EXPECT_EQ(Value("QCOLORPRODUCT"), printer.mode);
    }
}

TEST_F(JobControl, EachJobGetsItsOwnClassAndPaper) {
    const std::tuple<uint16_t, LANGID, const char*, char> cases[] = {
        {11, 0x0409, "1;1;", 0},   {30, 0x0809, "2;1;", 2},   {20, 0x1009, "2;0;", 106},
        {21, 0x0C0C, "2;1;", 106}, {21, 0x040C, "2;1;", 108},
    };
    for (const auto& [classCode, language, digits, paper] : cases) {
        device.PclXlClass().Set(classCode);
        driver.language = language;
        const std::string header = Header();
        const std::string session = header.substr(header.find("!R!SIR0"));
        EXPECT_EQ(session.substr(25, 4), digits) << classCode;
        EXPECT_EQ(session.at(110), paper) << classCode;
    }
}

TEST_F(JobControl, WithoutTheHostsBlockTheLanguageIsPclXl) {
    ui.Language().Set(Pdl::Pcl5);
    driver.devMode.Delete(PrivateDevMode::kBlockId);
    EXPECT_THAT(Header(), EndsWith("@PJL ENTER LANGUAGE=PCLXL \r\n"));
}

TEST_F(JobControl, TheLoginComesFromTheDriversRecords) {
    EXPECT_EQ(Value("QLOGINID"), "no line");
    TurnLoginOn();
    device.Login().Set(LoginFormat::Long);
    EXPECT_THAT(Header(), HasSubstr(Login("long", "long pw")));
    device.UsesAlternativeLoginId().Set(true);
    EXPECT_THAT(Header(), HasSubstr(Login("other", "long pw")));
    driver.shared.Set(kLoginIdValue, AsBytes(R"(do"ma\in)"));
    EXPECT_THAT(Header(), HasSubstr(Login(R"(do\"ma\\in)", "long pw")));

    ui.LoginByUserName().Set(true);
    ui.OneShotUserName().Set(true);
    EXPECT_EQ(Value("USERNAME"), R"("do\"ma\\in")");
    EXPECT_EQ(Value("QLOGINPWD"), "no line");
    ui.OneShotLogin().Set(true);
    EXPECT_EQ(Value("USERNAME"), "no line");
    ui.LoginSuppressed().Set(true);
    EXPECT_EQ(Value("QLOGINID"), "no line");
}

TEST_F(JobControl, ALoginThatIsTooLongGoesOutEmpty) {
    TurnLoginOn();
    driver.shared.Set(kLoginIdValue, AsBytes(std::string(399, 'x')));
    EXPECT_EQ(Value("QLOGINID").size(), 401);
    driver.shared.Set(kLoginIdValue, AsBytes(std::string(400, 'x')));
    EXPECT_EQ(Value("QLOGINID"), "\"\"");

    // Two bytes a character fit only the buffer of the alternative source.
    const auto japanese = FAKE(GetACP, [] { return 932; });
    driver.shared.Set(kLoginIdValue, AsBytes(Narrow(std::wstring(300, L'あ'), 932)));
    EXPECT_EQ(Value("QLOGINID"), "\"\"");
    device.UsesAlternativeLoginId().Set(true);
    EXPECT_EQ(Value("QLOGINID").size(), 602);
}

TEST_F(JobControl, TheOldestHostsSendOnlySingleByteLogins) {
    TurnLoginOn();
    SetFieldText(ui.ShortLoginId(), "Ren\xE9 \xC5");
    SetFieldText(ui.ShortLoginPassword(), "\xE9");
    driver.BecomeAnsi();
    DWORD minor = 0;
    const auto windows = FAKE(GetVersionExA, [&](OSVERSIONINFOA* version) {
        version->dwMinorVersion = minor;
        return TRUE;
    });
    EXPECT_THAT(Header(), HasSubstr(Login("Ren \xC5", "No JobName")));
    minor = 10;
    EXPECT_THAT(Header(), HasSubstr(Login("Ren\xE9 \xC5", "\xE9")));
}

TEST_F(JobControl, AStoredUserLoginIsDecipheredAndKept) {
    TurnLoginOn();
    Bytes stored(65);
    CPasswordCipher().Encipher(stored, "se\"cret");
    NotePrinter(driver.name);
    Store(kLoginIdValue, "ann\0rest"sv);
    Store(kLoginPasswordValue, std::string(stored.begin(), stored.end()));
    Store(kUserLoginSwitch, "");
    EXPECT_THAT(Header(), HasSubstr(Login("short", "short pw")));

    Store(kUserLoginSwitch, "1");
    ui.JobAccounting().Set(true);
    EXPECT_THAT(Header(), HasSubstr(Login("short", "short pw")));
    ui.JobAccounting().Set(false);
    EXPECT_THAT(Header(), HasSubstr(Login("ann", "se\\\"cret")));
    EXPECT_FALSE(IsStored(kUserLoginSwitch));

    Store(kUserLoginSwitch, "1");
    Store(kLoginPasswordValue, std::string(65, '\0'));
    EXPECT_THAT(Header(), HasSubstr(Login("ann", "")));
}

TEST_F(JobControl, AOneShotLoginIsSentAsItStandsAndOnlyOnce) {
    TurnLoginOn();
    ui.OneShotLogin().Set(true);
    NotePrinter(driver.name);
    Store(kUserLoginSwitch, "1");
    Store(kLoginIdValue, "ann");
    Store(kLoginPasswordValue, "plain");
    EXPECT_THAT(Header(), HasSubstr(Login("ann", "plain")));

    Store(kUserLoginSwitch, "1");
    EXPECT_THAT(Header(), HasSubstr(Login("short", "short pw")));
}

TEST_F(JobControl, TheFinishNoticeGoesToTheChosenAddress) {
    TurnNoticeOn();
    EXPECT_EQ(Value("QJOBFINISHNOTICE"), "\"\"");
    ui.NoticeToUserAddress().Set(true);
    ui.NoticeToRecordAddress().Set(true);
    EXPECT_EQ(Value("QJOBFINISHNOTICE"), "\"short@example.com\"");
    Store(kEmailValue, std::string(300, 'u'));
    EXPECT_EQ(Value("QJOBFINISHNOTICE"), '"' + std::string(128, 'u') + '"');

    device.DeviceClass().Set(3);
    device.ModelNumber().Set(54);
    EXPECT_EQ(Value("QJOBFINISHNOTICE").size(), 130);
    device.HasLongModelNumber().Set(true);
    EXPECT_EQ(Value("QJOBFINISHNOTICE").size(), 258);

    ui.NoticeToUserAddress().Set(false);
    NotePrinter(driver.name);
    EXPECT_EQ(Value("QJOBFINISHNOTICE"), "\"long@example.com\"");
    EXPECT_FALSE(IsStored(kEmailValue));
    device.SendsFinishNotice().Set(false);
    EXPECT_EQ(Value("QJOBFINISHNOTICE"), "no line");
}

TEST_F(JobControl, TheAccountingCodeIsTheUsersThePrintersOrTheRecords) {
    TurnAccountingOn();
    for (const HostFlag& needed : {device.KeepsAccounts(), device.TakesManagerCode(), ui.JobAccounting()}) {
        needed.Set(false);
        EXPECT_EQ(Value("QJOBMANAGERCODE"), "no line");
        needed.Set(true);
    }
    driver.shared.Set(kJobAccountValue, AsBytes(std::string(40, '5')));
    NotePrinter(driver.name);
    EXPECT_EQ(Value("QJOBMANAGERCODE"), '"' + std::string(23, '5') + '"');
    EXPECT_TRUE(IsPrinterNoted());

    Store(kJobAccountSwitch, "1");
    EXPECT_EQ(Value("QJOBMANAGERCODE"), "\"1234\"");
    EXPECT_FALSE(IsPrinterNoted());
    Store(kJobAccountValue, std::string(5000, '7'));
    EXPECT_EQ(Value("QJOBMANAGERCODE"), '"' + std::string(171, '7') + '"');

    SetFieldText(ui.ManagerCode(), "");
    EXPECT_EQ(Value("QJOBMANAGERCODE"), "no line");
}

TEST_F(JobControl, NoValueAddsACommand) {
    TurnLoginOn();
    TurnNoticeOn();
    TurnAccountingOn();
    ui.NoticeToRecordAddress().Set(true);
    SetFieldText(ui.ShortLoginId(), "\"\r\n@PJL A\x1B");
    SetFieldText(ui.ShortLoginPassword(), "\"\r\n@PJL B\x1B");
    SetFieldText(ui.ShortAddress(), L"\"\r\n@PJL C\x1B");
    SetFieldText(ui.ManagerCode(), "\"\r\n@PJL D\x1B");
    EXPECT_THAT(Header(),
                HasSubstr(Login("\\\"@PJL A", "\\\"@PJL B") + "@PJL SET QJOBFINISHNOTICE=\"@PJL C\"\r\n"
                                                              "@PJL SET QJOBMANAGERCODE=\"@PJL D\"\r\n"));
}

TEST_F(JobControl, NoValueLeavesItsStringOpen) {
    TurnNoticeOn();
    TurnAccountingOn();
    ui.NoticeToUserAddress().Set(true);
    Store(kEmailValue, R"(desk\)");
    Store(kJobAccountSwitch, "1");
    Store(kJobAccountValue, R"(12\\\)");
    EXPECT_THAT(Header(), HasSubstr(R"(@PJL SET QJOBFINISHNOTICE="desk")"
                                    "\r\n"
                                    R"(@PJL SET QJOBMANAGERCODE="12\\")"
                                    "\r\n@PJL SET QSECURITYWATERMARK=ON \r\n@PJL ENTER LANGUAGE=PCLXL \r\n"));
}

using UserValues = JobControl;

TEST_F(UserValues, AreFoundUnderEitherNameOfThePrinter) {
    driver.name = L"\\\\server\\Office 3";
    driver.altName = L"\\\\10.0.0.1\\Office 3";
    Store(kEmailValue, "second", L",,10.0.0.1,Office 3");
    EXPECT_EQ(Read(kEmailValue), "second");
    Store(kLoginIdValue, "ann", L",,server,Office 3");
    EXPECT_EQ(Read(kEmailValue), "second");
    Store(kEmailValue, "first", L",,server,Office 3");
    EXPECT_EQ(Read(kEmailValue), "first");
    EXPECT_EQ(Read(kJobAccountValue), "nothing");
}

// Their writers make the key's name in the printer's 8-bit name, where the second byte of a Japanese
// character may be a backslash.
TEST_F(UserValues, AreFoundUnderTheKeyThatTheirWritersName) {
    const auto japanese = FAKE(GetACP, [] { return 932; });
    driver.name = L"\\\\server\\表示";
    Store(kEmailValue, "wide", L",,server,表示");
    Store(kEmailValue, "8-bit", Widen(",,server,\x95,\x8E\xA6", 932));
    EXPECT_EQ(Read(kEmailValue), "8-bit");
}

// A key's name holds up to 255 characters, whatever their 8-bit length: 130 Japanese characters take 260
// bytes and name a key, 600 ASCII ones name none.
TEST_F(UserValues, AreFoundUnderTheWholeNameOfTheirPrinter) {
    const auto japanese = FAKE(GetACP, [] { return 932; });
    struct Case {
        std::wstring printer, key;
        const char* read;
    };
    const Case cases[] = {
        {std::wstring(130, L'あ'), std::wstring(130, L'あ'), "found"},
        {L"\\\\server\\" + std::wstring(240, L'あ'), L",,server," + std::wstring(240, L'あ'), "found"},
        {std::wstring(600, L'x'), std::wstring(600, L'x'), "nothing"},
    };
    for (const auto& [printer, key, read] : cases) {
        SCOPED_TRACE(printer.size());
        RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
        driver.name = printer;
        Store(kEmailValue, "found", key);
        EXPECT_EQ(Read(kEmailValue), read);
    }
}

TEST_F(UserValues, ThePrintThunkFollowsTheNotedPrinter) {
    Store(kEmailValue, "host's");
    Store(kEmailValue, "noted", L"Noted");
    NotePrinter(L"Noted");
    EXPECT_EQ(Read(kEmailValue), "host's");

    const auto thunk = FAKE(GetModuleFileNameW, [](HMODULE, wchar_t* path, DWORD size) {
        SetFieldText(std::span(path, size), L"C:\\Windows\\SplWow64.EXE");
        return static_cast<DWORD>(wcslen(path));
    });
    EXPECT_EQ(Read(kEmailValue), "noted");
    NotePrinter(std::wstring(MAX_PATH, L'x'));
    EXPECT_EQ(Read(kEmailValue), "host's");
}

// The print thunk notes the printer that the user last printed to. While one is noted, the module uses a
// one-shot login up under the key that it was read from, and another printer's login stays; while none is,
// or where Windows refuses the module, it asks the driver to. Either way the next job sends the login of
// the settings.
TEST_F(UserValues, AOneShotLoginIsUsedUpForTheNextJob) {
    TurnLoginOn();
    ui.OneShotLogin().Set(true);
    driver.altName = L"\\\\10.0.0.1\\" + driver.name;
    const std::wstring alternative = L",,10.0.0.1," + driver.name;
    const auto storeLogin = [&](const std::wstring& printer, const char* id) {
        Store(kUserLoginSwitch, "1", printer);
        Store(kLoginIdValue, id, printer);
        Store(kLoginPasswordValue, "plain", printer);
    };
    const auto loginValuesUnder = [&](const std::wstring& printer) {
        return IsStored(kUserLoginSwitch, printer) + IsStored(kLoginIdValue, printer) +
               IsStored(kLoginPasswordValue, printer);
    };
    const std::vector<std::string> none, all{kUserLoginSwitch, kLoginIdValue, kLoginPasswordValue};

    struct Case {
        const char* what;
        std::optional<std::wstring> noted;
        bool inThunk, refused;
        std::wstring readFrom, keptUnder;
        const std::vector<std::string>& driverDeletes;
    };
    const Case cases[] = {
        {"another printer noted", L"Other", false, false, driver.name, L"Other", none},
        {"read under the other name", L"Other", false, false, alternative, L"Other", none},
        {"in the print thunk", L"Other", true, false, L"Other", driver.name, none},
        {"no printer noted", std::nullopt, false, false, driver.name, L"Other", all},
        // The driver deletes with a call of its own, which is not refused.
        {"deletion refused", L"Other", false, true, driver.name, L"Other", all},
    };
    for (const auto& [what, noted, inThunk, refused, readFrom, keptUnder, driverDeletes] : cases) {
        SCOPED_TRACE(what);
        RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
        driver.userValuesDeleted.clear();
        if (noted) NotePrinter(*noted);
        storeLogin(readFrom, "ann");
        storeLogin(keptUnder, "kept");
        std::optional<standin::ImportRedirect> thunk, refusal;
        if (inThunk) {
            thunk.emplace(FAKE(GetModuleFileNameW, [](HMODULE, wchar_t* path, DWORD size) {
                SetFieldText(std::span(path, size), L"C:\\Windows\\splwow64.exe");
                return static_cast<DWORD>(wcslen(path));
            }));
        }
        if (refused) {
            refusal.emplace(
                FAKE(RegDeleteValueW, [](HKEY, const wchar_t*) { return LSTATUS{ERROR_ACCESS_DENIED}; }));
        }

        EXPECT_THAT(Header(), HasSubstr(Login("ann", "plain")));
        EXPECT_EQ(driver.userValuesDeleted, driverDeletes);
        EXPECT_EQ(loginValuesUnder(readFrom), 0);
        EXPECT_EQ(loginValuesUnder(keptUnder), 3);
        EXPECT_THAT(Header(), HasSubstr(Login("short", "short pw")));
    }
}

TEST_F(UserValues, MayChangeBetweenTheSizeQueryAndTheRead) {
    const auto real =
        FindExport<decltype(RegQueryValueExW)>(GetModuleHandleW(L"advapi32"), "RegQueryValueExW");
    std::string next;
    const auto writer = FAKE(RegQueryValueExW, [&](auto... arguments) {
        const LSTATUS status = real(arguments...);
        Store(kEmailValue, next);
        return status;
    });
    for (const auto& [changed, read] : {std::pair("ab", "ab"), std::pair("abcdefgh", "nothing")}) {
        Store(kEmailValue, "1234");
        next = changed;
        EXPECT_EQ(Read(kEmailValue), read);
    }
}

}  // namespace
