// What the modal dialogs share: the host, the language and its font, the message loop, and help.
#pragma once

#include <memory>
#include <span>

#include "host/module_interfaces.h"
#include "host/records.h"
#include "ui/controls.h"
#include "ui/text_mode.h"
#include "ui/ui_language.h"

class BaseDlg {
public:
    // The numbers by which the host's small help knows the dialogs.
    enum class HelpContext : UINT {
        Calibration = 2502,
        Watermark = 2504,
        IDTracking = 2703,
        Password = 2717
    };

    static constexpr int kAccepted = 1;
    static constexpr int kCancelled = 0;
    static constexpr int kNotCreated = -1;

    BaseDlg(const BaseDlg&) = delete;
    BaseDlg& operator=(const BaseDlg&) = delete;
    virtual ~BaseDlg() = default;

    // One of the three results above. Templates and bitmaps come from the owner's module.
    int DoModal(HWND owner, PrivateDevMode job, CApiCtrlSetCollection& host);

protected:
    explicit BaseDlg(HelpContext helpContext) : m_helpContext(helpContext) {}

    // How the owner-drawn combo boxes learn the height of their items. They ask while the dialog is being
    // made, before it has its object; without an answer they keep the system's height.
    enum class ItemHeight { System, SwatchFromStart, SwatchOnceOpen };

    // Everything below runs inside DoModal, where both of the host's objects exist.
    virtual UINT GetTemplateId() const = 0;
    virtual ItemHeight ItemHeights() const { return ItemHeight::System; }
    virtual bool HasAnsiWindow() const { return m_text.ansi; }
    virtual void OnInitDialog() = 0;
    // Esc and the close box arrive as IDCANCEL.
    virtual void OnCommand(int id, int notification) = 0;
    // Any other message from WM_INITDIALOG on, except those for help.
    virtual INT_PTR HandleMessage(UINT, WPARAM, LPARAM) { return FALSE; }
    // The topic for F1 on a control, or null for none.
    virtual const char* HelpTopic(int control) const;

    // Asked of the collection each time, so that the dialog follows the host's objects.
    CApiSystemObject& System() const { return *m_host->GetHostSystem(); }
    CApiDriverObject& Driver() const { return *m_host->GetHostDriver(); }
    // Null when the host gives no installer; the texts are then empty.
    CResourceHandler* Strings() const { return m_strings.get(); }
    std::wstring GetResString(UINT id) const { return LoadText(Strings(), id); }
    bool IsRTLLanguage() const { return IsRightToLeft(m_language); }
    // These heed the host's fixed language even where the dialog has no strings.
    LANGID ShownLanguage() const { return UiLanguage(Driver()); }
    bool IsMirrored() const { return IsRightToLeft(ShownLanguage()); }

    // Sets the title too, unless its id is 0. Without strings the template's texts stay.
    void SetControlTexts(std::span<const ControlText> texts, UINT titleId);
    // Null until SetControlTexts has made it.
    HFONT SmallFont() const { return m_smallFont.Get(); }

    void End(bool accepted) const { EndDialog(m_window, accepted ? kAccepted : kCancelled); }

    HWND m_window = nullptr;
    HINSTANCE m_instance = nullptr;
    CApiCtrlSetCollection* m_host = nullptr;
    PrivateDevMode m_job;
    LANGID m_language = static_cast<LANGID>(Language::English);
    TextMode m_text;  // With the language's code page.
    // Whether to take the mirrored template, by the language that the font was chosen in.
    bool m_rightToLeft = false;

private:
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM first, LPARAM second);
    static INT_PTR CALLBACK MeasuringDlgProc(HWND window, UINT message, WPARAM first, LPARAM second);

    void Init();
    // Returns the host's own language.
    LANGID ReadLanguage();
    INT_PTR Dispatch(UINT message, WPARAM first, LPARAM second);
    void MakeSmallFont(const char* debugPrefix);
    bool KeepsTemplateFont() const;
    void OnHelp(const HELPINFO& request) const;
    void OnContextHelp(HWND control) const;

    HelpContext m_helpContext;
    std::unique_ptr<CResourceHandler> m_strings;
    UiFont m_font;
    UniqueFont m_smallFont;
};
