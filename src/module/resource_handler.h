// The module's texts by id, in the language of the user interface, with English as the fallback.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "formats/string_table.h"
#include "host/driver_objects.h"

class UIRecord;

// The tables of one language and of English, as views of a module's "Strings" resources.
class CResourceManager {
public:
    CResourceManager(HMODULE module, LANGID language);

    // The user's language in Windows; English when it is East Asian and no font can show it.
    static LANGID DetectUILanguage();

    const StringTable& LanguageTable() const { return m_language; }
    const StringTable& EnglishTable() const { return m_english; }

private:
    StringTable m_language;
    StringTable m_english;
};

class CResourceHandler {
public:
    // The tables are those of the loaded module `moduleFile`, or of the program when that is empty; they
    // are looked up once, for the first text. The user's language is taken now, and serves unless a fixed
    // language is given.
    CResourceHandler(std::wstring moduleFile, std::optional<LANGID> fixedLanguage);
    // With the language that the printer's UI record fixes, when its switch says exactly 1.
    CResourceHandler(std::wstring moduleFile, const UIRecord& ui);

    // The handler for a printer. Null when the host gives no installer to name the module's file.
    static std::unique_ptr<CResourceHandler> For(CApiDriverObject& driver);

    // Copies the text, cut to the buffer and terminated. Returns its length, or -1 when the id has none.
    // `isUnicode` learns whether a text came from a UTF-16 table.
    int LoadString(UINT id, std::span<wchar_t> buffer, bool* isUnicode = nullptr, bool forceEnglish = false);

    // Empty when the id has no text.
    std::wstring LoadString(UINT id);

    // The language that the texts are in, where its table has them: the fixed one, or the user's in
    // Windows. It need not be the host's.
    LANGID Language() const { return m_fixedLanguage.value_or(m_userLanguage); }

private:
    const CResourceManager& Manager();

    std::wstring m_moduleFile;
    std::optional<LANGID> m_fixedLanguage;
    LANGID m_userLanguage;
    std::optional<CResourceManager> m_manager;
};

// Empty without a handler.
inline std::wstring LoadText(CResourceHandler* handler, UINT id) {
    return handler ? handler->LoadString(id) : std::wstring();
}
