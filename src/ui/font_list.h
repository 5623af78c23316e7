// The faces that a watermark can use. Face names are 8-bit text in the system's code page.
#pragma once

#include <string>
#include <string_view>

#include "ui/combo.h"

BYTE CharsetFromCodePage(UINT codePage);

// An East Asian system lists its language's default face under a local name. This is the string that
// holds it, or 0 when `face` is not the default face of `language`.
UINT LocalFaceId(LANGID language, std::string_view face);

// How much wider than its box the page's font list drops.
int FontDropMargin(LANGID language);

class FontList {
public:
    // Each TrueType face of the system's script or the Latin one, once, in byte order. This is slow.
    void Load(HWND window);

    int Count() const { return m_fonts.Count(); }
    // Empty outside the list.
    std::string_view Face(int index) const;
    enum class Case { Ignored, Kept };
    // The face in any case, or else its local name, if it has one, in any case or as it is written. -1 when
    // neither is listed.
    int Find(std::string_view face, std::wstring_view localName = {}, Case localCase = Case::Ignored) const;

    // The item data is the index. False at the first face that the box refuses.
    bool Fill(const Combo& combo) const;
    // The face in any case, or else its local name as it is written; falls back to the first face.
    void SelectFontByName(const Combo& combo, std::string_view face, std::wstring_view localName = {}) const;
    // The same for the watermark's face, and the watermark, which may be null, shows the fallback.
    void Sync(const Combo& combo, CSPKGSettings* watermark, std::wstring_view localName = {}) const;

private:
    int IndexOf(std::string_view face, Case letters = Case::Ignored) const;

    CPtrIntArray<LOGFONTA> m_fonts;
};
