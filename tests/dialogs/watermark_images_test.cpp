#include "base/files.h"
#include "dialogs/pictures.h"
#include "dialogs/watermark_dialog_fixture.h"
#include "host/driver_files.h"
#include "host/image_editor.h"

#include <commdlg.h>

namespace {

using testing::ElementsAre;

class WatermarkImages : public WatermarkDialog {
protected:
    WatermarkImages() {
        Store([&](auto& r) {
            r.type = WatermarkType::Image;
            SetFieldText(r.imagePath, image);
        });
    }

    // Neither template shows the image's buttons, so their commands are sent in their place.
    static void Command(HWND dialog, int id) { SendMessageW(dialog, WM_COMMAND, id, 0); }

    // Until the end of the scope, `process` takes the place of the editor's.
    standin::ImportRedirect UseEditor(void (*process)(IEProcessParam*)) {
        const auto real =
            FindExport<decltype(GetProcAddress)>(GetModuleHandleW(L"kernel32"), "GetProcAddress");
        return FAKE(GetProcAddress, [=](HMODULE library, const char* name) {
            if (name != std::string_view(kEditorExport)) return real(library, name);
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(process));
        });
    }

    const std::wstring image = folder.Directory() + L"confidential.qie";
};

TEST_F(WatermarkImages, OkKeepsAGoodImageInBothDirections) {
    const std::wstring capitals = folder.Directory() + L"CONFIDENTIAL.QIE";
    Store([&](auto& r) { SetFieldText(r.imagePath, capitals); });
    for (const LANGID language : {0x0409, 0x040D}) {
        UseLanguage(language);
        Edit([&](HWND dialog) {
            EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_FONT) || IsEnabled(dialog, IDC_WMARK_LINE1_KIND));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_WMARK_IMAGE_PATH)));
            if (language == 0x0409) SaveScreenshot(standin::Picture::Of(dialog), L"watermark-image");
        });
        EXPECT_EQ(record.imagePath, capitals);
    }
}

// As a job that prints the image, or the editor while it shows it, is doing.
TEST_F(WatermarkImages, OkTakesAnImageThatAnotherProgramIsReading) {
    const HANDLE opened =
        CreateFileW(image.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(opened, INVALID_HANDLE_VALUE);
    const UniqueKernelHandle reader(opened);
    Edit([](HWND) {});
    EXPECT_EQ(record.imagePath, image);
}

TEST_F(WatermarkImages, EachBadImageHasItsMessage) {
    const Bytes good = ReadWholeFile(image, 1 << 24).value();
    const std::pair<std::wstring, const wchar_t*> kCases[] = {
        {L"", L"Please enter an image filename."},
        {folder.Write(L"picture.bmp", good), L"Invalid image file format."},
        {folder.Directory() + L"missing.qie", L"Selected image file not found"},
        {folder.Write(L"damaged.qie", AsBytes("no image")), L"Invalid image file format."},
    };
    for (const auto& bad : kCases) {
        Store([&](auto& r) { SetFieldText(r.imagePath, bad.first); });
        Inspect([&](HWND dialog) {
            ExpectRefusal(dialog, bad.second);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_WMARK_IMAGE_PATH));
        });
    }
}

TEST_F(WatermarkImages, AMissingEditorOrAnAbsurdSizeIsRefused) {
    Inspect([&](HWND dialog) {
        {
            const auto editor =
                UseEditor([](IEProcessParam* request) { request->width = request->height = INT_MAX; });
            ExpectRefusal(dialog, L"Invalid image file format.");
        }
        folder.Remove(L"XRIEDIT.DLL");
        ExpectRefusal(dialog, L"Invalid image file format.");
    });
}

