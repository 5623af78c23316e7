// A password in memory, wiped when its owner is done with it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/win32.h"
#include "formats/text.h"

class Secret {
public:
    // Zeros, to be filled through Buffer(). The storage never moves, so it leaves no copies behind.
    explicit Secret(size_t capacity = 0) : m_buffer(capacity) {}
    Secret(Secret&&) = default;
    Secret& operator=(Secret&& other) noexcept {
        m_buffer.swap(other.m_buffer);
        return *this;
    }
    ~Secret() {
        if (!m_buffer.empty()) SecureZeroMemory(m_buffer.data(), m_buffer.size());
    }

    std::span<char> Buffer() { return m_buffer; }
    std::string_view Text() const { return FieldText(std::span(m_buffer)); }

private:
    std::vector<char> m_buffer;
};
