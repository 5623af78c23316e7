// A stored password, as the driver data holds it.
#include <algorithm>

#include "formats/password_cipher.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t room = input.Take<uint8_t>();
    const ByteView stored = input.Rest();

    std::vector<char> text(room);
    CPasswordCipher cipher;
    const int length = cipher.Decipher(text, stored);
    FUZZ_CHECK(length >= -1 && length < static_cast<int>(std::max(room, size_t{1})));
    if (length < 0) return 0;

    // What deciphers enciphers back into the same form, up to its first zero.
    std::vector<uint8_t> again(stored.size());
    FUZZ_CHECK(cipher.Encipher(again, std::string_view(text.data(), length)) ==
               static_cast<int>(again.size()));
    std::vector<char> round(stored.size());
    FUZZ_CHECK(cipher.Decipher(round, again) == length);
    FUZZ_CHECK(std::equal(round.begin(), round.begin() + length, text.begin()));
    return 0;
}
