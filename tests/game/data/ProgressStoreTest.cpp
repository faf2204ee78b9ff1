/*
 * Checks the progress file from both sides: calls to the Qvt functions must produce known bytes,
 * and known bytes must come back as known progress. The functions share one store and one file
 * path, so the fixture sets the path and loads a file before each test. A saved file is 4096 bytes
 * of filler, a four-byte CRC and the block, 5200 bytes in all; the helpers build and take apart
 * this form without the store's own code. Tests call QvtFree to have the block written out.
 */
#include "game/data/save/ProgressStore.h"

#include "engine/core/Files.h"
#include "game/data/save/ValueGuard.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kFillerSize = 4096;

// Writes the low byte first whatever the host's byte order: 131348, which is 0x00020114, becomes
// 14 01 02 00.
void putWord(std::string& bytes, std::size_t offset, std::uint32_t word)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(word >> (8 * i));
}

constexpr int kByteShift = 11;

std::string shifted(std::string bytes, int shift)
{
    for (char& byte : bytes)
        byte = static_cast<char>(byte + shift);
    return bytes;
}

/// What follows the filler in a file that holds `block`.
std::string storedForm(std::string block)
{
    // The CRC covers the shifted bytes, so the shift has to come first. The CRC itself is stored
    // unshifted.
    block = shifted(block, kByteShift);
    std::string crc(4, '\0');
    putWord(crc, 0, crc32(0, reinterpret_cast<const Bytef*>(block.data()), block.size()));
    return crc + block;
}

struct BlockField {
    std::string name;
    std::size_t offset;
    std::size_t size;
};

/// The fields of the block where they stand, written out by hand, lists entry by entry. They cover it end to end.
std::vector<BlockField> blockLayout()
{
    std::vector<BlockField> fields{
        {"version", 0, 4}, {"nickname", 4, 68}, {"reserved", 72, 128}, {"sceneCount", 200, 4}};
    const auto addList = [&](std::string_view list, std::size_t count, std::size_t offset,
                             std::initializer_list<std::pair<const char*, std::size_t>> members) {
        for (std::size_t entry = 0; entry < count; ++entry) {
            for (const auto& [member, size] : members) {
                fields.push_back({fmt::format("{}[{}].{}", list, entry, member), offset, size});
                offset += size;
            }
        }
    };
    addList("scenes", 32, 204, {{"id", 2}, {"finished", 2}});
    // Each of these words starts where the field before it ends: the scenes end at 204 + 32 * 4 =
    // 332, so coins is at 336 and itemCount at 352, right before the items at 356.
    for (const char* name : {"totalScore", "coins", "playTimes", "fullLifeCount", "deathCount", "itemCount"})
        fields.push_back({name, fields.back().offset + fields.back().size, 4});
    addList("items", 32, 356, {{"id", 4}, {"count", 4}, {"price", 4}, {"owned", 4}, {"usedTotal", 4}});
    fields.push_back({"medalCount", 996, 4});
    addList("medals", 11, 1000, {{"key", 4}, {"capacity", 4}});
    fields.insert(fields.end(), {{"gradeMax", 1088, 4}, {"gradePassed", 1092, 4}, {"mapDataLocation", 1096, 4}});
    return fields;
}

/// A field's bytes as a reader would want them: a number for a word or a half-word, the bytes otherwise.
std::string shown(std::string_view bytes)
{
    if (bytes.size() != 2 && bytes.size() != 4)
        return testing::PrintToString(std::string(bytes));
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = value << 8U | static_cast<std::uint8_t>(bytes[i]);
    return fmt::format("{:#0{}x}", value, 2 + 2 * bytes.size());
}

/// A player's progress, written out by hand. If this has to change, every existing save is lost.
std::string pinnedBlock()
{
    std::string block(1100, '\0');
    putWord(block, 0, 131348);
    block.replace(4, 3, "Ace");
    putWord(block, 200, 2);
    putWord(block, 204, 0x00000000); // scene 0
    putWord(block, 208, 0x00010007); // scene 7, finished
    putWord(block, 336, 0x1FD85C91); // 3000 coins
    putWord(block, 340, 1);
    putWord(block, 352, 1);
    putWord(block, 356, 18);
    putWord(block, 360, 0xA4D35C91); // 3 held
    putWord(block, 364, 0x53D25C91); // at 500 coins
    putWord(block, 368, 1);
    putWord(block, 1088, 6);
    putWord(block, 1092, 2);
    return block;
}

class ProgressStoreTest : public EngineTest {
protected:
    ProgressStoreTest()
    {
        // The path comes first, because the load reads from it; without the load a test would
        // start from what the one before it left in the store.
        QvtSetVerifyFilePath(m_path.c_str());
        loadFile("");
    }

