// What the dialogs share that add or edit one entry of the page's list.
#pragma once

#include "dialogs/base_dialog.h"
#include "dialogs/preview.h"
#include "ui/combo.h"

class EntryDlg : public BaseDlg {
public:
    enum class Mode { Add, Edit };

    // True when it ended with OK.
    bool DoModal() { return BaseDlg::DoModal(m_owner, m_job, *m_host) == kAccepted; }

protected:
    // Edit mode starts from `entry`, add mode from the defaults, and in both only OK writes to it.
    EntryDlg(HelpContext helpContext, CApiCtrlSetCollection& host, HWND owner, Mode mode, PrivateDevMode job,
             CSPKGSettings& entry, UINT codePage)
        : BaseDlg(helpContext),
          m_mode(mode),
          m_entry(entry),
          m_entryText{IsAnsiHost(host.GetHostSystem()), codePage, kEntryTextOwner},
          m_owner(owner) {
        m_host = &host;
        m_job = job;
    }

    Combo ComboOf(int id) const { return {m_window, id, m_entryText}; }
    PreviewHost HostOfPreview() const {
        return {m_window, m_job, &System(), &Driver(), Driver().GetDevMode()};
    }

    const Mode m_mode;
    CSPKGSettings& m_entry;
    const TextMode m_entryText;  // For the entry's own texts, which go by the system's code page.
    bool m_initialising = true;
    bool m_changed = false;  // Whether OK tells the host.

private:
    HWND m_owner;
};