// Like the other image commands, Browse counts as a change whatever it brings.
TEST_F(WatermarkImages, BrowsingTakesTheChosenFile) {
    const std::wstring chosen = folder.Directory() + L"nocopy.qie";
    bool cancels = true;
    const auto browser = FAKE(GetOpenFileNameW, [&](OPENFILENAMEW* request) {
        const std::wstring_view filter(L"Image files (.qie)\0*.qie\0\0", 26);
        EXPECT_EQ(std::wstring_view(request->lpstrFilter, filter.size()), filter);
        EXPECT_STREQ(request->lpstrDefExt, L"qie");
        SetFieldText(std::span(request->lpstrFile, request->nMaxFile), chosen);
        return !cancels;
    });
    Edit([](HWND dialog) { Command(dialog, IDC_WMARK_BROWSE); });
    EXPECT_EQ(record.imagePath, image);
    EXPECT_TRUE(TakeChangeNotice()) << "cancelled";

    cancels = false;
    for (int choice = 0; choice < 2; ++choice) {
        Edit([](HWND dialog) { Command(dialog, IDC_WMARK_BROWSE); });
        EXPECT_EQ(record.imagePath, chosen);
        EXPECT_TRUE(TakeChangeNotice()) << choice;
    }
    Edit([](HWND) {});
    EXPECT_FALSE(TakeChangeNotice()) << "nothing done";
}

TEST_F(WatermarkImages, ANewImageHasTheSizeThatTheUserTyped) {
    const auto makeImage = [](HWND dialog, int button) {
        WithDialog([&] { Command(dialog, IDC_WMARK_NEW_IMAGE); },
                   [&](HWND sizes) {
                       Choose(sizes, IDC_IMAGE_SIZE, ItemsOf(sizes, IDC_IMAGE_SIZE).back());
                       Type(sizes, IDC_IMAGE_WIDTH, L"320");
                       Type(sizes, IDC_IMAGE_HEIGHT, L"200");
                       Click(sizes, button);
                   });
    };
    Edit([&](HWND dialog) { makeImage(dialog, IDCANCEL); });
    EXPECT_EQ(record.imagePath, image);
    EXPECT_TRUE(TakeChangeNotice()) << "a command of the image's, whatever it brings";

    Edit([&](HWND dialog) { makeImage(dialog, IDOK); });
    const SIZE size = PictureSize(LoadPictureFile(record.imagePath).Get());
    EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(320L, 200L));
}

TEST_F(WatermarkImages, ANewImageWhoseSizesCannotBeAskedIsNotMade) {
    const auto real = FindExport<decltype(DialogBoxParamW)>(GetModuleHandleW(L"user32"), "DialogBoxParamW");
    const auto failing = FAKE(DialogBoxParamW,
                              [=](HINSTANCE module, const wchar_t* id, HWND parent, DLGPROC procedure,
                                  LPARAM parameter) -> INT_PTR {
                                  if (id == MAKEINTRESOURCEW(IDD_NEW_IMAGE)) return -1;
                                  return real(module, id, parent, procedure, parameter);
                              });
    const auto editor =
        UseEditor([](IEProcessParam* request) { EXPECT_NE(request->command, IEProcessParam::Command::New); });
    Inspect([&](HWND dialog) {
        Command(dialog, IDC_WMARK_NEW_IMAGE);
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_IMAGE_PATH), image);
    });
}

TEST_F(WatermarkImages, EditingFollowsTheNameThatTheEditorSavesUnder) {
    Inspect([&](HWND dialog) {
        const auto editor = UseEditor([](IEProcessParam* request) {
            if (request->command != IEProcessParam::Command::Edit) return;
            request->result = FieldText(request->fileName).ends_with("confidential.qie") ? 0 : 1;
            SetFieldText(request->fileName, request->result ? "failed.qie" : "saved.qie");
        });
        for (int edit = 0; edit < 2; ++edit) {
            Command(dialog, IDC_WMARK_EDIT_IMAGE);
            EXPECT_EQ(TextOf(dialog, IDC_WMARK_IMAGE_PATH), L"saved.qie");
        }
    });
}

// Like the other image commands, an edit counts as a change whatever the editor does.
TEST_F(WatermarkImages, AnEditThatTheEditorRefusesStillCountsAsAChange) {
    Edit([&](HWND dialog) {
        const auto editor = UseEditor([](IEProcessParam* request) { request->result = 1; });
        Command(dialog, IDC_WMARK_EDIT_IMAGE);
        EXPECT_EQ(TextOf(dialog, IDC_WMARK_IMAGE_PATH), image);
    });
    EXPECT_EQ(record.imagePath, image);
    EXPECT_TRUE(TakeChangeNotice());
}

