// What the page takes from its language: template, code page, access keys, and room for longer texts.
// Its font is in ui/ui_language.h.
#pragma once

#include "host/language.h"

struct PageTemplate {
    UINT id;
    UINT codePage;
};

// `language` is the one that SettleUiLanguage gives; the host's own decides between two Latin faces.
PageTemplate ChooseTemplate(LANGID language, LANGID hostLanguage);

// Virtual-key codes.
struct AccessKeys {
    UINT newKey;
    UINT deleteKey;
    UINT editKey;

    bool operator==(const AccessKeys&) const = default;
};

AccessKeys AccessKeysFor(LANGID language);

// Moves and widens the controls from where they are, so it is for once in a page window's life.
void RelayoutForLanguage(HWND page, CApiDriverObject& driver);
// The same before the footer's toolbar is filled, by `language` as SetUpLanguage gives it.
void MakeRoomBesideFooterToolbar(HWND page, LANGID language);

// The language by which the toolbars and the lock button are set up in a new window: the page's own, or on
// later Windows often the host's, which chose a Latin template and, when the page's font is made with the
// window, a Latin face. Once the page is laid out, it goes by its own language again.
LANGID SetUpLanguage(LANGID language, LANGID hostLanguage, bool makesFont = true);
// In pixels, to the left when negative: the sheet's own buttons need more room in some languages.
int LockButtonShift(LANGID language);
