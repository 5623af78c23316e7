#include "module/resource_handler.h"

#include <cstdlib>

#include "base/fonts.h"
#include "base/resources.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/language.h"
#include "host/records.h"
#include "resource.h"

namespace {

constexpr LANGID kEnglish = static_cast<LANGID>(Language::English);
constexpr LANGID kCatalanSpain = 0x0403;

constexpr std::pair<Language, UINT> kTables[] = {
    {Language::Dutch, IDR_STRINGS_DUTCH},
    {Language::French, IDR_STRINGS_FRENCH},
    {Language::German, IDR_STRINGS_GERMAN},
    {Language::Italian, IDR_STRINGS_ITALIAN},
    {Language::Portuguese, IDR_STRINGS_PORTUGUESE_BRAZIL},
    {Language::Spanish, IDR_STRINGS_SPANISH},
    {Language::Danish, IDR_STRINGS_DANISH},
    {Language::Finnish, IDR_STRINGS_FINNISH},
    {Language::Norwegian, IDR_STRINGS_NORWEGIAN},
    {Language::Japanese, IDR_STRINGS_JAPANESE},
    {Language::Czech, IDR_STRINGS_CZECH},
    {Language::Korean, IDR_STRINGS_KOREAN},
    {Language::SimplifiedChinese, IDR_STRINGS_CHINESE_SIMPLIFIED},
    {Language::TraditionalChinese, IDR_STRINGS_CHINESE_TRADITIONAL},
    {Language::Turkish, IDR_STRINGS_TURKISH},
    {Language::Thai, IDR_STRINGS_THAI},
    {Language::Greek, IDR_STRINGS_GREEK},
    {Language::Romanian, IDR_STRINGS_ROMANIAN},
    {Language::Russian, IDR_STRINGS_RUSSIAN},
    {Language::Arabic, IDR_STRINGS_ARABIC},
    {Language::Hungarian, IDR_STRINGS_HUNGARIAN},
    {Language::Swedish, IDR_STRINGS_SWEDISH},
    {Language::Polish, IDR_STRINGS_POLISH},
    {Language::Hebrew, IDR_STRINGS_HEBREW},
    {Language::Catalan, IDR_STRINGS_CATALAN},
    {Language::Vietnamese, IDR_STRINGS_VIETNAMESE},
};

UINT TableOf(LANGID language) {
    if (language == kPortuguesePortugal) return IDR_STRINGS_PORTUGUESE_PORTUGAL;
    for (const auto& [primary, table] : kTables) {
        if (primary == PrimaryLanguage(language)) return table;
    }
    return IDR_STRINGS_ENGLISH;
}

StringTable LoadTable(HMODULE module, LANGID language) {
    StringTable table(ResourceBytes(module, TableOf(language), "Strings"));
    table.SeekLanguage(language);
    return table;
}

std::optional<LANGID> UserLanguage(LCTYPE kind) {
    char digits[8];
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, kind, digits, sizeof digits)) return std::nullopt;
    return static_cast<LANGID>(std::strtoul(digits, nullptr, 16));
}

// Windows may name Spanish as the default language of a Catalan user.
LANGID ApplyCatalanOverride(LANGID language) {
    return UserLanguage(LOCALE_ILANGUAGE) == kCatalanSpain ? kCatalanSpain : language;
}

LANGID CheckLanguageFont(LANGID language) {
    const EastAsianFont* const font = FindEastAsianFont(language);
    return !font || HasFont(font->charset, font->dialogFace) || HasFont(font->charset, L"") ? language
                                                                                            : kEnglish;
}

}  // namespace

CResourceManager::CResourceManager(HMODULE module, LANGID language)
    : m_language(LoadTable(module, language)), m_english(LoadTable(module, kEnglish)) {}

LANGID CResourceManager::DetectUILanguage() {
    const std::optional<LANGID> language = UserLanguage(LOCALE_IDEFAULTLANGUAGE);
    if (!language) return kEnglishUnitedStates;
    return CheckLanguageFont(ApplyCatalanOverride(MapChineseLanguage(*language)));
}

// The name is kept whole: a module's path may be longer than 255 characters, and a name cut shorter
// names no loaded module.
CResourceHandler::CResourceHandler(std::wstring moduleFile, std::optional<LANGID> fixedLanguage)
    : m_moduleFile(std::move(moduleFile)),
      m_fixedLanguage(fixedLanguage),
      m_userLanguage(CResourceManager::DetectUILanguage()) {}

CResourceHandler::CResourceHandler(std::wstring moduleFile, const UIRecord& ui)
    : CResourceHandler(std::move(moduleFile), ui.FixedLanguageSwitch() == 1
                                                  ? std::optional(ui.FixedLanguage().Get())
                                                  : std::nullopt) {}

std::unique_ptr<CResourceHandler> CResourceHandler::For(CApiDriverObject& driver) {
    std::optional<std::wstring> path = ResourceModulePath(driver);
    if (!path) return nullptr;
    return std::make_unique<CResourceHandler>(std::move(*path), UIRecord::Of(driver));
}

int CResourceHandler::LoadString(UINT id, std::span<wchar_t> buffer, bool* isUnicode, bool forceEnglish) {
    if (buffer.empty()) return 0;
    char16_t text[StringTable::kMaxTextLength];
    const StringTable* table = &Manager().LanguageTable();
    std::optional<size_t> length = forceEnglish ? std::nullopt : table->GetString(id, text);
    if (length.value_or(0) == 0) {
        table = &Manager().EnglishTable();
        length = table->GetString(id, text);
    }

    const std::u16string_view cut = CutText(std::u16string_view(text, length.value_or(0)), buffer.size() - 1);
    *std::ranges::copy(cut, buffer.begin()).out = L'\0';
    if (!length) return -1;
    if (isUnicode) *isUnicode = table->IsUnicode();
    return static_cast<int>(cut.size());
}

// Into a buffer of 400 characters, as the module's texts are asked for: 399 of them at most.
std::wstring CResourceHandler::LoadString(UINT id) {
    wchar_t text[StringTable::kMaxTextLength];
    LoadString(id, text);
    return text;
}

const CResourceManager& CResourceHandler::Manager() {
    if (!m_manager) {
        m_manager.emplace(GetModuleHandleW(m_moduleFile.empty() ? nullptr : m_moduleFile.c_str()),
                          Language());
    }
    return *m_manager;
}
