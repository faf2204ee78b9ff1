/*
 * Saves the progress block to a file and restores it. The checksum covers the shifted bytes, so
 * save shifts before it computes the CRC, and load compares the CRC before it shifts back. The
 * block's 1100 bytes are copied as they lie in memory, so a change to its fields or their order
 * changes the file format.
 */
#include "game/data/save/ProgressBlock.h"

#include "engine/core/Files.h"
#include "game/data/Random.h"
#include "game/data/save/ProgressStore.h"

#include <zlib.h>

#include <algorithm>
#include <bit>

// The file is a random filler, the CRC-32 of the mapped block, and the block with every byte shifted.

namespace {

static_assert(std::endian::native == std::endian::little, "the block is saved as it lies in memory");

constexpr std::size_t kCrcOffset = 4096;
constexpr std::size_t kBlockOffset = kCrcOffset + sizeof(std::int32_t);
constexpr int kByteShift = 11;

template <typename Value>
std::string bytesOf(const Value& value)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof(Value)>>(value);
    return {bytes.begin(), bytes.end()};
}

std::string shifted(std::string bytes, int shift)
{
    // Bytes wrap modulo 256: with a shift of 11, 250 becomes 5, and a shift of -11 turns 5 into
    // 250 again.
    for (char& byte : bytes)
        byte = static_cast<char>(byte + shift);
    return bytes;
}

std::string crcBytes(const std::string& data)
{
    return bytesOf(k73AdeStdCrc32(data.data(), static_cast<int>(data.size())));
}

/// Missing bytes are zero, and nothing that the file says may lead outside the block.
ProgressBlock blockFrom(const std::string& bytes)
{
    std::array<char, sizeof(ProgressBlock)> raw{};
    bytes.copy(raw.data(), raw.size());
    auto block = std::bit_cast<ProgressBlock>(raw);
    block.nickname.back() = '\0';
    // ProgressStore builds spans over the lists from these counts, so a count above 32 or below 0
    // would reach outside the arrays.
    block.sceneCount = std::clamp(block.sceneCount, 0, ProgressBlock::kListCapacity);
    block.itemCount = std::clamp(block.itemCount, 0, ProgressBlock::kListCapacity);
    return block;
}

} // namespace

int k73AdeStdCrc32(const char* data, int length)
{
    if (length <= 0)
        return 0;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void ProgressBlock::load(const std::string& path)
{
    const auto file = engine::Files::readFile(path);
    if (!file)
        return;

    *this = {};
    // A file that an earlier load emptied also ends here, with the block zero.
    if (file->size() < kBlockOffset)
        return;
    const std::string mapped = file->substr(kBlockOffset);
    if (file->substr(kCrcOffset, kBlockOffset - kCrcOffset) != crcBytes(mapped)) {
        engine::Files::replaceFile(path, "");
        return;
    }

    const std::string stored = shifted(mapped, -kByteShift);
    const std::string versionWord = bytesOf(kQvtVersion);
    // The older layout has the same fields without the leading version word. Putting the word in
    // front moves each field to its present offset.
    const bool isOlderLayout = !stored.starts_with(versionWord);
    *this = blockFrom(isOlderLayout ? versionWord + stored : stored);
    if (isOlderLayout)
        save(path);
}

void ProgressBlock::save(const std::string& path) const
{
    std::string file;
    // load expects the CRC at exactly 4096, so the size of one draw must divide that number.
    while (file.size() < kCrcOffset)
        file += bytesOf(Random::draw());
    const std::string mapped = shifted(bytesOf(*this), kByteShift);
    engine::Files::replaceFile(path, file + crcBytes(mapped) + mapped);
}
