// What a user does to a dialog's controls, and sees in them. Acting on a control that is missing or
// disabled fails the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/handles.h"

void Click(HWND dialog, int id);
// Replaces an edit's text, key by key.
void Type(HWND dialog, int id, std::wstring_view text);
// Picks a combo box's item by its text.
void Choose(HWND dialog, int id, const std::wstring& item);

std::wstring TextOf(HWND window);
std::wstring TextOf(HWND dialog, int id);
std::vector<std::wstring> ItemsOf(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);

// Runs `open`, which must open one modal dialog, and `use` on that dialog once it is up. `use` must close it.
// Calls may nest, for a dialog that opens another.
void WithDialog(const std::function<void()>& open, const std::function<void(HWND)>& use);
// The same for dialogs that follow one another.
void WithDialogs(const std::function<void()>& open, std::vector<std::function<void(HWND)>> uses);

// A window to own dialogs or hold a preview. Like the page, it belongs to the module, whose resources they
// load.
UniqueWindow MakeOwnerWindow(HMODULE module);
