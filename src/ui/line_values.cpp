#include "ui/line_values.h"

#include "ui/combo.h"
#include "ui/controls.h"

namespace {

const std::wstring& Cached(std::wstring& cache, auto read) {
    if (cache.empty()) cache = read();
    return cache;
}

void OpenForTyping(const LineEditor& editor, int edit) {
    if (!editor.watermark || editor.watermark->Watermark().predefined) return;
    EnableControl(editor.dialog, edit);
    if (editor.emptiesUserText) editor.mode.SetText(editor.dialog, edit, L"");
    if (editor.focusesUserText) FocusControl(editor.dialog, edit);
}

}  // namespace

void LineValues::ShowLineValue(const LineEditor& editor, int edit, InfoItemKind kind) {
    if (kind == InfoItemKind::UserText) return OpenForTyping(editor, edit);
    editor.mode.SetText(editor.dialog, edit, ValueOf(editor, kind));
    DisableControl(editor.dialog, edit);
}

void LineValues::ShowLines(const LineEditor& editor, std::span<const LineControls, kWatermarkLines> lines) {
    CSPKGSettings* const watermark = editor.watermark;
    for (size_t i = 0; i < lines.size(); ++i) {
        const InfoItemKind kind = watermark ? watermark->Watermark().lineKinds[i] : InfoItemKind::None;
        if (Combo(editor.dialog, lines[i].kindCombo, editor.mode).SelectValue(kind)) {
            ShowLineValue(editor, lines[i].edit, kind);
        }
        if (watermark) {
            editor.mode.SetText(editor.dialog, lines[i].edit, watermark->GetText(kLineTextFields[i]));
        }
    }
}

std::wstring LineValues::ValueOf(const LineEditor& editor, InfoItemKind kind) {
    using enum InfoItemKind;
    // Only a job knows these two, so their names stand for them.
    if (kind == JobName || kind == JobId) return LoadText(editor.strings, NameId(kind));
    if (!editor.watermark) return {};

    const bool ansi = editor.mode.ansi;
    switch (kind) {
        case ComputerName:
            return Cached(m_computerName, [&] { return CSPKGSettings::GetComputerName(ansi); });
        case UserName: return Cached(m_userName, [&] { return CSPKGSettings::GetUserName(ansi); });
        case MacAddress: return Cached(m_macAddress, CSPKGSettings::GetMACAddress);
        case IpAddress: return Cached(m_ipAddress, [&] { return editor.watermark->GetIPAddress(); });
        case DateAndTime: return CSPKGSettings::GetDateTimeFormat(ansi);
        case Date: return CSPKGSettings::GetDateFormat(ansi);
        case Time: return CSPKGSettings::GetTimeFormat(ansi);
        default: return {};
    }
}
