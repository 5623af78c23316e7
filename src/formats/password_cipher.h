// The form in which the driver stores passwords: the text, padded with zeros, under a fixed mask and RC4.
// It keeps a password from a casual look and no more. Key and mask are build settings.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "formats/bytes.h"

class CPasswordCipher {
public:
    // A stored value of zeros means that there is no password.
    static bool IsSet(ByteView stored);

    // Fills as many bytes of `out` as are stored and returns the length of the text. Answers -1 when
    // nothing is stored or `out` is too small, and, with `out` cleared, when the text has no end.
    int Decipher(std::span<char> out, ByteView stored);

    // Fills all of `out` and returns its size, or -1 when it is empty or shorter than the text.
    int Encipher(std::span<uint8_t> out, std::string_view text);

    // Plain RC4.
    void SetKey(ByteView key);
    void Crypt(std::span<uint8_t> buffer);

private:
    void ApplyMaskAndKey(std::span<uint8_t> buffer);

    std::array<uint8_t, 256> m_state{};
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};
