#include <cstdio>

#include "base/code_page.h"
#include "driver/picture.h"
#include "driver/property_sheet.h"
#include "driver/spool_directory.h"
#include "driver/spooler.h"
#include "host/driver_values.h"
#include "program/commands.h"
#include "resource.h"

namespace standin {
namespace {

std::optional<std::string> TakePassword(Arguments& arguments) {
    const std::optional<std::wstring> text = arguments.TakeText(L"--lock");
    if (!text) return std::nullopt;
    std::string password = Narrow(*text, GetACP());
    if (password.empty() || password.size() >= kStoredPasswordSize) {
        throw UsageError("--lock needs a password of 1 to 31 characters");
    }
    return password;
}

// The entry of that name, or else at that position. -1 when there is neither.
LRESULT FindEntry(HWND list, const std::wstring& entry) {
    const LRESULT named = SendMessageW(list, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry.c_str()));
    if (named != CB_ERR) return named;
    for (LRESULT position = 0; position < SendMessageW(list, CB_GETCOUNT, 0, 0); ++position) {
        if (entry == std::to_wstring(position)) return position;
    }
    return CB_ERR;
}

void ChooseEntry(HWND page, const std::wstring& entry) {
    const HWND list = GetDlgItem(page, IDC_PAGE_WATERMARKS);
    if (!IsWindowEnabled(list)) throw std::runtime_error("nothing can be chosen on a locked page");
    const LRESULT position = FindEntry(list, entry);
    if (position == CB_ERR) throw std::runtime_error("the page does not list " + Narrow(entry, CP_UTF8));
    SendMessageW(list, CB_SETCURSEL, position, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PAGE_WATERMARKS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// A picture takes the place of the user, and is followed by OK.
bool UseSheet(PropertySheet& sheet, const std::optional<std::wstring>& picture) {
    if (!picture) return sheet.Run();
    Picture::Of(sheet.Window()).SavePng(*picture);
    if (!sheet.Ok()) throw std::runtime_error("the page refuses its settings");
    return true;
}

}  // namespace

void PropertiesCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    const std::optional<int> language = arguments.TakeNumber(L"--language", 1, 0xFFFF);
    const std::optional<std::string> password = TakePassword(arguments);
    const std::optional<std::wstring> entry = arguments.TakeText(L"--choose");
    const std::optional<std::wstring> picture = arguments.TakeText(L"--picture");
    const std::wstring sampleFile = arguments.TakeText(L"--sample-to").value_or(L"sample.pxl");
    arguments.Finish();
    RequireInstalled(driver, plugin);

    if (language) driver.language = MapChineseLanguage(static_cast<LANGID>(*language));
    if (password) driver.Lock(*password);
    const ImportRedirect userLanguage = PretendUserLanguage({plugin.Module()}, driver.language);
    const SpoolDirectory images({plugin.Module()}, driver.directory);
    Spooler spooler({plugin.Module()});
    spooler.file = sampleFile;

    PropertySheet sheet(driver, plugin);
    sheet.Open();
    if (entry) ChooseEntry(sheet.PageWindow(), *entry);
    const bool confirmed = UseSheet(sheet, picture);
    if (confirmed) driver.SaveDevMode();
    if (!spooler.jobs.empty()) std::printf("The sample is in %s.\n", Narrow(sampleFile, CP_UTF8).c_str());
    std::puts(confirmed ? "The settings are kept." : "Cancelled.");
}

}  // namespace standin
