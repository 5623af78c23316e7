// What the watermark dialog does with an image file: choose one, have the editor make or change one, and
// check one.
#pragma once

#include <optional>
#include <string>

#include "host/module_interfaces.h"
#include "host/records.h"
#include "module/resource_handler.h"
#include "ui/text_mode.h"

// Made for one command; all of it is borrowed.
struct ImageCommands {
    HWND owner;
    CApiDriverObject& driver;
    CResourceHandler* strings;
    TextMode text;
    LANGID language;

    // These answer the file's path, or nothing when the user cancels or the editor is missing or fails.
    std::optional<std::wstring> BrowseImageFile() const;
    std::optional<std::wstring> NewImage(PrivateDevMode job, CApiCtrlSetCollection& host) const;
    // The editor may save the image under another name.
    std::optional<std::wstring> EditImage(std::wstring_view path) const;

    // The string that says why the file is no image of the editor's, or 0 when it is one. With
    // `showMessages` a box shows it, but not for a file of another kind or without the editor.
    UINT ValidateImageFile(const std::wstring& path, bool showMessages) const;
};
