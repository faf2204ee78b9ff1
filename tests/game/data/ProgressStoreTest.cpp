#include "game/data/save/ProgressStore.h"

#include "engine/core/Files.h"
#include "game/data/save/ValueGuard.h"
#include "support/EngineTest.h"

#include <zlib.h>

#include <climits>
#include <filesystem>

namespace {

constexpr std::size_t kFillerSize = 4096;

void putWord(std::string& bytes, std::size_t offset, std::uint32_t word)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(word >> (8 * i));
}

/// What follows the filler in a file that holds `block`.
std::string storedForm(std::string block)
{
    for (char& byte : block)
        byte = static_cast<char>(byte + 11);
    std::string crc(4, '\0');
    putWord(crc, 0, crc32(0, reinterpret_cast<const Bytef*>(block.data()), block.size()));
    return crc + block;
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
        QvtSetVerifyFilePath(m_path.c_str());
        loadFile("");
    }

    std::string savedFile() const { return engine::Files::readFile(m_path).value_or("missing"); }

    void loadFile(const std::string& bytes) const
    {
        ASSERT_TRUE(engine::Files::replaceFile(m_path, bytes));
        ASSERT_EQ(QvtLoadVerifyFile(), 1);
    }

    void loadBlock(const std::string& block) const { loadFile(std::string(kFillerSize, 'x') + storedForm(block)); }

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
    EXPECT_EQ(savedFile().substr(kFillerSize), storedForm(pinnedBlock()));
}

TEST_F(ProgressStoreTest, LoadsThePinnedBytesAndKeepsWhatItDoesNotUnderstand)
{
    std::string block = pinnedBlock();
    for (std::size_t value = 0; value < 256; ++value)
        block[500 + value] = static_cast<char>(value);
    loadBlock(block);
    expectPinnedProgress();

    QvtFree();
    EXPECT_EQ(savedFile().substr(kFillerSize), storedForm(block));
}

TEST_F(ProgressStoreTest, MigratesTheOlderLayoutAndRewritesItAtOnce)
{
    loadBlock(pinnedBlock().substr(4));
    expectPinnedProgress();
    EXPECT_EQ(savedFile().substr(kFillerSize), storedForm(pinnedBlock()));
}

TEST_F(ProgressStoreTest, ADamagedOrShortFileStartsAFreshGame)
{
    const std::string sound = std::string(kFillerSize, 'x') + storedForm(pinnedBlock());
    std::string flipped = sound;
    flipped[4500] ^= 1;
    for (const std::string& bytes : {flipped, sound + "!", sound.substr(0, 5000), sound.substr(0, 4099)}) {
        loadFile(sound);
        loadFile(bytes);
        EXPECT_EQ(QvtGetPlayTimes(), 0) << bytes.size();
        EXPECT_EQ(QvtGetCoinTotall(), 0);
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
    block.replace(4, 196, 196, 'n');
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
    QvtAddItem(3);
    QvtSetHaveItem(4, 1);
    QvtFinishedScene(4);
    EXPECT_EQ(QvtGetNickName(), nullptr);
    EXPECT_EQ(QvtIsHaveItem(3), 0);
    EXPECT_EQ(QvtIsHaveItem(4), 0);
    EXPECT_EQ(QvtIsSceneFinished(4), 0);
    EXPECT_EQ(QvtGetItemPrice(3), 10000);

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
