// What the edits of a watermark's three lines show for each kind of line.
#pragma once

#include <span>

#include "module/settings.h"
#include "ui/text_mode.h"

inline constexpr FieldId kLineKindFields[] = {FieldId::Line1Kind, FieldId::Line2Kind, FieldId::Line3Kind};
inline constexpr FieldId kLineTextFields[] = {FieldId::Line1Text, FieldId::Line2Text, FieldId::Line3Text};

struct LineControls {
    int kindCombo;
    int edit;
};

// The kinds whose text is this machine's, and is taken again whenever an entry is chosen.
constexpr bool IsMachineValue(InfoItemKind kind) {
    using enum InfoItemKind;
    return kind == ComputerName || kind == MacAddress || kind == DateAndTime || kind == UserName ||
           kind == Date || kind == IpAddress || kind == Time;
}

// The kinds whose line shows a value of its own: this machine's, or the word that stands for the job's.
constexpr bool HasLineValue(InfoItemKind kind) {
    return IsMachineValue(kind) || kind == InfoItemKind::JobName || kind == InfoItemKind::JobId;
}

// Where the lines are shown, and whose they are.
struct LineEditor {
    HWND dialog;
    TextMode mode;
    CResourceHandler* strings;
    CSPKGSettings* watermark;  // Null when none is being edited.
    // What happens to the edit of a line that becomes the user's own text.
    bool emptiesUserText = false;
    bool focusesUserText = false;
};

// Asks the machine for each of its names once, or until it answers.
class LineValues {
public:
    // The edit is enabled only for the user's own text. Its change notification is raised as usual.
    void ShowLineValue(const LineEditor& editor, int edit, InfoItemKind kind);

    // Selects each line's kind in its filled combo box and shows its value; then shows the stored texts.
    void ShowLines(const LineEditor& editor, std::span<const LineControls, kWatermarkLines> lines);

    // Empty for no kind and for the user's own text.
    std::wstring ValueOf(const LineEditor& editor, InfoItemKind kind);

private:
    std::wstring m_computerName;
    std::wstring m_userName;
    std::wstring m_macAddress;
    std::wstring m_ipAddress;
};
