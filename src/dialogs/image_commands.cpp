#include "dialogs/image_commands.h"

#include <commdlg.h>

#include "base/files.h"
#include "dialogs/new_image_dialog.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/language.h"
#include "module/watermark_image.h"
#include "resource.h"

namespace {

std::optional<std::wstring> RunEditor(const CQIEEditIF& editor, IEProcessParam request) {
    if (!editor.Process(request)) return std::nullopt;
    return Widen(FieldText(request.fileName), GetACP());
}

struct ImageProblem {
    UINT message = 0;
    // The check shows the message only for a file that it has tried to read; the dialog's OK says
    // something in any case.
    bool shown = true;
};

ImageProblem FindImageProblem(CApiDriverObject& driver, const std::wstring& path) {
    if (!HasExtension(path, kEditorImageExtension)) return {IDS_MSG_IMAGE_INVALID, false};
    if (!CanReadFile(path)) return {IDS_MSG_IMAGE_NOT_FOUND};
    const EditorImage image(driver, path);
    if (!image.HasEditor()) return {IDS_MSG_IMAGE_INVALID, false};
    return image.DrawsAnImage(GetActiveWindow()) ? ImageProblem{} : ImageProblem{IDS_MSG_IMAGE_INVALID};
}

}  // namespace

std::optional<std::wstring> ImageCommands::BrowseImageFile() const {
    const std::wstring extension = kEditorImageExtension;
    const std::wstring filter =
        LoadText(strings, IDS_IMAGE_FILES) + L" (" + extension + L")" + L'\0' + L'*' + extension + L'\0';
    const std::wstring title = LoadText(strings, IDS_BROWSE_IMAGE_TITLE);
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                          .lpstrFilter = filter.c_str(),
                          .nFilterIndex = 1,
                          .lpstrFile = path,
                          .nMaxFile = MAX_PATH,
                          .lpstrTitle = title.c_str(),
                          .Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                          .lpstrDefExt = &extension[1]};
    if (!GetOpenFileNameW(&request)) return std::nullopt;
    return std::wstring(FieldText(path));
}

std::optional<std::wstring> ImageCommands::NewImage(PrivateDevMode job, CApiCtrlSetCollection& host) const {
    const CQIEEditIF editor(DriverDirectory(driver));
    CNewImageDlg dialog;
    if (dialog.DoModal(owner, job, host) != BaseDlg::kAccepted) return std::nullopt;
    return RunEditor(editor, {.command = IEProcessParam::Command::New,
                              .owner = owner,
                              .width = dialog.Width(),
                              .height = dialog.Height(),
                              .resolution = dialog.Resolution()});
}

std::optional<std::wstring> ImageCommands::EditImage(std::wstring_view path) const {
    IEProcessParam request{.command = IEProcessParam::Command::Edit, .owner = owner};
    SetFieldText(request.fileName, EditorFileName(path));
    if (FieldText(request.fileName).empty()) return std::nullopt;
    return RunEditor(CQIEEditIF(DriverDirectory(driver)), request);
}

UINT ImageCommands::ValidateImageFile(const std::wstring& path, bool showMessages) const {
    const ImageProblem problem = FindImageProblem(driver, path);
    if (problem.message && problem.shown && showMessages) {
        text.ShowMessage(owner, LoadText(strings, problem.message),
                         CaptionFromLabel(LoadText(strings, IDS_TITLE), language),
                         ReadingFlags(IsRightToLeft(language)));
    }
    return problem.message;
}
