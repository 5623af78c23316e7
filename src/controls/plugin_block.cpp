#include "controls/plugin_block.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/debug.h"
#include "formats/text.h"
#include "module/default_records.h"
#include "resource.h"

namespace {

using Block = SecurityPkgPluginData;
using BlockBytes = std::span<uint8_t>;

constexpr size_t kHeaderSize = sizeof(PluginDataHeader);
constexpr uint16_t kOldestVersion = 284;
// The entry that a block up to this version names is not in today's list.
constexpr uint16_t kLastVersionWithOldList = 293;

// The block's fields, as far as the bytes go; the rest is zero.
Block Read(BlockBytes bytes) {
    Block block{.header = {}};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof block), reinterpret_cast<uint8_t*>(&block));
    return block;
}

BlockBytes Cut(BlockBytes bytes, size_t size) { return bytes.first(std::min(size, bytes.size())); }

void CopyBody(BlockBytes destination, ByteView source) {
    const size_t length = std::min(source.size(), destination.size());
    if (length > kHeaderSize) {
        std::memmove(&destination[kHeaderSize], &source[kHeaderSize], length - kHeaderSize);
    }
}

void WriteBody(BlockBytes destination, const Block& block) {
    CopyBody(destination, {reinterpret_cast<const uint8_t*>(&block), sizeof block});
}

// Empty unless the host's DEVMODE has a current block with room for every field. One of an older version
// that the collection could not convert yet is not the page's: the choice written under its header would be
// taken for an entry of the old list, and reset, by the next validation.
BlockBytes FindWholeBlock(CApiDriverObject& driver) {
    const BlockBytes bytes = FindPluginBlock(driver);
    const bool whole = bytes.size() >= sizeof(Block) && StateOfPluginBlock(bytes) == BlockState::Current;
    return whole ? bytes : BlockBytes();
}

// A block that the host finds, and that its DEVMODE lets the page read, whatever it is.
bool IsBlockInSight(CApiDriverObject& driver) {
    void* const block = driver.FindPluginData(Block::kId, 0);
    return !PluginBlockRoom(block, ReadableDevMode(driver)).empty();
}

void DeleteBlock(CApiDriverObject& driver) {
    if (driver.FindPluginData(Block::kId, 0)) driver.DeletePluginData(Block::kId, 0);
}

// A DEVMODE that comes without the size of its buffer is bounded by its own fields. Without one, whatever
// the host finds, nothing can be read.
BlockBytes FindRoomIn(CApiDriverObject& driver, DEVMODEW* devMode) {
    void* const block = driver.FindPluginDataInBuffer(devMode, Block::kId);
    return PluginBlockRoom(block, ReadableDevMode(devMode, 0));
}

uint16_t VersionOf(const PluginDataHeader& header) { return static_cast<uint16_t>(header.version); }

bool IsOld(const PluginDataHeader& header) {
    return header.signature == PluginDataHeader::kSignature && VersionOf(header) >= kOldestVersion &&
           VersionOf(header) < Block::kVersion;
}

// Without an installer there is nothing to reset, and false; without a UI record only the name stays.
bool BringUpToDate(Block& block, uint16_t version, const StringsOnDemand& strings) {
    if (version > kLastVersionWithOldList) return true;
    const std::optional<CResourceHandler*> handler = strings();
    if (!handler) return false;
    if (*handler) SetFieldText(block.entryName, (*handler)->LoadString(IDS_CONFIDENTIAL));
    block.watermarkIndex = 0;
    return true;
}

}  // namespace

BlockState StateOfPluginBlock(ByteView bytes) {
    if (bytes.empty()) return BlockState::Missing;
    if (bytes.size() < kHeaderSize) return BlockState::Foreign;
    PluginDataHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (IsOld(header)) return BlockState::Old;
    const bool current = header.signature == PluginDataHeader::kSignature &&
                         VersionOf(header) == Block::kVersion && header.size == sizeof(Block);
    return current ? BlockState::Current : BlockState::Foreign;
}

