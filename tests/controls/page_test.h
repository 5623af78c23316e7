// The fixture of the tests that work the page on the stand-in's sheet, as its host and its user do.
#pragma once

#include "driver/property_sheet.h"
#include "formats/text.h"
#include "module/default_records.h"
#include "module/list_store.h"
#include "resource.h"
#include "support/printer_test.h"
#include "support/user.h"

inline constexpr wchar_t kSaveQuestion[] = L"Do you want to save the changes";

// Open has to run before whatever uses sheet or page: until then the optional is empty and page is
// null. The helpers that read or write the stored list and the job's block work on driver alone
// and need no open sheet.
class PageTest : public PrinterTest {
protected:
    using Names = std::vector<std::wstring>;

    void Open() {
        // emplace destroys a sheet that is still there before it builds the next, so a test may
        // open twice. page is then fetched again, as the old handle belonged to the earlier sheet.
        sheet.emplace(driver, plugin);
        sheet->Open();
        page = sheet->PageWindow();
    }
    // With that entry picked from the list.
    void Open(const std::wstring& watermark) {
        Open();
        Pick(watermark);
    }
    void Pick(const std::wstring& watermark) const { Choose(page, IDC_PAGE_WATERMARKS, watermark); }
    std::wstring Picked() const { return TextOf(page, IDC_PAGE_WATERMARKS); }
    void SaveAs(std::wstring_view name) const {
        Type(page, IDC_PAGE_NAME, name);
        Click(page, IDC_PAGE_SAVE);
    }
    // Answers the question about unsaved edits with Yes.
    void ApplyEdits() {
        // The answer has to be registered first, because the question comes up while Apply is
        // still running.
        messages.Expect(kSaveQuestion, IDYES);
        EXPECT_TRUE(sheet->Apply());
    }

    int Focused() const { return GetDlgCtrlID(GetFocus()); }
    // A key goes down and up, through the sheet's message loop.
    void Press(UINT key) {
        // GetFocus is read anew for each message, so when the key-down moves the focus, as Tab
        // does, the key-up goes to the control that now has it. 0xC0000001 sets bits 30 and 31,
        // for a key that was down and is being released, with a repeat count of 1.
        for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
            PostMessageW(GetFocus(), message, key, message == WM_KEYUP ? 0xC0000001 : 1);
            Pump();
        }
    }
    // Another key-down of a key that is held, as the keyboard repeats it.
    void HoldDown(UINT key) {
        // Bit 30 says that the key was already down; bit 31 stays clear, as it is not being
        // released.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0x40000001);
        Pump();
    }
    void Press(int control, UINT key) {
        // With TRUE, the first parameter is a window handle and not a direction. Unlike a bare
        // SetFocus, this message also lets the dialog update its default button.
        SendMessageW(sheet->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(page, control)),
                     TRUE);
        Press(key);
    }
    void Pump() {
        // Runs until the queue is empty and never waits, so messages that a dispatched one posts
        // are handled in the same call.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) sheet->Dispatch(message);
    }

    int ToolState(int toolbar, int button) const {
        return static_cast<int>(SendDlgItemMessageW(page, toolbar, TB_GETSTATE, button, 0));
    }
    void ClickTool(int toolbar, int button) const {
        RECT place{};
        // TB_GETRECT takes the button's command id and answers in the toolbar's client
        // coordinates, which the mouse messages below use too. A button from 23 to 46 is clicked
        // at 34.
        SendDlgItemMessageW(page, toolbar, TB_GETRECT, button, reinterpret_cast<LPARAM>(&place));
        const LPARAM middle = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        SendDlgItemMessageW(page, toolbar, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendDlgItemMessageW(page, toolbar, WM_LBUTTONUP, 0, middle);
    }

    // The controls that Tab stops at.
    std::vector<int> UsableControls() const {
        std::vector<int> ids;
        // Walks the page's direct children in z-order, which is the order in which Tab visits
        // them, so tests can compare the order as well.
        for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const bool isStop = GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP;
            if (isStop && IsWindowEnabled(control)) ids.push_back(GetDlgCtrlID(control));
        }
        return ids;
    }
    // The pixels along the preview's diagonal.
    std::vector<COLORREF> Preview() const {
        const auto picture = standin::Picture::Of(GetDlgItem(page, IDC_PAGE_PREVIEW));
        std::vector<COLORREF> diagonal;
        // One pixel for each row: in a picture of 200 by 100, row 50 gives column 100 and the last
        // row, 99, gives column 198, so the column stays inside the picture.
        for (int y = 0; y < picture.Height(); ++y)
            diagonal.push_back(picture.At(y * picture.Width() / picture.Height(), y));
        return diagonal;
    }
    void Screenshot(const std::wstring& state) const {
        SaveScreenshot(standin::Picture::Of(sheet->Window()), L"page_" + state);
    }

    // The watermark list as the driver's stores hold it.
    CSecurityPkgLinkFromToReg StoredList() {
        // A new list is loaded at each call, so it shows what has been saved since the last one.
        CSecurityPkgLinkFromToReg list(driver.Settings(), nullptr, driver);
        list.LoadWatermarks();
        return list;
    }
    static Names NamesFrom(const CSecurityPkgLinkFromToReg& list, size_t first) {
        Names names;
        for (size_t i = first; i < list.Count(); ++i) names.emplace_back(list.GetAt(i)->Name());
        return names;
    }
    Names StoredCustomNames() { return NamesFrom(StoredList(), kBuiltInWatermarks); }
    SecurityWatermarkRecord Stored(std::wstring_view name) {
        const auto list = StoredList();
        EXPECT_TRUE(list.FindByName(name)) << std::wstring(name) << " is not stored";
        return *list.FindWatermark(name);
    }
    // Adds a watermark whose first line is its name.
    void Store(std::wstring_view name, const std::function<void(SecurityWatermarkRecord&)>& change = {}) {
        // The name and first line are set before change runs, so change can still override them.
        SecurityWatermarkRecord record = MakeNewWatermark(driver, CResourceHandler::For(driver).get());
        SetFieldText(record.name, name);
        SetFieldText(record.lineTexts[0], name);
        if (change) change(record);
        auto list = StoredList();
        list.AddWatermark(record, driver.perUser);
        list.SaveWatermarks();
    }
    // Makes the job name an entry.
    SecurityPkgPluginData& SetChoice(std::wstring_view name, uint32_t index,
                                     MarkKind kind = MarkKind::Watermark) {
        // Only the index that belongs to kind is set; the other keeps its default.
        SecurityPkgPluginData block{.on = true, .option = kind};
        SetFieldText(block.entryName, name);
        (kind == MarkKind::Watermark ? block.watermarkIndex : block.idTrackingIndex) = index;
        driver.SetBlock(block);
        // Refers to the block that the driver holds, not to the local one, so a test can go on
        // editing the job through it.
        return *driver.Block();
    }
    std::wstring AppliedName() { return std::wstring(FieldText(driver.Block()->entryName)); }

    std::optional<standin::PropertySheet> sheet;
    HWND page = nullptr;
};
