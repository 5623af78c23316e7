/*
 * Prints the sample document through the module and saves the result as a PCL XL job or as one
 * picture per sheet. The extension of the file decides both what kind of page the module is given
 * and how the sheets are saved. The options are read and checked first, then the job's choice is
 * applied, and only then does the module run.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "base/code_page.h"
#include "base/files.h"
#include "driver/sheet_output.h"
#include "driver/spool_directory.h"
#include "program/commands.h"
#include "program/job_choice.h"

namespace standin {
namespace {

constexpr wchar_t kJobExtension[] = L".pxl";
constexpr wchar_t kPictureExtension[] = L".png";
constexpr int kPictureResolution = 150;
constexpr int kMostPages = 50;

// Nobody may be there to answer a message box.
int Report(std::wstring_view caption, std::wstring_view text) {
    std::fprintf(stderr, "%s: %s\n", Narrow(caption, CP_UTF8).c_str(), Narrow(text, CP_UTF8).c_str());
    return IDOK;
}

// The spool directory and both redirections are locals, so they last until PrintJob has returned.
// Both forms of the message box are caught, and the 8-bit one is widened from the ANSI code page.
PrintedJob Print(Driver& driver, const PlugIn& plugin, int pageCount, uint32_t pageDescription) {
    const Modules modules{plugin.Module()};
    const SpoolDirectory spool(modules, driver.directory);
    const auto wide = REDIRECT_IMPORT(modules, MessageBoxW, [](HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        return Report(caption, text);
    });
    const auto ansi = REDIRECT_IMPORT(modules, MessageBoxA, [](HWND, LPCSTR text, LPCSTR caption, UINT) {
        return Report(Widen(caption, GetACP()), Widen(text, GetACP()));
    });
    Job job(driver);
    return PrintJob(plugin, job, pageCount, pageDescription);
}

void Announce(const std::wstring& path) { std::printf("Wrote %s\n", Narrow(path, CP_UTF8).c_str()); }

void SaveJob(std::span<const Sheet> sheets, int resolution, const std::wstring& path) {
    const Bytes job = EncodePclXlJob(sheets, resolution);
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(job.data()), std::ssize(job));
    // One check covers opening, writing and flushing, since a stream that has failed once stays
    // failed.
    if (!file.flush()) throw std::runtime_error("cannot write " + Narrow(path, CP_UTF8));
    Announce(path);
}

void SavePictures(std::span<const Sheet> sheets, int resolution, const std::wstring& path) {
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::wstring name = path;
        // Three sheets for out.png become out-1.png, out-2.png and out-3.png; a single sheet keeps
        // the name. The last dot is there because the caller has checked the extension.
        if (sheets.size() > 1) name.insert(name.rfind(L'.'), L'-' + std::to_wstring(i + 1));
        // At 600 dots per inch the factor is 600 / 150 = 4. Below 150 the division gives 0, which
        // is raised to 1.
        RenderSheet(sheets[i], std::max(resolution / kPictureResolution, 1)).SavePng(name);
        Announce(name);
    }
    if (std::ranges::any_of(sheets, [](const Sheet& sheet) { return !sheet.over.writes.empty(); })) {
        std::puts("The footer comes as PCL XL, which the pictures do not show.");
    }
}

}  // namespace

void PrintCommand(Driver& driver, const PlugIn& plugin, Arguments& arguments) {
    // Without --to the path is empty, has neither extension and is refused below.
    const std::wstring path = arguments.TakeText(L"--to").value_or(L"");
    const int pageCount = arguments.TakeNumber(L"--pages", 1, kMostPages).value_or(3);
    // Must outlive the call of Print, because its destructor removes the list lent to the module.
    JobChoice choice(driver, arguments);
    arguments.Finish();
    const bool pictures = HasExtension(path, kPictureExtension);
    if (!pictures && !HasExtension(path, kJobExtension))
        throw UsageError("print needs --to FILE.pxl or FILE.png");
    RequireInstalled(driver, plugin);

    // A job without a mark is printed all the same; this is only a hint.
    if (!choice.Apply()) std::puts("No mark is chosen: see \"properties\", --watermark and --tracking.");
    const PrintedJob printed = Print(driver, plugin, pageCount, pictures ? kRasterPage : kPclXlPage);
    if (printed.cancelled) throw std::runtime_error("the module cancelled the job");
    (pictures ? SavePictures : SaveJob)(printed.sheets, ResolutionRecord::Of(driver).X(), path);
}

}  // namespace standin