Bytes CopyDevMode(const ReadableDevMode& devMode, ByteView room) {
    const ByteView bytes = devMode.Span();
    const size_t claimed = size_t{devMode.SizeFields().dmSize} + devMode.SizeFields().dmDriverExtra;
    const size_t offset =
        reinterpret_cast<uintptr_t>(room.data()) - reinterpret_cast<uintptr_t>(bytes.data());
    const size_t blockEnd = room.empty() ? 0 : offset + sizeof(Block);

    Bytes copy(std::max({sizeof(DEVMODEW), claimed, blockEnd}));
    std::ranges::copy(bytes, copy.begin());
    DEVMODEW& copied = *reinterpret_cast<DEVMODEW*>(copy.data());
    if (blockEnd > claimed && blockEnd - copied.dmSize <= UINT16_MAX) {
        copied.dmDriverExtra = static_cast<WORD>(blockEnd - copied.dmSize);
    }
    return copy;
}

BlockBytes UpToDateBlockIn(CApiDriverObject& driver, Bytes& devMode) {
    const BlockBytes room = FindRoomIn(driver, reinterpret_cast<DEVMODEW*>(devMode.data()));
    const PluginDataHeader header = Read(room).header;
    if (header.size < kHeaderSize || header.size > room.size()) return {};
    constexpr uint16_t kVersion = Block::kVersion;
    std::memcpy(&room[offsetof(PluginDataHeader, version)], &kVersion, sizeof kVersion);
    return room.first(header.size);
}

Block MakeDefaultPluginBlock(CApiDriverObject& driver, CResourceHandler& strings) {
    Block block;
    SetFieldText(block.entryName, BuiltInWatermarkName(driver, &strings, 0));
    return block;
}

bool ConvertPluginBlock(CApiDriverObject& driver, DEVMODEW* source, DEVMODEW* destination,
                        const StringsOnDemand& strings) {
    const BlockBytes sourceRoom = FindRoomIn(driver, source);
    const BlockBytes destinationRoom = FindRoomIn(driver, destination);
    const PluginDataHeader old = Read(sourceRoom).header;
    if (sourceRoom.empty() || destinationRoom.empty() || VersionOf(old) < kOldestVersion) return false;

    // A destination that gives no size is taken to be a block of today's.
    const uint32_t size = Read(destinationRoom).header.size;
    const BlockBytes target = Cut(destinationRoom, size ? size : sizeof(Block));
    CopyBody(target, Cut(sourceRoom, old.size));

    Block block = Read(target);
    const bool upToDate = BringUpToDate(block, VersionOf(old), strings);
    WriteBody(target, block);
    return upToDate;
}

uint32_t DescribePluginBlock(uint32_t id, void* buffer, uint32_t count) {
    if (id != Block::kId) return UINT32_MAX;
    DebugPrint("ApiCtrlSetSecurityPkg::GetPluginData - %d, %d\n", static_cast<int>(id),
               static_cast<int>(count));
    const Block empty;
    if (buffer && count == 1) std::memcpy(buffer, &empty, sizeof empty);
    return sizeof empty;
}

std::optional<Block> LoadPluginBlock(CApiDriverObject& driver, CApiSystemObject* system) {
    if (const BlockBytes bytes = FindWholeBlock(driver); !bytes.empty()) return Read(bytes);

    const int size = system ? system->GetDefaultPluginData(Block::kId, nullptr, 1) : 0;
    if (size < 1) return std::nullopt;
    Bytes hostDefault(size);
    system->GetDefaultPluginData(Block::kId, hostDefault.data(), 1);
    Block block = Read(hostDefault);
    ClearChoice(block);
    return block;
}

void StorePluginBlock(CApiDriverObject& driver, const Block& block, OtherBlock other) {
    if (const BlockBytes bytes = FindWholeBlock(driver); !bytes.empty()) return WriteBody(bytes, block);
    const bool givesWay = other == OtherBlock::GivesWay && IsBlockInSight(driver);
    if (!block.on && !givesWay) return;

    Block added = block;
    added.header = Block().header;
    DeleteBlock(driver);
    driver.AddPluginData(&added);
}
