#include "support/dialog_template.h"

#include "base/resources.h"

std::vector<TemplateControl> TemplateControls(HMODULE module, UINT id) {
    const ByteView bytes = ResourceBytes(module, id, MAKEINTRESOURCEA(5));  // dialog templates
    const auto word = [&](size_t at) { return at + 2 <= bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0; };
    const auto dword = [&](size_t at) { return static_cast<LONG>(word(at) | word(at + 2) << 16); };
    // A name or number: none, 0xFFFF and a number, or a wide text ending in a zero.
    const auto skipName = [&](size_t at) {
        if (word(at) == 0xFFFF) return at + 4;
        while (at < bytes.size() && word(at) != 0) at += 2;
        return at + 2;
    };
    std::vector<TemplateControl> controls;
    if (word(0) != 1 || word(2) != 0xFFFF) return controls;
    const int count = word(16);
    size_t at = skipName(skipName(skipName(26)));  // menu, class and title
    if (dword(12) & DS_SETFONT) at = skipName(at + 6);
    for (int index = 0; index < count && at < bytes.size(); ++index) {
        at = (at + 3) & ~size_t{3};
        const auto place = [&](size_t offset) {
            return static_cast<LONG>(static_cast<int16_t>(word(at + offset)));
        };
        controls.push_back(
            {dword(at + 20), dword(at + 8), dword(at + 4), {place(12), place(14), place(16), place(18)}});
        at = skipName(skipName(at + 24));  // class and text
        at += 2 + word(at);
    }
    return controls;
}
