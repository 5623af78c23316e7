#include "ui/font_list.h"

#include "base/fonts.h"
#include "base/handles.h"
#include "formats/text.h"
#include "host/language.h"

namespace {

std::string_view FaceOf(const LOGFONTA& font) { return FieldText(font.lfFaceName); }

}  // namespace

BYTE CharsetFromCodePage(UINT codePage) {
    switch (codePage) {
        case CP_OEMCP: return OEM_CHARSET;
        case CP_SYMBOL: return SYMBOL_CHARSET;
        case 866: return RUSSIAN_CHARSET;
        case 874: return THAI_CHARSET;
        case 932: return SHIFTJIS_CHARSET;
        case 936: return GB2312_CHARSET;
        case 949: return HANGUL_CHARSET;
        case 950: return CHINESEBIG5_CHARSET;
        case 1250: return EASTEUROPE_CHARSET;
        case 1252: return ANSI_CHARSET;
        case 1253: return GREEK_CHARSET;
        case 1254: return TURKISH_CHARSET;
        case 1255: return HEBREW_CHARSET;
        case 1256: return ARABIC_CHARSET;
        case 1257: return BALTIC_CHARSET;
        case 1361: return JOHAB_CHARSET;
        default: return DEFAULT_CHARSET;
    }
}

UINT LocalFaceId(LANGID language, std::string_view face) {
    const EastAsianFont* const font = FindEastAsianFont(language);
    return font && face == font->watermarkFace ? font->localFaceId : 0;
}

int FontDropMargin(LANGID language) {
    const Language primary = PrimaryLanguage(language);
    return primary == Language::Japanese || primary == Language::SimplifiedChinese ? 25 : 13;
}

void FontList::Load(HWND window) {
    const WindowDC context(window);
    std::vector<LOGFONTA> fonts;
    for (const BYTE charset : {CharsetFromCodePage(GetACP()), BYTE{ANSI_CHARSET}}) {
        for (const LOGFONTA& font : TrueTypeFonts(context.Get(), charset)) {
            const auto isSame = [&](const LOGFONTA& other) {
                return EqualsIgnoringCase(FaceOf(other), FaceOf(font));
            };
            if (std::ranges::none_of(fonts, isSame)) fonts.push_back(font);
        }
    }
    std::ranges::sort(fonts, {}, FaceOf);
    m_fonts.RemoveAll();
    for (const LOGFONTA& font : fonts) m_fonts.Append(font);
}

std::string_view FontList::Face(int index) const {
    const LOGFONTA* const font = m_fonts.At(index);
    return font ? FaceOf(*font) : std::string_view();
}

int FontList::Find(std::string_view face, std::wstring_view localName, Case localCase) const {
    const int index = IndexOf(CutText(face, LF_FACESIZE - 1));
    return index >= 0 ? index : IndexOf(Narrow(localName, GetACP()), localCase);
}

bool FontList::Fill(const Combo& combo) const {
    const UINT codePage = GetACP();
    const Combo faces = combo.WithCodePage(codePage);
    if (!faces.Window()) return false;
    SendMessageW(faces.Window(), WM_SETREDRAW, FALSE, 0);
    faces.Clear();
    int added = 0;
    while (added < Count() && faces.Add(Widen(Face(added), codePage), added)) ++added;
    SendMessageW(faces.Window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(faces.Window(), nullptr, FALSE);
    return added == Count();
}

void FontList::SelectFontByName(const Combo& combo, std::string_view face,
                                std::wstring_view localName) const {
    combo.Select(std::max(Find(face, localName, Case::Kept), 0));
}

void FontList::Sync(const Combo& combo, CSPKGSettings* watermark, std::wstring_view localName) const {
    if (combo.Count() <= 0) return;
    const int index = watermark ? Find(FieldText(watermark->Watermark().face), localName) : 0;
    combo.Select(std::max(index, 0));
    if (index < 0) watermark->Repair(FieldId::Face, Face(0));
}

int FontList::IndexOf(std::string_view face, Case letters) const {
    for (int i = 0; i < Count() && !face.empty(); ++i) {
        if (letters == Case::Kept ? Face(i) == face : EqualsIgnoringCase(Face(i), face)) return i;
    }
    return -1;
}