TEST_F(WatermarkImages, TheTypeDecidesTheControlsAndOverprint) {
    Edit([](HWND dialog) {
        Command(dialog, IDC_WMARK_TYPE_TEXT);
        EXPECT_TRUE(IsEnabled(dialog, IDC_WMARK_LINE1_TEXT) && IsEnabled(dialog, IDC_WMARK_OVERPRINT));
        EXPECT_FALSE(IsEnabled(dialog, IDC_WMARK_LINE2_TEXT) || IsEnabled(dialog, IDC_WMARK_BROWSE));
    });
    EXPECT_EQ(record.type, WatermarkType::Text);
    EXPECT_FALSE(record.overprint);

    Edit([](HWND dialog) { Command(dialog, IDC_WMARK_TYPE_IMAGE); });
    EXPECT_EQ(record.type, WatermarkType::Image);
    EXPECT_TRUE(record.overprint);
}

TEST_F(WatermarkImages, TheCheckShowsItsMessageOnlyForAFileThatItTriedToRead) {
    const auto strings = CResourceHandler::For(driver);
    const ImageCommands commands{owner.Get(), driver, strings.get(), {}, kEnglishUnitedStates};
    const Bytes good = ReadWholeFile(image, 1 << 24).value();
    const std::tuple<std::wstring, UINT, const wchar_t*> kCases[] = {
        {image, 0, nullptr},
        {folder.Directory() + L"missing.qie", IDS_MSG_IMAGE_NOT_FOUND, L"Selected image file not found"},
        {folder.Write(L"damaged.qie", AsBytes("no image")), IDS_MSG_IMAGE_INVALID,
         L"Invalid image file format."},
        {folder.Write(L"picture.bmp", good), IDS_MSG_IMAGE_INVALID, nullptr},
        {folder.Write(L"no period", good), IDS_MSG_IMAGE_INVALID, nullptr},
    };
    for (const auto& [path, problem, box] : kCases) {
        if (box) messages.Expect(box);
        EXPECT_EQ(commands.ValidateImageFile(path, true), problem) << path;
    }
    folder.Remove(kImageEditorLibrary);
    EXPECT_EQ(commands.ValidateImageFile(image, true), UINT{IDS_MSG_IMAGE_INVALID}) << "without an editor";
}

// The image is drawn, but its pixels are never read: the size of their data decides.
TEST_F(WatermarkImages, TheCheckGoesByTheSizeOfTheDrawnImagesData) {
    const auto strings = CResourceHandler::For(driver);
    const ImageCommands commands{owner.Get(), driver, strings.get(), {}, kEnglishUnitedStates};
    const auto real = FindExport<decltype(GetDIBits)>(GetModuleHandleW(L"gdi32"), "GetDIBits");
    static DWORD reported;
    std::vector<std::pair<UINT, void*>> asked;
    const auto describe = FAKE(GetDIBits, [&](HDC context, HBITMAP bitmap, UINT start, UINT lines, void* bits,
                                              BITMAPINFO* info, UINT usage) {
        asked.emplace_back(lines, bits);
        const int result = real(context, bitmap, start, lines, bits, info, usage);
        reported = info->bmiHeader.biSizeImage;
        return result;
    });
    EXPECT_EQ(commands.ValidateImageFile(image, false), 0u);
    EXPECT_THAT(asked, ElementsAre(std::pair(0u, nullptr)));
    EXPECT_GT(reported, 0u);

    const auto nothing = FAKE(GetDIBits, [](HDC, HBITMAP, UINT, UINT, void*, BITMAPINFO* info, UINT) {
        info->bmiHeader.biSizeImage = 0;
        return 0;
    });
    EXPECT_EQ(commands.ValidateImageFile(image, false), UINT{IDS_MSG_IMAGE_INVALID});
}

}  // namespace
