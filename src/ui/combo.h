// A view of one combo box: filling it from a list, selecting in it, and keeping a record in line with it.
#pragma once

#include "module/settings.h"
#include "ui/combo_items.h"
#include "ui/text_mode.h"

class Combo {
public:
    Combo(HWND dialog, int id, TextMode mode) : m_window(GetDlgItem(dialog, id)), m_mode(mode) {}

    HWND Window() const { return m_window; }
    // The same box, for texts in another code page.
    Combo WithCodePage(UINT codePage) const;

    void Clear() const { Send(CB_RESETCONTENT); }
    // False when the box refuses the text.
    bool Add(std::wstring_view text, LPARAM data) const { return Append(text, data) >= 0; }
    // The item's position, or -1 when the box refuses the text. A missing box answers 0.
    int Append(std::wstring_view text, LPARAM data) const;
    enum class ItemData { Value, Index };
    // What a fill does with the rest of its items after the box refuses one.
    enum class Refused { Stop, Skip };

    // These replace the items and answer false when one is refused. The item data is the value unless
    // asked for the index, and the colour's index.
    bool Fill(const ComboItems& items, ItemData data = ItemData::Value,
              Refused refused = Refused::Stop) const;
    bool Fill(const ColorItems& items, Refused refused = Refused::Stop) const;

    int Count() const { return Send(CB_GETCOUNT); }
    // Empty outside the list.
    std::wstring Text(int index) const;
    uint32_t Data(int index) const { return Send(CB_GETITEMDATA, index); }

    // -1 stands for no item.
    int Selection() const { return m_window ? Send(CB_GETCURSEL) : -1; }
    void Select(int index) const { Send(CB_SETCURSEL, index); }
    int FindData(uint32_t value) const;

    // False, with the selection left alone, when no item has the value.
    bool SelectValue(auto value) const {
        const int index = FindData(static_cast<uint32_t>(value));
        if (index >= 0) Select(index);
        return index >= 0;
    }
    // These fall back to the first item.
    void SelectComboItemByData(auto value) const {
        if (!SelectValue(value)) Select(0);
    }
    void SelectColorByName(std::wstring_view name) const;

    // These select what the watermark holds. When it is not offered they select the first item, and the
    // watermark, which may be null, shows it in place of its own.
    void SyncComboWithRecord(CSPKGSettings* watermark, FieldId field) const;
    void SyncColorName(CSPKGSettings* watermark) const;
    // The item of a colour's name, ignoring case, or -1.
    int FindColorName(std::wstring_view name) const;

    void SetDroppedWidth(int width) const { Send(CB_SETDROPPEDWIDTH, width); }
    // Gives the list the box's own width and `extra`, with room for a scroll bar beside them.
    void SetComboDroppedWidth(int extra = 0) const;

private:
    int Send(UINT message, WPARAM first = 0, LPARAM second = 0) const {
        return static_cast<int>(SendMessageW(m_window, message, first, second));
    }

    HWND m_window;
    TextMode m_mode;
};
