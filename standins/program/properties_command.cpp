/*
 * Opens the module's property page in a sheet, and can operate it in the user's place: unlock it,
 * choose an entry, take a picture, print the sample and press OK. The language, the lock and the
 * redirections are set up before the sheet opens, since they have to be in place while the page
 * lives. The settings are saved only after OK; an exception on the way skips that.
 */
#include <cstdio>

#include "base/code_page.h"
#include "driver/import_redirect.h"
#include "driver/picture.h"
#include "driver/property_sheet.h"
#include "driver/reading_order.h"
#include "driver/spool_directory.h"
#include "driver/spooler.h"
#include "host/driver_values.h"
#include "program/commands.h"
#include "resource.h"

namespace standin {
namespace {

constexpr std::wstring_view kPdlNames[] = {L"pclxl", L"pcl", L"postscript"};
// Runs parallel to kPdlNames: the position of the word picks the row, so "pcl" at 1 gives Pcl5 and
// sample.pcl.
constexpr struct {
    Pdl language;
    const wchar_t* sampleFile;
} kPdls[] = {{Pdl::PclXl, L"sample.pxl"}, {Pdl::Pcl5, L"sample.pcl"}, {Pdl::Qpdl, L"sample.prn"}};

std::optional<std::string> TakePassword(Arguments& arguments) {
    const std::optional<std::wstring> text = arguments.TakeText(L"--lock");
    if (!text) return std::nullopt;
    std::string password = Narrow(*text, GetACP());
    // Measured after the conversion to the ANSI code page, so it is the bytes that count.
    if (password.empty() || password.size() >= kStoredPasswordSize) {
        throw UsageError("--lock needs a password of 1 to 31 characters");
    }
    return password;
}

// The entry of that name, or else at that position. -1 when there is neither.
LRESULT FindEntry(HWND list, const std::wstring& entry) {
    // Starting at -1 searches the whole list, without regard to case. Names come first, so an
    // entry called "2" wins over the one at position 2.
    const LRESULT named = SendMessageW(list, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry.c_str()));
    if (named != CB_ERR) return named;
    for (LRESULT position = 0; position < SendMessageW(list, CB_GETCOUNT, 0, 0); ++position) {
        // Compares texts instead of parsing a number, so "2" fits position 2 but "02" fits none.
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
    // CB_SETCURSEL sends no notification, so the page is told of the new selection by hand, as if
    // the user had made it.
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PAGE_WATERMARKS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// Nobody is there to close the page's messages, so they go to the console while this lives.
struct ConsoleMessages {
    // Both forms of the message box are redirected, as the module may use either. Show answers
    // IDOK whatever buttons the message has.
    explicit ConsoleMessages(const PlugIn& plugin)
        : wide(REDIRECT_IMPORT({plugin.Module()}, MessageBoxW,
                               [](HWND, const wchar_t* text, auto...) { return Show(text); })),
          ansi(REDIRECT_IMPORT({plugin.Module()}, MessageBoxA,
                               [](HWND, const char* text, auto...) { return Show(Widen(text, GetACP())); })) {
    }

    static int Show(const std::wstring& text) {
        std::puts(Narrow(text, CP_UTF8).c_str());
        std::fflush(stdout);  // Before any error that follows it.
        return IDOK;
    }

    ImportRedirect wide;
    ImportRedirect ansi;
};

void PressPrintSample(HWND page, const PlugIn& plugin, const Spooler& spooler) {
    // Has to exist before the click, or a message from the page would wait for a user.
    const ConsoleMessages messages(plugin);
    const HWND button = GetDlgItem(page, IDC_PAGE_PRINT_SAMPLE);
    if (!IsWindowEnabled(button))
        throw std::runtime_error("Print Sample needs a watermark on an unlocked page");
    // The click is sent and not posted, so the page has handled it before the jobs are looked at.
    SendMessageW(button, BM_CLICK, 0, 0);
    if (spooler.jobs.empty())
        throw std::runtime_error("no sample was written to " + Narrow(spooler.file, CP_UTF8));
}

// Types the password into each password dialog that the page opens, and presses its OK.
class PasswordTyping {
public:
    // A timer without a window calls OnTimer from any message loop of this thread, also that of a
    // modal dialog. It cannot fire before the password is set below, since no messages are
    // dispatched in between.
    explicit PasswordTyping(std::wstring password) : m_timer(SetTimer(nullptr, 0, 10, OnTimer)) {
        s_password = std::move(password);
    }
    PasswordTyping(const PasswordTyping&) = delete;
    PasswordTyping& operator=(const PasswordTyping&) = delete;
    ~PasswordTyping() { KillTimer(nullptr, m_timer); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), Answer, 0);
    }
    static BOOL CALLBACK Answer(HWND window, LPARAM) {
        const HWND edit = GetDlgItem(window, IDC_PASSWORD);
        // Returning TRUE goes on to the thread's next window. Hidden windows and those without a
        // password field are passed over.
        if (!IsWindowVisible(window) || !edit) return TRUE;
        SetWindowTextW(edit, s_password.c_str());
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
        // Ends the search, so one tick answers one dialog at most.
        return FALSE;
    }

