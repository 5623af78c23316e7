#include "printing/job_name.h"

#include "base/code_page.h"
#include "base/windows_version.h"
#include "formats/text.h"
#include "host/print_records.h"

std::optional<std::string_view> OwnJobName(CApiJobObject& job) {
    const PrintSettings settings(PrivateDevMode::BlockOf(*job.GetDriverObject()));
    if (!settings.HasOwnJobName()) return std::nullopt;
    const std::string_view name = FieldText(settings.JobName());
    return name.empty() ? FieldText(settings.DefaultJobName()) : name;
}

std::wstring DocumentTitle(CApiJobObject& job) {
    const wchar_t* const name = job.GetDocumentName();
    std::wstring title = name ? name : L"";
    // There the host has only widened the name's bytes.
    if (!GetWindowsVersion().isNT) title = Widen(Narrow(title, kByteMapping), ScriptCodePage());

    for (const std::wstring_view prefix : {L"Microsoft Word - ", L"Microsoft PowerPoint - "}) {
        if (title.starts_with(prefix)) return title.substr(prefix.size());
    }
    return title;
}
