#include "ui/combo.h"

#include "formats/text.h"

Combo Combo::WithCodePage(UINT codePage) const {
    Combo combo = *this;
    combo.m_mode.codePage = codePage;
    return combo;
}

int Combo::Append(std::wstring_view text, LPARAM data) const {
    const LRESULT index = m_mode.SendText(m_window, CB_ADDSTRING, 0, text);
    if (index < 0) return -1;
    Send(CB_SETITEMDATA, index, data);
    return static_cast<int>(index);
}

namespace {

// `item` gives the text and the item data of entry i.
bool FillCombo(const Combo& combo, int count, Combo::Refused refused, auto item) {
    combo.Clear();
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const auto [text, data] = item(i);
        if (combo.Add(text, data)) continue;
        if (refused == Combo::Refused::Stop) return false;
        complete = false;
    }
    return complete;
}

}  // namespace

bool Combo::Fill(const ComboItems& items, ItemData data, Refused refused) const {
    return FillCombo(*this, items.Count(), refused, [&](int i) {
        const LPARAM value = data == ItemData::Index ? i : items.At(i)->value;
        return std::pair(FieldText(items.At(i)->text), value);
    });
}

bool Combo::Fill(const ColorItems& items, Refused refused) const {
    return FillCombo(*this, items.Count(), refused,
                     [&](int i) { return std::pair(FieldText(items.At(i)->name), static_cast<LPARAM>(i)); });
}

std::wstring Combo::Text(int index) const {
    if (m_mode.ansi) {
        const LRESULT length = SendMessageA(m_window, CB_GETLBTEXTLEN, index, 0);
        if (length <= 0) return {};
        std::string text(length, '\0');
        SendMessageA(m_window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        return m_mode.Widen(FieldText(std::span(text)));
    }
    const int length = Send(CB_GETLBTEXTLEN, index);
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    Send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return std::wstring(FieldText(std::span(text)));
}

int Combo::FindData(uint32_t value) const {
    for (int i = 0; i < Count(); ++i) {
        if (Data(i) == value) return i;
    }
    return -1;
}

void Combo::SelectColorByName(std::wstring_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (Text(i).starts_with(name)) return Select(i);
    }
    Select(0);
}

void Combo::SyncComboWithRecord(CSPKGSettings* watermark, FieldId field) const {
    const uint32_t stored = watermark ? watermark->GetNumber(field) : 0;
    // The guard pattern has a switch of its own, so no list needs to offer it.
    const bool isGuard = field == FieldId::Pattern && static_cast<Pattern>(stored) == Pattern::Guard;
    if (SelectValue(stored) || isGuard || Count() <= 0) return;
    Select(0);
    if (watermark) watermark->Repair(field, Data(0));
}

void Combo::SyncColorName(CSPKGSettings* watermark) const {
    if (Count() <= 0) return;
    if (!watermark) return Select(0);
    const int index = FindColorName(watermark->GetText(FieldId::ColorName));
    Select(std::max(index, 0));
    if (index < 0) watermark->Repair(FieldId::ColorName, Text(0));
}

int Combo::FindColorName(std::wstring_view name) const {
    constexpr size_t kComparedLength = 31;
    return static_cast<int>(
        m_mode.SendText(m_window, CB_FINDSTRINGEXACT, -1, CutText(name, kComparedLength)));
}

void Combo::SetComboDroppedWidth(int extra) const {
    constexpr int kBorders = 2;
    RECT bounds;
    if (!GetWindowRect(m_window, &bounds)) return;
    SetDroppedWidth(bounds.right - bounds.left + extra + kBorders +
                    std::max(GetSystemMetrics(SM_CXVSCROLL), 0));
}