    // "missing" sets a file that is not there apart from one that is empty, which the damaged-file
    // test depends on.
    std::string savedFile() const { return engine::Files::readFile(m_path).value_or("missing"); }

    void loadFile(const std::string& bytes) const
    {
        ASSERT_TRUE(engine::Files::replaceFile(m_path, bytes));
        ASSERT_EQ(QvtLoadVerifyFile(), 1);
    }

    void loadBlock(const std::string& block) const { loadFile(std::string(kFillerSize, 'x') + storedForm(block)); }

    /// Holds the saved file against a file that holds `block`, and names each field that differs and where it
    /// stands: a difference in one byte is hard to find in a print of the whole file.
    void expectSavedBlock(const std::string& block) const
    {
        const std::string saved = savedFile();
        const std::string expected = storedForm(block);
        // The filler is not compared. This check stops a short file before substr reads past its
        // end.
        ASSERT_EQ(saved.size(), kFillerSize + expected.size());
        std::size_t end = 0;
        for (const auto& [name, offset, size] : blockLayout()) {
            ASSERT_EQ(offset, end) << name << " does not follow the field before it";
            end = offset + size;
            const std::size_t fileOffset = kFillerSize + 4 + offset;
            EXPECT_EQ(shown(shifted(saved.substr(fileOffset, size), -kByteShift)), shown(block.substr(offset, size)))
                << name << ", at offset " << offset << " of the block";
        }
        ASSERT_EQ(end, block.size());
        EXPECT_EQ(shown(saved.substr(kFillerSize, 4)), shown(expected.substr(0, 4)))
            << "the CRC, at offset " << kFillerSize << " of the file";
    }

    static void expectPinnedProgress()
    {
        EXPECT_STREQ(QvtGetNickName(), "Ace");
        EXPECT_EQ(QvtIsSceneFinished(7), 1);
        EXPECT_EQ(QvtGetCoinTotall(), 3000);
        EXPECT_EQ(QvtGetPlayTimes(), 1);
        EXPECT_EQ(QvtGetTotallItemsHave(18), 3);
        EXPECT_EQ(QvtGetItemPrice(18), 500);
        EXPECT_EQ(QvtGetGradePassed(), 2);
    }

    std::string m_path = engine::Files::writablePath() + kQvtFileName;
};

TEST_F(ProgressStoreTest, SavesThePinnedBytesWithACrcThatZlibAgreesWith)
{
    QvtSetVersion(kQvtVersion);
    QvtSetNickName("Ace");
    // A scene or item has to be added before it can be finished or counted; for one that is not
    // listed the later call does nothing.
    QvtAddScene(0);
    QvtAddScene(7);
    QvtFinishedScene(7);
    QvtAddCoin(3000);
    QvtIncreasePlayTimes();
    QvtAddItem(18);
    QvtSetHaveItem(18, 3);
    QvtSetItemPrice(18, 500);
    QvtSetGameGradeMax(6);
    QvtSetGradePassed(2);
    QvtFree();

    ASSERT_EQ(savedFile().size(), 5200U);
    expectSavedBlock(pinnedBlock());
}

TEST_F(ProgressStoreTest, LoadsThePinnedBytesAndKeepsWhatItDoesNotUnderstand)
{
    std::string block = pinnedBlock();
    // Bytes 500 to 755 lie in item entries 7 to 19, past the single listed item. They hold every
    // byte value once, so the save must return unused entries unchanged over the whole range of
    // the shift.
    for (std::size_t value = 0; value < 256; ++value)
        block[500 + value] = static_cast<char>(value);
    loadBlock(block);
    expectPinnedProgress();

    QvtFree();
    expectSavedBlock(block);
}

TEST_F(ProgressStoreTest, MigratesTheOlderLayoutAndRewritesItAtOnce)
{
    // The older layout has no version word, so everything stands four bytes earlier. The file is
    // compared without a QvtFree, as the load itself must have rewritten it.
    loadBlock(pinnedBlock().substr(4));
    expectPinnedProgress();
    expectSavedBlock(pinnedBlock());
}

TEST_F(ProgressStoreTest, ADamagedOrShortFileStartsAFreshGame)
{
    const std::string sound = std::string(kFillerSize, 'x') + storedForm(pinnedBlock());
    std::string flipped = sound;
    flipped[4500] ^= 1;
    // Byte 4500 is in the block, so flipping a bit there breaks the CRC. The others are one byte
    // too long, cut inside the block, and one byte too short to hold the filler and a CRC.
    for (const std::string& bytes : {flipped, sound + "!", sound.substr(0, 5000), sound.substr(0, 4099)}) {
        loadFile(sound);
        loadFile(bytes);
        EXPECT_EQ(QvtGetPlayTimes(), 0) << bytes.size();
        EXPECT_EQ(QvtGetCoinTotall(), 0);
        // A damaged file of 4100 bytes or more is emptied on disk, a shorter one is not.
        EXPECT_EQ(savedFile().empty(), bytes.size() >= 4100);
    }
}

