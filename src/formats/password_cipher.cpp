#include "formats/password_cipher.h"

#include <algorithm>
#include <numeric>

#include "cipher_settings.h"
#include "formats/text.h"

bool CPasswordCipher::IsSet(ByteView stored) {
    return std::ranges::any_of(stored, [](uint8_t byte) { return byte != 0; });
}

int CPasswordCipher::Decipher(std::span<char> out, ByteView stored) {
    if (stored.empty() || out.size() < stored.size()) return -1;
    out = out.first(stored.size());
    std::ranges::copy(stored, out.begin());
    ApplyMaskAndKey({reinterpret_cast<uint8_t*>(out.data()), out.size()});

    const size_t length = FieldText(out).size();
    if (length < out.size()) return static_cast<int>(length);
    std::ranges::fill(out, '\0');
    return -1;
}

int CPasswordCipher::Encipher(std::span<uint8_t> out, std::string_view text) {
    if (out.empty() || out.size() < text.size()) return -1;
    std::ranges::fill(out, 0);
    std::ranges::copy(text, out.begin());
    ApplyMaskAndKey(out);
    return static_cast<int>(out.size());
}

void CPasswordCipher::SetKey(ByteView key) {
    std::iota(m_state.begin(), m_state.end(), 0);
    m_i = m_j = 0;
    uint8_t other = 0;
    for (size_t k = 0; k < m_state.size(); ++k) {
        other += m_state[k] + key[k % key.size()];
        std::swap(m_state[k], m_state[other]);
    }
}

void CPasswordCipher::Crypt(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<uint8_t>(m_state[m_i] + m_state[m_j])];
    }
}

// Both layers are exclusive-ors, so this is its own inverse.
void CPasswordCipher::ApplyMaskAndKey(std::span<uint8_t> buffer) {
    SetKey(AsBytes(kCipherKey));
    Crypt(buffer);
    for (size_t k = 0; k < buffer.size(); ++k) buffer[k] ^= kCipherMask[k % std::size(kCipherMask)];
}
