/*
 * Places the given bytes right before a page that can't be read, and serves them as the DEVMODE
 * until the module's block is deleted; from then on the base class answers.
 */
#include "support/guarded_driver.h"

#include <algorithm>

namespace {

constexpr size_t kPage = 4096;

}  // namespace

GuardedDriver::GuardedDriver(const standin::Driver& like, ByteView given, Answers answers)
    : Driver(like.name, like.directory),
      m_length(given.size()),
      m_size(answers.size.value_or(static_cast<uint32_t>(given.size()))),
      m_blockAt(answers.blockAt) {
    // One page to guard and enough for the bytes: 5000 of them take 5000 / 4096 + 2 = 3 pages,
    // start 3192 bytes into the first and end where the third begins.
    const size_t pages = given.size() / kPage + 2;
    m_memory =
        static_cast<uint8_t*>(VirtualAlloc(nullptr, pages * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    uint8_t* const unreadable = m_memory + (pages - 1) * kPage;
    DWORD was = 0;
    VirtualProtect(unreadable, kPage, PAGE_NOACCESS, &was);
    m_given = unreadable - given.size();
    std::ranges::copy(given, m_given);
    m_devMode = reinterpret_cast<DEVMODEW*>(m_given);
}

GuardedDriver::~GuardedDriver() { VirtualFree(m_memory, 0, MEM_RELEASE); }

void* GuardedDriver::FindPluginData(uint16_t id, int which) {
    if (!m_devMode || id != SecurityPkgPluginData::kId) return Driver::FindPluginData(id, which);
    if (m_blockAt) return m_given + *m_blockAt;
    return standin::FindBlock(*m_devMode, id);
}

void GuardedDriver::DeletePluginData(uint16_t id, int which) {
    if (m_devMode && id == SecurityPkgPluginData::kId) {
        // The memory stays until the destructor, since Given() still reads it.
        m_devMode = nullptr;
    } else {
        Driver::DeletePluginData(id, which);
    }
}