TEST_F(ProgressStoreTest, WithoutAFileTheBlockStays)
{
    QvtAddCoin(5);
    std::filesystem::remove(m_path);
    EXPECT_EQ(QvtLoadVerifyFile(), 1);
    EXPECT_EQ(QvtGetCoinTotall(), 5);
}

TEST_F(ProgressStoreTest, StoredCountsAndTheNicknameAreNotTrusted)
{
    std::string block = pinnedBlock();
    // Fills the nickname's 68 bytes and the 128 reserved ones, which leaves no terminator; the
    // name must still end after 67 characters.
    block.replace(4, 196, 196, 'n');
    // As a signed number this count is negative, and scene 7 is then not found. The oversized item
    // count leaves item 18 readable but lets nothing more be added.
    putWord(block, 200, 0x80000000);
    putWord(block, 352, 0x7FFFFFFF);
    loadBlock(block);

    EXPECT_EQ(QvtGetNickName(), std::string(67, 'n'));
    EXPECT_EQ(QvtIsSceneFinished(7), 0);
    EXPECT_EQ(QvtGetTotallItemsHave(18), 3);
    QvtAddItem(99);
    QvtSetHaveItem(99, 1);
    EXPECT_EQ(QvtIsHaveItem(99), 0) << "the list counts as full";
}

TEST_F(ProgressStoreTest, ALongPathIsKeptWhole)
{
    const std::string folder = engine::Files::writablePath() + std::string(200, 'a') + "/" + std::string(200, 'b');
    std::filesystem::create_directories(folder);
    m_path = folder + kQvtFileName;
    QvtSetVerifyFilePath(m_path.c_str());
    QvtFree();
    EXPECT_EQ(savedFile().size(), 5200U);
}

TEST_F(ProgressStoreTest, OnlySpendingCoinsHasAFloor)
{
    QvtAddCoin(10);
    // 10 - 11 would be -1, and spending stops at 0; adding a negative amount does go below it.
    QvtSubCoin(11);
    EXPECT_EQ(QvtGetCoinTotall(), 0);
    QvtAddCoin(-4);
    EXPECT_EQ(QvtGetCoinTotall(), -4);

    QvtAddItem(23);
    QvtSetHaveItem(23, -1);
    EXPECT_EQ(QvtGetTotallItemsHave(23), -1);
}

TEST_F(ProgressStoreTest, UnlistedAndUnsetEntriesReadAsTheirDefaults)
{
    // Item 3 is listed but gets no values, while item 4 and scene 4 are never listed, so setting
    // them has no effect.
    QvtAddItem(3);
    QvtSetHaveItem(4, 1);
    QvtFinishedScene(4);
    EXPECT_EQ(QvtGetNickName(), nullptr);
    EXPECT_EQ(QvtIsHaveItem(3), 0);
    EXPECT_EQ(QvtIsHaveItem(4), 0);
    EXPECT_EQ(QvtIsSceneFinished(4), 0);
    EXPECT_EQ(QvtGetItemPrice(3), 10000);

    // A price of 0 is kept and not replaced by the default of 10000. Setting a count marks the
    // item as owned, even when the count is 0.
    QvtSetItemPrice(3, 0);
    QvtSetHaveItem(3, 0);
    EXPECT_EQ(QvtGetItemPrice(3), 0);
    EXPECT_EQ(QvtIsHaveItem(3), 1);
}

TEST_F(ProgressStoreTest, ResettingScenesKeepsTheList)
{
    loadBlock(pinnedBlock());
    QvtResetScene();
    EXPECT_EQ(QvtIsSceneFinished(7), 0);
    QvtFinishedScene(7);
    EXPECT_EQ(QvtIsSceneFinished(7), 1);
}

TEST(ValueGuard, RoundTripsAndNeverWrapsACounter)
{
    for (const int value : {0, 1, -1, INT_MAX, INT_MIN}) {
        EXPECT_NE(QvtEncrypt(value), value);
        EXPECT_EQ(QvtDecrypt(QvtEncrypt(value)), value);
    }
    GuardedInt counter;
    counter.add(INT_MAX);
    counter.add(1);
    EXPECT_EQ(counter.get(), INT_MAX);
}

} // namespace
