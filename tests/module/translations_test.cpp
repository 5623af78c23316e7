/*
 * Checks the translation tables listed here against the ids found in the first two of them. Each
 * table is opened straight from the module's resources and read into a map of id to text, and that
 * map goes through the checks on length, wording, names, access keys and characters. Last, the
 * same texts are asked of a real handler under a user language that should select the table.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/resources.h"
#include "host/language.h"
#include "module/default_records.h"
#include "resource.h"
#include "support/printer_test.h"

namespace {

enum Encoding { kLatin1, kUtf16 };
constexpr LANGID kNobody = 0;

// What one table must answer to: the section that SeekLanguage has to find, the encoding it must
// report, and the language that the handler is tried under.
struct Table {
    UINT id;
    LANGID section;
    Encoding encoding;
    LANGID user;  // A Windows language that selects it.
};

// English must stay first, because the test takes the first table's texts as the English to
// compare with, and AllIds reads the first two. A section does not identify a table alone: 10005
// and 10007 share 0x0016.
constexpr Table kTables[] = {
    {10000, 0x0009, kLatin1, 0x0809},  {10001, 0x0013, kLatin1, 0x0413}, {10002, 0x000C, kLatin1, 0x0C0C},
    {10003, 0x0007, kLatin1, 0x0407},  {10004, 0x0010, kLatin1, 0x0410}, {10005, 0x0016, kLatin1, 0x0416},
    {10006, 0x000A, kLatin1, 0x0C0A},  {10007, 0x0016, kLatin1, 0x0816}, {10008, 0x000A, kLatin1, kNobody},
    {10009, 0x000C, kLatin1, kNobody}, {10010, 0x0406, kLatin1, 0x0406}, {10011, 0x000B, kLatin1, 0x040B},
    {10012, 0x0014, kLatin1, 0x0414},  {10013, 0x0011, kUtf16, 0x0411},  {10014, 0x0005, kUtf16, 0x0405},
    {10015, 0x0012, kUtf16, 0x0412},   {10016, 0x00C0, kUtf16, 0x0804},  {10017, 0x00C1, kUtf16, 0x0404},
    {10018, 0x001F, kUtf16, 0x041F},   {10019, 0x041E, kUtf16, 0x041E},  {10020, 0x0008, kUtf16, 0x0408},
    {10021, 0x0029, kUtf16, kNobody},  {10022, 0x0027, kUtf16, kNobody}, {10023, 0x0018, kUtf16, 0x0418},
    {10024, 0x0002, kUtf16, kNobody},  {10025, 0x0019, kUtf16, 0x0419},  {10026, 0x0001, kUtf16, 0x0401},
    {10027, 0x000E, kUtf16, 0x040E},   {10028, 0x001D, kUtf16, 0x041D},  {10030, 0x0015, kUtf16, 0x0415},
    {10031, 0x000D, kUtf16, 0x040D},   {10032, 0x0003, kLatin1, 0x0403}, {10033, 0x042A, kUtf16, 0x042A},
    {10034, 0x041B, kUtf16, kNobody},
};

// The texts that go into a field of a record or of a list. A message has room for 259 characters.
struct Field {
    UINT firstId;
    UINT lastId;
    // Characters without the terminator, hence LF_FACESIZE - 1, which is 31.
    size_t room;
};
constexpr Field kFields[] = {
    {IDS_COLOR_BLACK, IDS_STYLE_BOLD_ITALIC, 37},
    {IDS_FACE_JAPANESE, IDS_FACE_KOREAN, LF_FACESIZE - 1},
    {IDS_PAGES_ALL, IDS_PAGES_SPECIFIED, 39},
    {IDS_UNDEFINED_WATERMARK, IDS_UNDEFINED_WATERMARK, 36},  // A number may follow.
    {IDS_NO_WATERMARK, IDS_CONFIDENTIAL_SECOND, 37},
    {IDS_KIND_COMPUTER_NAME, IDS_FOOTER_RIGHT, 37},
    {IDS_PATTERN_WAVE, IDS_PATTERN_CRYSTAL, 37},
    {IDS_SHADING_LIGHT, IDS_SHADING_NORMAL, 37},
    {IDS_IMAGE_CONFIDENTIAL, IDS_IMAGE_DO_NOT_COPY, 37},
    {IDS_ID_USER_DEFINED_HINT, IDS_ID_USER_DEFINED_HINT, 39},
    {IDS_UNDEFINED_ID_ENTRY, IDS_ID_SAMPLE_2, 39},
    {IDS_ID_JOB_NAME, IDS_ID_MODE_FAST, 39},
    {IDS_PATTERN_CROSS, IDS_PATTERN_CUSTOM, 37},
    {IDS_PATTERN_GUARD, IDS_PATTERN_GUARD, 37},
    {IDS_EDITOR_IMAGE, IDS_EDITOR_IMAGE, 37},
    {IDS_CONTRAST_1, IDS_CONTRAST_9, 37},
};

// The first range that holds the id decides, and an id in none of them is a message.
size_t RoomFor(UINT id) {
    for (const Field& field : kFields) {
        if (id >= field.firstId && id <= field.lastId) return field.room;
    }
    return 259;
}

// The Japanese table may lack the Korean face name but needs a second word for confidential; for
// every other table it is the other way round.
bool MayBeEmpty(const Table& table, UINT id) {
    if (id == IDS_SHEET_HINT_2) return true;
    const bool japanese = PrimaryLanguage(table.section) == Language::Japanese;
    return id == (japanese ? IDS_FACE_KOREAN : IDS_CONFIDENTIAL_SECOND);
}

// Scripts without Latin letters write an access key after the text, as in "(&N)".
bool WritesKeysInBrackets(LANGID section) {
    using enum Language;
    constexpr Language kBracketed[] = {
        Arabic, Hebrew, Farsi, Japanese, Korean, Thai, SimplifiedChinese, TraditionalChinese};
    return std::ranges::count(kBracketed, PrimaryLanguage(section)) > 0;
}

// The controls that share a window, and so need keys of their own. OK and Cancel have none.
constexpr UINT kPageKeys[] = {IDS_NEW,         IDS_DELETE,          IDS_GUARD_PATTERN, IDS_SAVE,
                              IDS_FRONT_COVER, IDS_PRINT_AS_FOOTER, IDS_OVERPRINT,     IDS_PRINT_SAMPLE};
// IDS_OVERPRINT stands in both lists, so its key must be free in both windows. Other controls may
// share a letter across the two.
constexpr UINT kWatermarkDialogKeys[] = {IDS_TYPE_TEXT,    IDS_PRINT_AS_FOOTER_ALSO, IDS_TYPE_IMAGE,
                                         IDS_BROWSE_IMAGE, IDS_USE_STANDARD_PATTERN, IDS_USE_GUARD_PATTERN,
                                         IDS_OUTLINE,      IDS_ADJUST_CALIBRATION,   IDS_OVERPRINT};
// Shown in a list or a tip. The page takes "(&N)" away there for each bracketing script but Thai, whose
// texts lose a lone "&" as Latin ones do, so those of Thai do without a key.
constexpr UINT kShownWithoutKeys[] = {IDS_PAGES_ALL, IDS_PAGES_FIRST_ONLY, IDS_PAGES_ALL_BUT_FIRST,
                                      IDS_PAGES_SPECIFIED, IDS_TIP_UNLOCK};

// CharUpperW takes a single character in place of a pointer when the high bits are zero, and
// returns the result the same way; hence the casts.
wchar_t UpperCase(wchar_t letter) {
    return static_cast<wchar_t>(reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(letter))));
}

// No value means that the table lacks the id. The length comes from GetString, so the buffer needs
// no terminator.
std::optional<std::wstring> Lookup(const StringTable& strings, UINT id) {
    char16_t text[StringTable::kMaxTextLength];
    const std::optional<size_t> length = strings.GetString(id, text);
    if (!length) return std::nullopt;
    return std::wstring(text, text + *length);
}

class Translations : public PrinterTest {
protected:
    using Texts = std::map<UINT, std::wstring>;

    StringTable Open(const Table& table) const {
        StringTable strings(ResourceBytes(plugin.Module(), table.id, "Strings"));
        // A failed check lets the test go on, as an ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(strings.SeekLanguage(table.section));
        EXPECT_EQ(strings.IsUnicode(), table.encoding == kUtf16);
        return strings;
    }

    // Those of two tables, so that one which English has lost is missed too.
    std::set<UINT> AllIds() const {
        std::set<UINT> ids;
        for (const StringTable& strings : {Open(kTables[0]), Open(kTables[1])}) {
            // Tries each number, so a new text is covered without being listed, as long as its id
            // is below 10000.
            for (UINT id = 1; id < 10000; ++id) {
                if (Lookup(strings, id)) ids.insert(id);
            }
        }
        return ids;
    }

    Texts ExpectComplete(const Table& table, const std::set<UINT>& ids) const {
        const StringTable strings = Open(table);
        Texts texts;
        for (const UINT id : ids) {
            const std::wstring text = Lookup(strings, id).value_or(L"");
            EXPECT_TRUE(!text.empty() || MayBeEmpty(table, id)) << id << " is missing";
            EXPECT_LE(text.size(), RoomFor(id)) << id << " is too long";
            // An empty text is left out, so that the handler, which would fall back to English, is
            // not asked for it later.
            if (!text.empty()) texts[id] = text;
        }
        return texts;
    }

    // As the table's script writes them, one to a text, each key once in its window.
    static void ExpectAccessKeys(const Table& table, const Texts& texts) {
        const bool bracketed = WritesKeysInBrackets(table.section);
        std::map<UINT, wchar_t> keys;
        for (const auto& [id, text] : texts) {
            const size_t mark = text.find(L'&');
            if (mark == text.npos) continue;
            EXPECT_EQ(text.find(L'&', mark + 1), text.npos) << id << " has two marks";
            const wchar_t key = text[mark + 1];  // The terminator when the mark ends the text.
            if (bracketed) {
                // In "(&N)" the mark is at 1 and the bracket at 3. The size is tested first
                // because a mark at the end would put mark + 2 past the terminator.
                const bool closed = mark + 2 < text.size() && text[mark + 2] == L')';
                EXPECT_TRUE(mark > 0 && text[mark - 1] == L'(' && key >= L'A' && key <= L'Z' && closed)
                    << id << " writes its key as a Latin script does";
            } else {
                EXPECT_EQ(text.find(L"(&"), text.npos) << id << " writes its key in brackets";
                EXPECT_TRUE(key != L'\0' && key != L' ') << id << " marks no letter";
            }
            // Windows ignores case in access keys, so "&n" and "&N" must clash.
            keys[id] = UpperCase(key);
        }
        for (const auto& window :
             {std::span<const UINT>(kPageKeys), std::span<const UINT>(kWatermarkDialogKeys)}) {
            std::map<wchar_t, UINT> owners;
            for (const UINT id : window) {
                if (!keys.contains(id)) continue;
                // When the key is taken, emplace leaves the first owner in place, and the message
                // names both.
                const auto [owner, isNew] = owners.emplace(keys[id], id);
                EXPECT_TRUE(isNew) << id << " takes the key of " << owner->second;
            }
        }
        if (PrimaryLanguage(table.section) == Language::Thai) {
            for (const UINT id : kShownWithoutKeys)
                EXPECT_FALSE(keys.contains(id)) << id << " would show its key";
        }
    }

    // Read as ISO 8859-1, the bytes 0x80 to 0x9F are control codes that no font shows.
    static void ExpectPrintable(const Table& table, const Texts& texts) {
        if (table.encoding != kLatin1) return;
        for (const auto& [id, text] : texts) {
            // Windows-1252 has its curly quotes and dashes there, so a text saved in that code
            // page is caught: its 0x92 is an apostrophe there but a control code here.
            EXPECT_TRUE(std::ranges::none_of(text, [](wchar_t c) { return c >= 0x80 && c <= 0x9F; })) << id;
        }
    }

    // Two words or more as English has them were not translated. Single words may be the same in both.
    static void ExpectTranslated(const Texts& texts, const Texts& english) {
        for (const auto& [id, text] : texts) {
            const bool name = id == IDS_ID_CAPTION || (id >= IDS_FACE_JAPANESE && id <= IDS_FACE_KOREAN);
            if (name || !english.contains(id) || text != english.at(id)) continue;
            size_t words = 0;
            // A word is a run of two letters or more, and the added space closes the last one. "A
            // test" counts 1, since the lone A does not count, and passes; "Do not copy" counts 3
            // and fails.
            for (size_t letters = 0; const wchar_t c : text + L' ') {
                if (IsCharAlphaW(c))
                    ++letters;
                else
                    words += std::exchange(letters, 0) > 1;
            }
            EXPECT_LT(words, 2u) << id << " is left in English";
        }
    }

    void ExpectSelected(LANGID user, const Texts& texts) {
        UseLanguage(MapChineseLanguage(user));
        const auto handler = CResourceHandler::For(driver);
        for (const auto& [id, text] : texts) ASSERT_EQ(handler->LoadString(id), text) << id;
    }

    // Takes a copy, as operator[] adds an empty text for an id that is missing.
    static void ExpectDistinctNames(Texts texts) {
        const std::wstring word = texts[IDS_CONFIDENTIAL];
        const bool twoWords = texts.contains(IDS_CONFIDENTIAL_SECOND);
        // Without a second word, the two names are the one word with 1 and 2 after it. Equal names
        // fall together in the set, so its size must be that of the built-in ones and the
        // undefined one.
        const std::set watermarks{twoWords ? word : word + L" 1",
                                  twoWords ? texts[IDS_CONFIDENTIAL_SECOND] : word + L" 2",
                                  texts[IDS_SAMPLE],
                                  texts[IDS_COPY],
                                  texts[IDS_IMAGE_CONFIDENTIAL],
                                  texts[IDS_IMAGE_DO_NOT_COPY],
                                  texts[IDS_UNDEFINED_WATERMARK]};
        EXPECT_EQ(watermarks.size(), kBuiltInWatermarks + 1) << testing::PrintToString(watermarks);
        const std::set entries{texts[IDS_ID_SAMPLE_1], texts[IDS_ID_SAMPLE_2], texts[IDS_UNDEFINED_ID_ENTRY]};
        EXPECT_EQ(entries.size(), kBuiltInIDRecords + 1) << testing::PrintToString(entries);
    }
};

TEST_F(Translations, EveryTableIsCompleteFitsItsFieldsAndReachesItsUsers) {
    // Claims a font for every script. Without it the handler would pass over the East Asian tables
    // on a machine that lacks their fonts.
    const auto everyFont =
        FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            return found(wanted, nullptr, 0, data);
        });
    const std::set<UINT> ids = AllIds();
    // An empty set would let the checks on each id pass without looking at a text.
    ASSERT_THAT(ids, testing::IsSupersetOf({IDS_OK, IDS_PASSWORD_TITLE}));
    Texts english;  // The first table's.
    for (const Table& table : kTables) {
        SCOPED_TRACE(testing::Message() << "table " << table.id);
        const Texts texts = ExpectComplete(table, ids);
        if (english.empty())
            english = texts;
        else
            ExpectTranslated(texts, english);
        ExpectDistinctNames(texts);
        ExpectAccessKeys(table, texts);
        ExpectPrintable(table, texts);
        if (table.user != kNobody) ExpectSelected(table.user, texts);
    }
}

}  // namespace
