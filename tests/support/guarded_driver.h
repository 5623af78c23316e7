// A host whose DEVMODE ends where the memory that it may read ends, so that the module's reading past it
// faults rather than passing by luck.
#pragma once

#include <optional>

#include "driver/driver.h"

// Its DEVMODE is the bytes it is given, whatever their fields claim. It answers for the DEVMODE's size as it
// is told to, the given bytes' length by default, and finds the module's block where it is told to, or by
// the DEVMODE's fields. Its other blocks are those of an ordinary DEVMODE. Once the module deletes its block
// the host makes its DEVMODE anew, that ordinary one, which has no block of the module's.
class GuardedDriver : public standin::Driver {
public:
    struct Answers {
        std::optional<uint32_t> size;
        std::optional<size_t> blockAt;  // From the DEVMODE's start.
    };

    GuardedDriver(const standin::Driver& like, ByteView given, Answers answers = {});
    GuardedDriver(const GuardedDriver&) = delete;
    GuardedDriver& operator=(const GuardedDriver&) = delete;
    ~GuardedDriver();

    // True once the module has deleted the block that it was given.
    bool Replaced() const { return !m_devMode; }
    // The given DEVMODE as it is now, even once it is replaced.
    ByteView Given() const { return {m_given, m_length}; }

    DEVMODEW* GetDevMode() override { return m_devMode ? m_devMode : Driver::GetDevMode(); }
    uint32_t GetDevModeSize() override { return m_devMode ? m_size : Driver::GetDevModeSize(); }
    void* FindPluginData(uint16_t id, int which) override;
    void DeletePluginData(uint16_t id, int which) override;

private:
    uint8_t* m_memory = nullptr;
    uint8_t* m_given = nullptr;
    size_t m_length = 0;
    DEVMODEW* m_devMode = nullptr;
    uint32_t m_size = 0;
    std::optional<size_t> m_blockAt;
};
