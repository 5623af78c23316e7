#include <cstring>

#include "support/printer_test.h"

namespace {

class Installation : public PrinterTest {
protected:
    CommandResult Command(ModuleCommand command, void* answer = nullptr) {
        return plugin.Run(command, driver.installer, answer);
    }

    // Expects the query itself to succeed, whatever status it reports; a module that is not
    // registered is still a query that is Done.
    ModuleQueryRecord Query() {
        ModuleQueryRecord answer{};
        EXPECT_EQ(Command(ModuleCommand::Query, &answer), CommandResult::Done);
        return answer;
    }

    // Sets nothing but the id, so an entry made here lacks what a real installation adds, such as
    // the file names and the flag.
    void Register(const char* entry, uint32_t moduleId) {
        driver.installer.entries.Set(entry, BytesOf(FeatureSetRecord{.moduleId = moduleId}));
    }
};

// Entries 2 and 3 belong to other ids, so the module takes 4. The second Install must find that
// entry again and not go on to 5.
TEST_F(Installation, TakesTheFirstFreeEntryAndThenKeepsIt) {
    Register("FeatureSet2", 7);
    Register("FeatureSet3", 8);
    EXPECT_EQ(Query().status, ModuleStatus::NotRegistered);

    EXPECT_EQ(Command(ModuleCommand::Install), CommandResult::Done);
    EXPECT_EQ(Command(ModuleCommand::Install), CommandResult::Done);

    const std::wstring path = folder.Directory() + L"XRSP60_X64.dll";
    const FeatureSetRecord expected{160,
                                    "XRSP60_X64.dll",
                                    "CSecurityPkg",
                                    "XRSP60_X64.dll",
                                    "CCtrlSetColnSecurityPkg",
                                    1238,
                                    0x100,
                                    0,
                                    std::filesystem::file_size(path),
                                    60003};
    // Compares the whole record byte by byte, so the unused ends of its name fields count too. The
    // file value is the size of the library in the test's folder, which is why it is read from
    // disk.
    EXPECT_THAT(driver.installer.entries.Get("FeatureSet4"), testing::ElementsAreArray(BytesOf(expected)));
    EXPECT_FALSE(driver.installer.entries.Has("FeatureSet5"));

    // The entry was written once, and both kinds of host must read the same path from it.
    for (const bool ansi : {false, true}) {
        driver.installer.ansi = ansi;
        const ModuleQueryRecord answer = Query();
        EXPECT_EQ(answer.status, ModuleStatus::Enabled);
        EXPECT_EQ(answer.path, path);
        EXPECT_EQ(answer.registeredFileValue, expected.fileValue);
    }
}

// Only an installer that carries its tag and a version from 1 on can expand the name.
TEST_F(Installation, AnOldOrForeignInstallerGetsThePatternUnexpanded) {
    const struct {
        uint32_t tag, version;
        const char* file;
    } cases[] = {{0x5A745050, 1, "XRSP60_X64.dll"},
                 {0x5A745050, 0, "XRSP60_%s.dll"},
                 {0x50507A5A, 1, "XRSP60_%s.dll"},
                 {0, 2, "XRSP60_%s.dll"}};
    // Each round installs over the entry of the round before. The name changes from expanded to
    // unexpanded after the first round, so Install rewrites an entry it already owns.
    for (const auto& one : cases) {
        driver.installer.tag = one.tag;
        driver.installer.version = one.version;
        EXPECT_EQ(Command(ModuleCommand::Install), CommandResult::Done);
        FeatureSetRecord record{};
        driver.installer.ReadModuleRegistryEntry("FeatureSet2", &record);
        EXPECT_STREQ(record.featureSetFile, one.file) << std::hex << one.tag << ' ' << one.version;
        EXPECT_STREQ(record.controlsFile, one.file) << std::hex << one.tag << ' ' << one.version;
    }
}

TEST_F(Installation, AnEntryWithoutTheFlagIsSwitchedOff) {
    Register("FeatureSet2", 1238);
    EXPECT_EQ(Query().status, ModuleStatus::Disabled);
}

// With no entry of its own, Uninstall reports NotInstalled and leaves the stored values alone. An
// entry at FeatureSet1 is invisible to Query, yet Uninstall removes it and then clears all four
// values.
TEST_F(Installation, OnlyUninstallingLooksAtTheFirstEntryAndItEmptiesTheLists) {
    const auto values = {"ZtSecurityPkgSWMData", "ZtSecurityPkgSWMCount", "ZtSecurityPkgIDTData",
                         "ZtSecurityPkgIDTCount"};
    for (const char* value : values) driver.shared.SetDword(value, 6);
    EXPECT_EQ(Command(ModuleCommand::Uninstall), CommandResult::NotInstalled);
    EXPECT_EQ(driver.shared.GetDword("ZtSecurityPkgSWMCount"), 6U);

    Register("FeatureSet1", 1238);
    EXPECT_EQ(Query().status, ModuleStatus::NotRegistered);
    EXPECT_EQ(Command(ModuleCommand::Uninstall), CommandResult::Done);
    EXPECT_FALSE(driver.installer.entries.Has("FeatureSet1"));
    for (const char* value : values) EXPECT_THAT(driver.shared.Get(value), testing::IsEmpty()) << value;
}

TEST_F(Installation, FailuresHaveTheirOwnCodes) {
    const auto code = [&](int command) {
        // Goes through plain numbers so that the test pins the values the installer sees, whatever
        // the enumerators are called.
        return static_cast<int>(Command(static_cast<ModuleCommand>(command)));
    };
    driver.installer.readOnly = true;
    EXPECT_EQ(code(601), 5);
    // The installer is still read-only here, so code 1 in place of 5 shows that its refusal is
    // noticed before any write is tried.
    driver.installer.willing = false;
    EXPECT_EQ(code(601), 1);
    EXPECT_EQ(code(602), 11);
    EXPECT_EQ(code(603), 10);
    EXPECT_EQ(code(604), 0xFFFF);
    EXPECT_EQ(code(605), 0);
    EXPECT_EQ(code(0), 10);
}

// The installer may be built with another compiler: whichever allocation fails, it gets an answer, and
// nothing half done.
TEST_F(Installation, AnInstallerGetsAnAnswerAndNothingHalfDoneWhenMemoryRunsOut) {
    // A second way to install, by its own export. It has to fail in the same manner as the
    // command.
    const auto install =
        FindExport<CommandResult(CApiModuleInstaller*, int32_t)>(plugin.Module(), "InstallModule");
    // Counts down to the allocation to refuse. At 2, two calls succeed and the third gets null; a
    // negative count never meets zero, so nothing is refused.
    int untilFailure = -1;
    const auto refused = REDIRECT_IMPORT(
        {plugin.Module()}, malloc, [&](size_t size) { return untilFailure-- == 0 ? nullptr : malloc(size); });
    // Runs the command with its allocation of that number refused. False when it made fewer.
    const auto refusing = [&](int allocation, const auto& command) {
        untilFailure = allocation;
        command();
        // The count is below zero only if the refusal was reached. A command with two allocations,
        // told to lose its third, leaves 0 and gives false. Resetting to -1 lets the allocations
        // in between succeed.
        return std::exchange(untilFailure, -1) < 0;
    };

    for (const bool ansi : {false, true}) {
        driver.installer.ansi = ansi;
        int refusals = 0;
        CommandResult result{};
        // Refuses the first allocation, then the second, and so on, until a run makes fewer than
        // that. That last run is undisturbed, so its result must be Done.
        for (; refusing(refusals, [&] { result = Command(ModuleCommand::Install); }); ++refusals) {
            EXPECT_EQ(result, CommandResult::NotWritten) << refusals;
            refusing(refusals, [&] { result = install(&driver.installer, 0); });
            EXPECT_EQ(result, CommandResult::NotWritten) << refusals;
            ASSERT_FALSE(driver.installer.entries.Has("FeatureSet2")) << refusals;
        }
        // Without this, a redirection that catches nothing would end the loop at once and pass.
        EXPECT_GT(refusals, 0);
        EXPECT_EQ(result, CommandResult::Done);
        // Query has to start without an entry, and so does the next kind of host.
        driver.installer.entries.Delete("FeatureSet2");

        ModuleQueryRecord answer;
        // Fills the padding as well, so that the comparison of all bytes notices even a partial
        // write.
        std::memset(&answer, 0xA5, sizeof answer);
        const Bytes untouched(BytesOf(answer).begin(), BytesOf(answer).end());
        refusals = 0;
        for (; refusing(refusals, [&] { result = Command(ModuleCommand::Query, &answer); }); ++refusals) {
            EXPECT_EQ(result, CommandResult::NoRecord) << refusals;
            ASSERT_TRUE(std::ranges::equal(BytesOf(answer), untouched)) << refusals;
        }
        EXPECT_GT(refusals, 0);
        EXPECT_EQ(answer.status, ModuleStatus::NotRegistered);
    }

    // Removing the entry takes no memory at all.
    EXPECT_EQ(Command(ModuleCommand::Install), CommandResult::Done);
    // Asks for the very first allocation to be refused; false means that none was attempted.
    EXPECT_FALSE(refusing(0, [&] { EXPECT_EQ(Command(ModuleCommand::Uninstall), CommandResult::Done); }));
    EXPECT_FALSE(driver.installer.entries.Has("FeatureSet2"));
}

TEST_F(Installation, IsRefusedWithoutAnInstaller) {
    // The export is called directly, because Command always passes an installer.
    const auto run = FindExport<CommandResult(ModuleCommand, CApiModuleInstaller*, int32_t, ...)>(
        plugin.Module(), "RunQZModuleCmd");
    ModuleQueryRecord answer;
    std::memset(&answer, 0x5A, sizeof answer);
    const ModuleQueryRecord untouched = answer;
    for (const auto command : {ModuleCommand::Install, ModuleCommand::Uninstall, ModuleCommand::Query}) {
        EXPECT_EQ(run(command, nullptr, 0, &answer), CommandResult::Refused);
    }
    EXPECT_THAT(BytesOf(answer), testing::ElementsAreArray(BytesOf(untouched)));

    // Version is the one command here that works without an installer.
    uint32_t version = 0;
    EXPECT_EQ(run(ModuleCommand::Version, nullptr, 0, &version), CommandResult::Done);
    EXPECT_EQ(version, 204U);
}

}  // namespace
