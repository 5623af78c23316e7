// Random and cut-short input for the tests that feed the module what comes from outside. The seed is
// fixed, so that a failure comes back on every run.
#pragma once

#include <random>

#include <algorithm>
#include <cstring>

#include "formats/bytes.h"
#include "host/plugin_data.h"

class RandomInput {
public:
    size_t Below(size_t limit) { return std::uniform_int_distribution<size_t>(0, limit - 1)(m_random); }
    bool OneIn(size_t chances) { return Below(chances) == 0; }

    // Often a number at the edge of a range.
    uint32_t AnyNumber() {
        constexpr uint32_t kEdges[] = {0, 1, 2, 7, 255, 0x7FFFFFFF, 0x80000000, UINT32_MAX};
        return OneIn(2) ? kEdges[Below(std::size(kEdges))] : static_cast<uint32_t>(m_random());
    }

    Bytes AnyBytes(size_t size) {
        Bytes bytes(size);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Below(256));
        return bytes;
    }

    // A few bytes changed, the end cut off, or both.
    Bytes Damaged(ByteView whole) {
        Bytes bytes(whole.begin(), whole.end());
        for (size_t changes = Below(12); changes > 0 && !bytes.empty(); --changes)
            bytes[Below(bytes.size())] = static_cast<uint8_t>(Below(256));
        if (OneIn(3)) bytes.resize(Below(bytes.size() + 1));
        return bytes;
    }

    // A damaged copy of the module's block that the host still finds by its id. Its size field counts
    // the bytes that are left, so that the host can add it.
    Bytes DamagedBlock(const SecurityPkgPluginData& block) {
        Bytes bytes = Damaged({reinterpret_cast<const uint8_t*>(&block), sizeof block});
        bytes.resize(std::max(bytes.size(), sizeof(PluginDataHeader)));
        PluginDataHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        header.id = SecurityPkgPluginData::kId;
        header.size = static_cast<uint32_t>(bytes.size());
        std::memcpy(bytes.data(), &header, sizeof header);
        return bytes;
    }

    // A record of any bytes.
    template <class Record>
    Record AnyRecord() {
        Record record;
        const Bytes noise = AnyBytes(sizeof record);
        std::memcpy(&record, noise.data(), sizeof record);
        return record;
    }

    // Letters that a user can type, with an end or without. Wine's text shaping falls over some random
    // marks that Windows would show, so no others are taken.
    template <size_t N>
    void FillText(wchar_t (&text)[N]) {
        for (wchar_t& letter : text) letter = L" 0aZ-,.\u00e9\u00df\u65e5\u0416"[Below(11)];
        if (OneIn(2)) text[Below(N)] = 0;
    }

private:
    std::mt19937 m_random{20261229};
};
