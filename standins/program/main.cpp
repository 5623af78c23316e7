// driver.exe: runs the module that lies beside it, as a printer driver would.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "base/code_page.h"
#include "program/commands.h"

using namespace standin;

namespace {

// The table below drives both the lookup in Run and the help text, so a new command needs one row
// there and a function with this signature.
struct Command {
    const char* name;
    void (*run)(Driver&, const PlugIn&, Arguments&);
    const char* help;
};

constexpr Command kCommands[] = {
    {"install", InstallCommand, "Registers the module with the printer."},
    {"query", QueryCommand, "Reports the module's status and version."},
    {"print", PrintCommand,
     "Prints a sample document, with the stored settings unless options say otherwise.\n"
     "    --to FILE             NAME.pxl for a PCL XL job; NAME.png for a picture of each sheet\n"
     "    --pages N             of the document; 3 without it\n"
     "    --pages-per-sheet N   1, 2, 4, 6, 8, 9, 12, 16 or 25, laid out as the driver does\n"
     "    --onto PAGES          those that get the mark: all, first, all-but-first, or as in 1,3-5\n"
     "    --watermark ENTRY     by its name, such as Copy; to be changed for this job with\n"
     "      --color INK  --pattern 0..22  --overprint  --footer left|center|right\n"
     "    --tracking ENTRY      likewise, with\n"
     "      --color INK  --mode fast|upper-right|presentation|verify\n"
     "    INK is black, cyan, magenta or, for tracking only, yellow."},
    {"properties", PropertiesCommand,
     "Shows the module's page on a property sheet. OK keeps the settings for printing.\n"
     "    --language LANGID     such as 0x0407 for German; English without it\n"
     "    --lock PASSWORD       locks the page until that password is given, in later runs too\n"
     "    --unlock PASSWORD     gives it, as a user does with the lock button beside OK\n"
     "    --choose ENTRY        a watermark, by its name or by its position in the page's list from the\n"
     "                          top, [None] being 0; print names the entries in the same order\n"
     "    --picture FILE.png    saves a picture of the sheet and presses OK, without waiting for a user\n"
     "    --print-sample        presses Print Sample and OK, likewise\n"
     "    --pdl LANGUAGE        the printer's: pclxl (as without it), pcl or postscript\n"
     "    --sample-to FILE      where Print Sample's job goes; sample.pxl, .pcl or .prn without it"},
    {"uninstall", UninstallCommand, "Removes the registration and empties the shared lists."},
    {"reset", ResetCommand, "Forgets everything about the printer."},
};

void PrintHelp() {
    std::puts("Usage: driver COMMAND [OPTION...]\n\nA stand-in printer driver for the module beside it.\n");
    for (const Command& command : kCommands) std::printf("  %-11s %s\n", command.name, command.help);
    std::puts(
        "\nEvery command takes:\n"
        "  --printer NAME   the printer, whose settings are kept from run to run\n"
        "  --ansi           act as a host that uses 8-bit texts\n"
        "  --monochrome     act as a printer that has black ink only");
}

// Finds the command, prepares the driver with the options that every command shares, and passes
// the remaining ones on. The command itself calls Finish, after taking its own options.
void Run(std::span<wchar_t* const> words) {
    // The command has to precede its options, so "driver --ansi print" is refused here.
    if (words.empty() || std::wstring_view(words[0]).starts_with(L"--")) {
        throw UsageError("a command must come first");
    }
    const std::string name = Narrow(words[0], CP_UTF8);
    // Compares the texts exactly, so "Print" is not a command.
    const Command* const command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw UsageError(name + " is not a command");

    Arguments arguments(words.subspan(1));
    // The shared options must be taken here. Left in the arguments, they would be refused by the
    // command's Finish.
    Driver driver(arguments.TakeText(L"--printer").value_or(L"Stand-in Printer"), ProgramDirectory());
    // Both switches take effect before LoadDevMode, so the settings are loaded by a driver that
    // already has its text width and its inks.
    if (arguments.TakeSwitch(L"--ansi")) driver.BecomeAnsi();
    if (arguments.TakeSwitch(L"--monochrome")) driver.Device().PrintsColor().Set(false);
    driver.LoadDevMode();
    command->run(driver, PlugIn(driver.directory), arguments);
}

}  // namespace

// Returns 0 for success or help, 2 for a command line that makes no sense and 1 for any other
// failure, so a script can tell a wrong call from a failed run.
int wmain(int count, wchar_t** arguments) try {
    // Lines end as those of the shell scripts around us do.
    _setmode(_fileno(stdout), _O_BINARY);
    // Both streams are switched, or else errors would still end in a carriage return and a line
    // feed.
    _setmode(_fileno(stderr), _O_BINARY);

    // Skips the program's own name. Without further words the span is empty, and Run asks for a
    // command.
    const std::span words(arguments + 1, count - 1);
    // Counts --help anywhere among the words, even after a command, and then nothing else is
    // carried out.
    if (std::ranges::count(words, std::wstring_view(L"--help"))) {
        PrintHelp();
    } else {
        Run(words);
    }
    return 0;
} catch (const UsageError& error) {
    // UsageError is a runtime_error, so its handler must stand before the one for std::exception,
    // which would otherwise catch it and return 1.
    std::fprintf(stderr, "driver: %s; see \"driver --help\"\n", error.what());
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "driver: %s\n", error.what());
    return 1;
}
