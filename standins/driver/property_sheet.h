// The driver's property sheet, reduced to the module's page above OK and Cancel.
#pragma once

#include "driver/driver.h"
#include "driver/plugin.h"

#include <commctrl.h>
#undef PropertySheet  // Also the name of our class.

namespace standin {

class PropertySheet {
public:
    // Creates the module's collection and gives it the host's objects, which validates the DEVMODE's block.
    // There is no window yet. Throws when the module has no page.
    PropertySheet(Driver& driver, const PlugIn& plugin);
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;
    ~PropertySheet();

    CApiCtrlSetCollection& Collection() { return *m_collection; }
    CApiControlSet& Page() { return *m_page; }

    // Sizes the sheet to the page, shows both and activates the page. Throws when the page has no window.
    void Open();
    bool IsOpen() const { return IsWindow(Window()); }
    HWND Window() const { return m_window.Get(); }
    HWND PageWindow() const;

    // Leaves, validates and applies the page. False when the page refuses.
    bool Apply();
    // What the two buttons do. Ok closes the sheet only when Apply succeeds; Cancel takes the DEVMODE back
    // to what it was when the sheet opened.
    bool Ok();
    void Cancel();

    // Handles a message as the sheet's loop does, so that Tab, Enter and access keys work.
    void Dispatch(MSG message);
    // Runs the open sheet until the user closes it. True for OK.
    bool Run();

    // Deletes the collection and its page, and leaves the sheet's window standing.
    void DeleteCollection();

private:
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code, HWND control);
    void FitAround(SIZE page);
    void Close(int button);

    Driver& m_driver;
    UniqueInterface<CApiCtrlSetCollection> m_collection;
    CApiControlSet* m_page = nullptr;
    UniqueWindow m_window;
    bool m_confirmed = false;
};

}  // namespace standin