    // Static because the timer's callback gets no pointer to the object. Two objects at a time
    // would share one password.
    static inline std::wstring s_password;
    UINT_PTR m_timer;
};

// As a user does it: a click on the lock button beside OK, the password, and OK.
void Unlock(Driver& driver, const PropertySheet& sheet, const PlugIn& plugin, const std::wstring& password) {
    const HWND lock = GetDlgItem(sheet.Window(), IDC_PAGE_LOCK);
    if (!lock) throw std::runtime_error("the page is not locked with a password");
    const ConsoleMessages messages(plugin);
    const PasswordTyping typing(password);
    // The check below relies on the password dialog having been answered when these calls return.
    // That happens through the timer, which keeps running in the dialog's own message loop.
    SendMessageW(lock, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(lock, WM_LBUTTONUP, 0, 0);
    if (driver.UI().SettingsLocked()) throw std::runtime_error("the page stays locked");
}

// In the user's place.
bool PressOk(PropertySheet& sheet) {
    if (!sheet.Ok()) throw std::runtime_error("the page refuses its settings");
    return true;
}

}  // namespace

void PropertiesCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    // A LANGID has 16 bits, hence the upper limit.
    const std::optional<int> language = arguments.TakeNumber(L"--language", 1, 0xFFFF);
    const std::optional<std::string> password = TakePassword(arguments);
    const std::optional<std::wstring> unlockWith = arguments.TakeText(L"--unlock");
    const std::optional<std::wstring> entry = arguments.TakeText(L"--choose");
    const std::optional<std::wstring> picture = arguments.TakeText(L"--picture");
    const bool printSample = arguments.TakeSwitch(L"--print-sample");
    // Without the option, position 0 gives PCL XL, and the sample's default file follows from the
    // same position.
    const size_t pdl = arguments.TakeWord(L"--pdl", kPdlNames).value_or(0);
    const std::wstring sampleFile = arguments.TakeText(L"--sample-to").value_or(kPdls[pdl].sampleFile);
    arguments.Finish();
    RequireInstalled(driver, plugin);

    if (language) driver.language = MapChineseLanguage(static_cast<LANGID>(*language));
    driver.UI().Language().Set(kPdls[pdl].language);
    if (password) driver.Lock(*password);
    // This and the two objects after it are declared before the sheet, so they are destroyed after
    // it and cover its whole life.
    const ImportRedirect userLanguage = PretendUserLanguage({plugin.Module()}, driver.language);
    const SpoolDirectory images({plugin.Module()}, driver.directory);
    Spooler spooler({plugin.Module()});
    spooler.file = sampleFile;

    const ReadingOrder readingOrder;
    PropertySheet sheet(driver, plugin);
    sheet.Open();
    // Unlocking comes first, because ChooseEntry and PressPrintSample refuse a locked page. The
    // picture follows the choice and therefore shows it.
    if (unlockWith) Unlock(driver, sheet, plugin, *unlockWith);
    if (entry) ChooseEntry(sheet.PageWindow(), *entry);
    if (picture) Picture::Of(sheet.Window()).SavePng(*picture);
    if (printSample) PressPrintSample(sheet.PageWindow(), plugin, spooler);
    // With --picture or --print-sample nobody is expected at the screen, so OK is pressed at once;
    // otherwise the sheet runs until the user closes it.
    const bool confirmed = picture || printSample ? PressOk(sheet) : sheet.Run();
    if (confirmed) driver.SaveDevMode();
    // Looks at the jobs and not at the switch, since a user may have pressed Print Sample in the
    // running sheet, even before cancelling it.
    if (!spooler.jobs.empty()) std::printf("The sample is in %s.\n", Narrow(sampleFile, CP_UTF8).c_str());
    std::puts(confirmed ? "The settings are kept." : "Cancelled.");
}

}  // namespace standin
