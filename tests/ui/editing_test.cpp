#include "formats/text.h"
#include "ui/controls.h"
#include "ui/edits.h"
#include "ui/form_test.h"
#include "ui/layout.h"
#include "ui/line_values.h"

namespace {

constexpr LineControls kLines[] = {{1, 11}, {2, 12}, {3, 13}};
constexpr int kEdit = kLines[0].edit;

class Editing : public FormTest {
protected:
    Editing() {
        ComboItems kinds;
        LoadItems(kinds, strings.get(), kLineKindChoices);
        for (const LineControls& line : kLines) {
            AddCombo(line.kindCombo).Fill(kinds);
            AddEdit(line.edit);
        }
    }

    LineValues values;
    LineEditor editor{Form(), {}, strings.get(), &watermark};
};

TEST_F(Editing, LineShowsWhatItsKindStandsForAndCannotBeTypedIn) {
    using enum InfoItemKind;
    const std::pair<InfoItemKind, std::wstring> cases[] = {
        {ComputerName, CSPKGSettings::GetComputerName(false)},
        {UserName, CSPKGSettings::GetUserName(false)},
        {MacAddress, CSPKGSettings::GetMACAddress()},
        {IpAddress, watermark.GetIPAddress()},
        {Date, CSPKGSettings::GetDateFormat(false)},
        {Time, CSPKGSettings::GetTimeFormat(false)},
        {DateAndTime, CSPKGSettings::GetDateTimeFormat(false)},
        {JobName, L"Job name"},
        {None, L""},
        {JobId, L"Job ID"},
        {static_cast<InfoItemKind>(77), L""}};
    for (const auto& [kind, text] : cases) {
        EnableControl(Form(), kEdit);
        values.ShowLineValue(editor, kEdit, kind);
        EXPECT_EQ(TextOf(Form(), kEdit), text);
        EXPECT_FALSE(IsEnabled(Form(), kEdit));
    }
}

TEST_F(Editing, MachineIsAskedUntilItAnswersAndThenNoMore) {
    int asked = 0;
    const auto slow = FAKE(GetComputerNameW, [&](wchar_t* name, DWORD* size) {
        const std::wstring answer = ++asked == 1 ? L"" : L"DESK";
        SetFieldText(std::span(name, *size), answer);
        *size = answer.size();
        return TRUE;
    });
    for (int i = 0; i < 4; ++i) values.ShowLineValue(editor, kEdit, InfoItemKind::ComputerName);
    EXPECT_EQ(TextOf(Form(), kEdit), L"DESK");
    EXPECT_EQ(asked, 2);
}

TEST_F(Editing, UserTextOpensEmptyUnlessTheWatermarkIsPredefined) {
    editor.emptiesUserText = true;
    for (const bool predefined : {true, false}) {
        Store([&](auto& r) { r.predefined = predefined; });
        values.ShowLineValue(editor, kEdit, InfoItemKind::JobId);
        values.ShowLineValue(editor, kEdit, InfoItemKind::UserText);
        EXPECT_EQ(TextOf(Form(), kEdit), predefined ? L"Job ID" : L"");
        EXPECT_EQ(IsEnabled(Form(), kEdit), !predefined);
    }
}

TEST_F(Editing, LinesEndWithTheirStoredTexts) {
    editor.emptiesUserText = true;
    Store([&](auto& r) {
        r.lineKinds[1] = InfoItemKind::UserName;
        r.lineKinds[2] = static_cast<InfoItemKind>(77);
        SetFieldText(r.lineTexts[0], L"Secret");
        SetFieldText(r.lineTexts[1], L"somebody");
    });
    values.ShowLines(editor, kLines);
    EXPECT_EQ(TextOf(Form(), kLines[0].edit), L"Secret");
    EXPECT_EQ(TextOf(Form(), kLines[1].edit), L"somebody");
    EXPECT_EQ(TextOf(Form(), kLines[1].kindCombo), L"User name");
    EXPECT_FALSE(IsEnabled(Form(), kLines[1].edit));
    EXPECT_EQ(Combo(Form(), kLines[2].kindCombo, {}).Selection(), -1);
}

TEST_F(Editing, TextOfTheWrongLengthIsRefusedWithABeep) {
    int beeps = 0;
    const auto speaker = FAKE(MessageBeep, [&](UINT) { return ++beeps; });
    const auto read = [&](std::wstring_view typed) {
        Type(Form(), kEdit, typed);
        SendDlgItemMessageW(Form(), kEdit, EM_SETSEL, 2, 2);
        return ReadChangedText(Form(), kEdit, {}, L"old", {1, 4});
    };
    EXPECT_EQ(read(L"old"), std::nullopt);
    EXPECT_EQ(read(L"four"), L"four");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(read(L""), std::nullopt);
    EXPECT_EQ(read(L"fives"), std::nullopt);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(TextOf(Form(), kEdit), L"old");
    EXPECT_EQ(SendDlgItemMessageW(Form(), kEdit, EM_GETSEL, 0, 0), MAKELONG(2, 2));
}

TEST_F(Editing, LayoutScalesGroupsAndSkipsMissingControls) {
    static constexpr LayoutStep kTrade[] = {Widen(1, 1, 0), Move(kEdit, 1, 0), Widen(kEdit, -1, 0)};
    constexpr LayoutStep kSteps[] = {Scaled(kTrade, 30), Move(99, 5, 5), Move(kEdit, 0, -10),
                                     Widen(kEdit, 0, 2), DropWidth(1, 160)};
    ApplyLayout(Form(), kSteps);
    const RECT edit = GetControlRect(Form(), kEdit);
    EXPECT_EQ(std::tuple(edit.left, edit.top, edit.right, edit.bottom), std::tuple(40, 10, 110, 92));
    EXPECT_EQ(GetControlRect(Form(), 1).right, 140);
    EXPECT_EQ(SendDlgItemMessageW(Form(), 1, CB_GETDROPPEDWIDTH, 0, 0), 160);
}

}  // namespace
