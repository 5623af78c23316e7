// What a fuzzer takes from its input: a few leading numbers, then the rest as it is.
#pragma once

#include <algorithm>
#include <cstring>

#include "formats/bytes.h"

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_rest(data, size) {}

    // Zero once the input runs out.
    template <class Number>
    Number Take() {
        Number number{};
        const size_t count = std::min(sizeof number, m_rest.size());
        std::memcpy(&number, m_rest.data(), count);
        m_rest = m_rest.subspan(count);
        return number;
    }

    // From 1 to `most`.
    int TakeSide(int most) { return Take<uint16_t>() % most + 1; }

    ByteView Rest() const { return m_rest; }

private:
    ByteView m_rest;
};

// A fuzzer's check; it stops the run, so that the input is kept.
#define FUZZ_CHECK(condition) \
    if (!(condition)) __builtin_trap()
