/*
 * Checks what reaches OutputDebugStringA from two copies of the debug code, the one linked into
 * this program and the one in the plug-in module. A copy reads the registry switch once and keeps
 * the answer, so the switch must be written before the copy's first use. The static initializer
 * does that for the program's copy, and the tests of the switch do it with modules that they load
 * or run themselves.
 */
#include "base/debug.h"

#include "base/registry.h"
#include "support/printer_test.h"

namespace {

using testing::ElementsAre;

constexpr wchar_t kKey[] = L"SOFTWARE\\Voltaro\\QzDriver";

void SetSwitch(DWORD type, ByteView value) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"Debug", type, value.data(), value.size());
}

void RemoveSwitch() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey); }

// This program's own copy of the code reads the switch once, so it is on before any test runs.
const bool kTurnedOn = [] {
    SetSwitch(REG_DWORD, Bytes{1, 0, 0, 0});
    const bool on = IsDebugOn();
    RemoveSwitch();
    return on;
}();

class DebugOutput : public PrinterTest {
protected:
    // The key outlives the test that writes it, and the test that needs it absent would then
    // depend on the order of the tests.
    ~DebugOutput() override { RemoveSwitch(); }

    std::vector<std::string> lines;
    // Declared after the vector that its callback fills, so it is destroyed first.
    const standin::ImportRedirect debugger =
        FAKE(OutputDebugStringA, [this](const char* line) { lines.push_back(line); });
};

TEST_F(DebugOutput, IsOnOnlyForFourBytesThatReadAsOne) {
    const struct {
        // The type does not decide: four binary bytes count, while a REG_QWORD of 1 has eight
        // bytes and does not.
        DWORD type;
        Bytes value;
        size_t lines;
    } cases[] = {{REG_DWORD, {1, 0, 0, 0}, 1},
                 {REG_BINARY, {1, 0, 0, 0}, 1},
                 {REG_DWORD, {2, 0, 0, 0}, 0},
                 {REG_SZ, {'1', 0, 0, 0}, 0},
                 {REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, 0}};
    for (const auto& [type, value, expected] : cases) {
        SetSwitch(type, value);
        // A module loaded from another folder has its own state and reads the switch anew.
        const DriverFolder another;
        const standin::PlugIn fresh(another.Directory());
        size_t written = 0;
        const auto count =
            REDIRECT_IMPORT({fresh.Module()}, OutputDebugStringA, [&](const char*) { ++written; });
        fresh.Run(ModuleCommand::Install, driver.installer);
        EXPECT_EQ(written, expected) << type << ' ' << int{value[0]};
    }
}

TEST_F(DebugOutput, IsOffWithoutTheKeyAndStaysSo) {
    plugin.Run(ModuleCommand::Install, driver.installer);
    // This comes too late, as the first run found no key.
    SetSwitch(REG_DWORD, Bytes{1, 0, 0, 0});
    plugin.Run(ModuleCommand::Install, driver.installer);
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(DebugOutput, CutsALongLineBehindItsPrefix) {
    ASSERT_TRUE(kTurnedOn);
    DebugPrint("%s", std::string(600, 'a').c_str());
    EXPECT_THAT(lines, ElementsAre("Zt User  : " + std::string(500, 'a')));
}

TEST_F(DebugOutput, IndentsNestedCalls) {
    {
        const CallTrace outer("A");
        // A null name writes no line and adds no level, so B is indented by one step of two
        // spaces.
        const CallTrace silent(nullptr);
        const CallTrace inner("B%s");
    }
    EXPECT_THAT(lines, ElementsAre("Zt User  : Enter -->> A  \n", "Zt User  : Enter   -->> B%s  \n",
                                   "Zt User  : Leave   <<-- B%s \n", "Zt User  : Leave <<-- A \n"));
}

TEST_F(DebugOutput, AddsACallsArgumentsToItsFirstLineOnly) {
    char trace[256];
    TraceEnter(trace, "A", "width %d", 7);
    TraceLeave(trace);
    EXPECT_THAT(lines, ElementsAre("Zt User  : Enter -->> A  width 7\n", "Zt User  : Leave <<-- A \n"));
}

}  // namespace
