// Asks for the password that locks the settings. It judges nothing: after OK the UI record's typed
// password holds the text, and after Cancel it is empty.
#pragma once

#include "dialogs/base_dialog.h"

class CIDTrkPsdConfDlg final : public BaseDlg {
public:
    CIDTrkPsdConfDlg() : BaseDlg(HelpContext::Password) {}

private:
    UINT GetTemplateId() const override;
    bool HasAnsiWindow() const override { return false; }
    void OnInitDialog() override;
    void OnCommand(int id, int notification) override;

    void SetEditFont();

    UniqueFont m_editFont;
};
