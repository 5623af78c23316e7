// The fixture of tests that need real controls: a window to which a test adds the ones it wants.
#pragma once

#include "module/settings.h"
#include "support/printer_test.h"
#include "support/stored_entry.h"
#include "support/user.h"
#include "ui/combo.h"

class FormTest : public PrinterTest {
protected:
    FormTest() { watermark.SetWatermarkDefaults(driver); }

    HWND Form() const { return m_form.Get(); }

    void AddEdit(int id) const { Add(L"EDIT", id, ES_AUTOHSCROLL); }
    Combo AddCombo(int id, TextMode mode = {}) const {
        Add(L"COMBOBOX", id, CBS_DROPDOWNLIST);
        return {Form(), id, mode};
    }

    std::unique_ptr<CResourceHandler> strings = CResourceHandler::For(driver);
    CSPKGSettings watermark{&driver, MarkKind::Watermark};
    const SecurityWatermarkRecord& record = watermark.Watermark();
    void Store(const std::function<void(SecurityWatermarkRecord&)>& change) {
        SetStoredWatermark(watermark, change);
    }

private:
    void Add(const wchar_t* kind, int id, DWORD style) const {
        CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | style, 10, 20, 100, 80, Form(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    UniqueWindow m_form = MakeOwnerWindow(plugin.Module());
};
