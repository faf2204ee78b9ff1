/*
 * Checks how boss-mode results are written, enciphered and read back, along with the RC4 routine,
 * the resource cipher and the obscured integer settings. The save tests build JSON by hand,
 * encipher it, put it at the save path and let GameData load it, so the input does not come from
 * the encoder that writes real saves. Refused calls are judged by their return value and the
 * errors they log.
 */
#include "game/data/save/GameData.h"

#include "engine/core/Settings.h"
#include "game/data/save/JsonStream.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/Rc4.h"
#include "game/data/save/ResourceCipher.h"
#include "support/ResourceFolderTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

std::string hexOf(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

// RC4 XORs the text with a keystream, so the same call also deciphers. The caller's string stays
// as it was, since a copy is changed.
std::string enciphered(std::string_view key, std::string bytes)
{
    applyRc4(key, std::as_writable_bytes(std::span(bytes)));
    return bytes;
}

// grade2 is raw JSON text, not a number, so a test can put a value of the wrong type there, such
// as true or 1.5.
std::string record(int gate, std::string_view grade2)
{
    return fmt::format(R"({{"gate":{},"passCount":0,"isPassGrade0":1,"isPassGrade1":0,"isPassGrade2":{}}})", gate,
                       grade2);
}

std::string saveText(const std::string& records)
{
    return R"({"BossMode":{"BossModePassInfo":[)" + records + "]}}";
}

class GameDataTest : public ResourceFolderTest {
protected:
    CDataBossModePassInfo& gate(int number) { return *m_data.getDataBossMode()->getDataBossModePassInfo(number); }

    void load(const std::string& text)
    {
        ASSERT_TRUE(engine::Files::replaceFile(m_path, enciphered("vexil-drumanto", text)));
        // A file that cannot be decoded also gives 1 here, so a test has to look at the gates to
        // see whether anything was taken over.
        EXPECT_EQ(m_data.LoadData(), 1);
    }

    GameData m_data;
    std::string m_path = engine::Files::writablePath() + "GameData.data";
};

// If this has to change, every existing save is lost.
TEST_F(GameDataTest, SavesThePinnedBytesAndLoadsThemAgain)
{
    gate(5).isPassGrade(1) = 1;
    ASSERT_EQ(m_data.SaveData(), 1);
    EXPECT_EQ(hexOf(*engine::Files::readFile(m_path)),
              "7a258c1238a0985d734594fc28748ca516bc184fe477dda8509b10b6353fb365431930f3321f57d4"
              "69d8db0b6151920115dfb3a93c2c2089d3413330e8c15a1b1e915ebfb4fa56bf45de978f6e534858"
              "08ade509100d8c464973becd7502ec1e22331f825789c6187870ed3b4739e856");

    m_data = {};
    m_data.LoadData();
    EXPECT_EQ(gate(5).isPassGrade1, 1);
}

TEST_F(GameDataTest, ALaterRecordReplacesAnEarlierOne)
{
    load(saveText(record(3, "0") + "," + record(3, "1")));
    EXPECT_EQ(gate(3).isPassGrade2, 1);
}

TEST_F(GameDataTest, ADamagedFileLoadsNoRecordAtAll)
{
    // In the first two texts a sound record for gate 3 stands before a bad entry, and it must not
    // be kept when the later one fails. The third text is 111 characters long and cut at 100,
    // inside the record; the fourth nests arrays 200000 deep.
    for (const std::string& text : {saveText(record(3, "1") + "," + record(4, "true")), saveText(record(3, "1") + ",7"),
                                    saveText(record(3, "1")).substr(0, 100), std::string(200000, '['), std::string()}) {
        load(text);
        EXPECT_FALSE(gate(3).isPassed()) << text.substr(0, 200);
    }
}

TEST_F(GameDataTest, ASaveThatWroteNothingSaysSo)
{
    // A directory with something in it at the save path cannot be replaced by a file, so the write
    // fails.
    std::filesystem::create_directories(m_path + "/in-the-way");
    EXPECT_EQ(m_data.SaveData(), 0);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("open file err!")));
}

