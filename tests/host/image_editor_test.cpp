#include "host/image_editor.h"

#include "base/code_page.h"
#include "formats/text.h"
#include "support/printer_test.h"

namespace {

using ImageEditor = PrinterTest;

TEST_F(ImageEditor, AnswersInTheBlockAndIsUnloadedAfterwards) {
    IEProcessParam request{.command = IEProcessParam::Command::QuerySize};
    SetFieldText(request.fileName, Narrow(driver.directory + L"nocopy.qie", GetACP()));
    EXPECT_TRUE(CQIEEditIF(driver.directory).Process(request));
    EXPECT_EQ(request.width, 2400);
    EXPECT_EQ(GetModuleHandleW(L"XRIEDIT.DLL"), nullptr);

    SetFieldText(request.fileName, "missing.qie");
    EXPECT_FALSE(CQIEEditIF(driver.directory).Process(request));
}

TEST_F(ImageEditor, IsNeverTakenFromTheCurrentDirectory) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(driver.directory);
    EXPECT_FALSE(CQIEEditIF(L"").IsAvailable());
    std::filesystem::current_path(before);
}

TEST_F(ImageEditor, IsUnavailableWithoutItsLibraryOrItsEntry) {
    folder.Remove(L"XRIEDIT.DLL");
    EXPECT_FALSE(CQIEEditIF(driver.directory).IsAvailable());

    std::filesystem::copy_file(driver.directory + L"XRPLSWIP.DLL", driver.directory + L"XRIEDIT.DLL");
    IEProcessParam request{};
    EXPECT_FALSE(CQIEEditIF(driver.directory).Process(request));
}

}  // namespace
