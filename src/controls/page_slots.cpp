// The slots through which the host sizes, shows, activates, leaves and applies the page.
#include "controls/plugin_block.h"
#include "controls/security_page.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "ui/controls.h"

// The window goes first: its last messages still use the other members.
ApiCtrlSetSecurityPkg::~ApiCtrlSetSecurityPkg() { m_window.Reset(); }

SIZE* ApiCtrlSetSecurityPkg::GetPageSize(SIZE* result) {
    if (!m_window) CreatePageWindow(GetDesktopWindow());
    RECT bounds{};
    if (m_window) GetWindowRect(Window(), &bounds);
    *result = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    return result;
}

bool ApiCtrlSetSecurityPkg::Show(HWND parent) {
    if (!parent) {
        InitPage();
        if (!m_window) return false;
        ShowWindow(Window(), SW_HIDE);
        return true;
    }

    if (m_window) {
        SetParent(Window(), parent);
    } else {
        CreatePageWindow(parent);
    }
    // A page whose window could not be made is set up all the same.
    InitPage();
    if (m_window) ShowWindow(Window(), SW_SHOW);
    return true;
}

void ApiCtrlSetSecurityPkg::AttachHostData(CApiDriverObject* driver) {
    if (!IsSetUp() || !driver || !driver->GetPrivateDevMode() || !driver->GetDevMode()) return;
    LoadLists();
    resetMenuParam(false);
}

void ApiCtrlSetSecurityPkg::OnSetActive(uint32_t) {
    if (!IsSetUp()) return;
    if (!UI().KeepsLockButton()) m_hLockButton.Reset();
    if (Driver().GetDevMode() && Job().Exists() && UI().Exists()) resetMenuParam(true);
}

bool ApiCtrlSetSecurityPkg::OnKillActive(uint32_t) {
    if (!IsSetUp()) return true;
    if (!CheckPageRange(IDS_TITLE)) return false;
    ReconcileWithHost();
    m_idRecords->SaveIDRecords();
    return true;
}

bool ApiCtrlSetSecurityPkg::ValidatePage() {
    if (!IsSetUp()) return true;
    if (!CheckPageRange(IDS_MESSAGE_CAPTION)) return false;
    if (m_bChanged) SetPluginChanged(Driver());
    return true;
}

// False keeps the sheet open.
bool ApiCtrlSetSecurityPkg::OnApply() {
    if (!m_bInitialised) return true;
    if (std::exchange(m_bSkipApply, false)) {
        FocusControl(Sheet(), IDOK);
        RestoreDefaultButton();
        return false;
    }

    // Only a watermark's edits are asked about. Those left behind under "[None]" go with the list as they
    // are, and are not asked about again.
    if (ComboBox(IDC_PAGE_WATERMARKS).Selection() == kNonePosition) m_bModified = false;
    if (m_pEditSettings && HasUnsavedEdits()) {
        if (!CheckWatermarkInput()) return false;
        // Without the driver the edits could be neither saved nor applied.
        if (!HostDriver()) return false;
        if (AskToSave(MB_YESNO) != IDYES) return true;
        // A refused name, or keeping the other entry of the typed name, leaves the edits in the entry under
        // the name it has, and they go on with it.
        SaveWatermark();
        if (std::exchange(m_bRefocusName, false)) FocusControl(Window(), IDC_PAGE_NAME);
    }
    if (!HostDriver()) return true;
    // The job names a watermark that is gone, or holds a block that the page did not load. The page shows
    // "[None]", so that is what the user accepts, where the user may choose.
    if (m_nOption == MarkKind::Watermark && !m_bOn && MayChoose()) ClearChoice(m_pluginData);

    StorePluginBlock(Driver(), m_pluginData, MayChoose() ? OtherBlock::GivesWay : OtherBlock::Stays);
    if (!m_bWasOff || m_pluginData.on) ReconcileWithHost();
    if (AreListsReadOnly()) return true;
    WriteWatermarks();
    m_idRecords->SaveIDRecords();
    return true;
}

uint32_t ApiCtrlSetSecurityPkg::GetPluginData(uint32_t id, void* buffer, uint32_t count) {
    return DescribePluginBlock(id, buffer, count);
}

bool ApiCtrlSetSecurityPkg::LoadStringPair(uint32_t id, wchar_t* wide, char* bytes) {
    if (!wide || !bytes) return false;
    const std::span wideBuffer(wide, MAX_PATH);
    SetFieldText(wideBuffer, LoadString(id));
    SetFieldText(std::span(bytes, MAX_PATH),
                 NarrowToFit(FieldText(wideBuffer), m_text.codePage, MAX_PATH - 1, m_text.owner));
    return true;
}

void ApiCtrlSetSecurityPkg::ReconcileWithHost() {
    m_reconciliation.ReconcileWithHost(Driver(), HostSystem(), m_pluginData.on, m_text.codePage);
}