TEST_F(GameDataTest, DecodingNamesWhatIsWrong)
{
    // 0 means decoded, 1 that the text is not JSON, 2 that it is JSON of the wrong shape. A
    // missing BossMode or BossModePassInfo is accepted, but a record without its gate is an error.
    const struct {
        std::string text;
        int result;
        const char* error;
    } cases[] = {
        {"{}", 0, ""},
        {R"({"BossMode":{}})", 0, ""},
        {"{", 1, "json obj has parse error"},
        {R"({"BossMode":3})", 2, "json wrong fomat object: BossMode"},
        {R"({"BossMode":{"BossModePassInfo":{}}})", 2, "BossModePassInfo is not a array"},
        {saveText("{}"), 2, "json has not a member of gate"},
        {saveText(record(1, "1.5")), 2, "isPassGrade2 is not a int"},
    };
    for (const auto& [text, result, expectedError] : cases) {
        std::string error;
        EXPECT_EQ(m_data.UnSerialize(text, error), result) << text;
        EXPECT_EQ(error, expectedError);
    }
}

TEST(JsonInterface, AFailedEncodingLeavesAnEmptyText)
{
    struct Broken final : JSON_NS::JsonInterface {
        void encode(JSON_NS::Stream& stream, rapidjson::Value& object) const override
        {
            // SetArray turns the object into an array, which has no named members, so adding
            // "count" must fail.
            stream.encode("count", 1, object.SetArray());
        }
        void decode(JSON_NS::Stream& /*stream*/, const rapidjson::Value& /*object*/) override {}
    };
    std::string text = "stale";
    Broken().Serialize(text);
    EXPECT_EQ(text, "");
}

TEST(Rc4, MatchesPublishedVectors)
{
    EXPECT_EQ(hexOf(enciphered("Key", "Plaintext")), "bbf316e8d940af0ad3");
    EXPECT_EQ(hexOf(enciphered("Secret", "Attack at dawn")), "4543cb48deea40ac797757fb1333");
    // RFC 6229, the 40-bit key, at offsets 0 and 256.
    const std::string stream = enciphered("\x01\x02\x03\x04\x05", std::string(272, '\0'));
    // Enciphering zero bytes yields the bare keystream; 272 bytes reach just to the end of the 16
    // bytes at offset 256.
    EXPECT_EQ(hexOf(stream.substr(0, 16)), "b2396305f03dc027ccc3524a0a1118a8");
    EXPECT_EQ(hexOf(stream.substr(256)), "1cfcf62b03eddb641d77dfcf7f8d8c93");
    EXPECT_EQ(enciphered("", "plain"), "plain");
}

using ResourceCipherTest = ResourceFolderTest;

TEST_F(ResourceCipherTest, OnlyFilesOfTheEncipheredDirectoryAreDeciphered)
{
    writeFile("effect/particle/1.plist", enciphered("key", "sparks"));
    writeFile("effect/1.plist", "frames");
    EXPECT_FALSE(ResourceCipher::isEncryptDir("effect/particle/1.plist"));

    ResourceCipher::setKey("key", "particle");
    // A null key is refused with one error and leaves the earlier key and directory in force.
    ResourceCipher::setKey(nullptr, "effect");
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(engine::Files::read("effect/particle/1.plist"), "sparks");
    EXPECT_EQ(engine::Files::read("effect/1.plist"), "frames");
}

TEST_F(ResourceCipherTest, WorksInPlaceAndRefusesBadArguments)
{
    std::array<unsigned char, 2> buffer{'P', 'l'};
    EXPECT_EQ(ResourceCipher::encrypt("Key", buffer.data(), 2), buffer.data());
    EXPECT_THAT(buffer, testing::ElementsAre(0xBB, 0xF3));
    ResourceCipher::decrypt("Key", buffer.data(), 2);
    EXPECT_THAT(buffer, testing::ElementsAre('P', 'l'));

    EXPECT_EQ(ResourceCipher::encrypt(nullptr, buffer.data(), 2), nullptr);
    EXPECT_EQ(ResourceCipher::encrypt("Key", nullptr, 2), nullptr);
    EXPECT_EQ(ResourceCipher::encrypt("Key", buffer.data(), -1), nullptr);
    EXPECT_EQ(takeErrors().size(), 3U);
}

using ObscuredSettingsTest = EngineTest;

TEST_F(ObscuredSettingsTest, RoundTripsInThePinnedForm)
{
    EXPECT_EQ(BKGetIntegerForKey("spit", -7), -7);
    for (const int value : {-1, 0, 700000000, 5}) {
        BKSetIntegerForKey("spit", value);
        // The default -7 is none of the stored values, so a value that got lost cannot pass for
        // one that was read.
        EXPECT_EQ(BKGetIntegerForKey("spit", -7), value);
    }
    // If this has to change, every stored counter is lost.
    EXPECT_EQ(engine::Settings::getInteger("spit"), 1242);
}

} // namespace
