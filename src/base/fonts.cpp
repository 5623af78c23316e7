#include "base/fonts.h"

#include "base/handles.h"
#include "formats/text.h"

namespace {

int CALLBACK CollectTrueType(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM fonts) {
    if (type & TRUETYPE_FONTTYPE) reinterpret_cast<std::vector<LOGFONTA>*>(fonts)->push_back(*font);
    return TRUE;
}

int CALLBACK NoteFirst(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

}  // namespace

std::vector<LOGFONTA> TrueTypeFonts(HDC context, BYTE charset) {
    std::vector<LOGFONTA> fonts;
    LOGFONTA wanted{.lfCharSet = charset};
    EnumFontFamiliesExA(context, &wanted, CollectTrueType, reinterpret_cast<LPARAM>(&fonts), 0);
    return fonts;
}

bool HasFont(BYTE charset, const wchar_t* face) {
    LOGFONTW wanted{.lfCharSet = charset};
    SetFieldText(wanted.lfFaceName, face);
    bool found = false;
    EnumFontFamiliesExW(WindowDC().Get(), &wanted, NoteFirst, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}
