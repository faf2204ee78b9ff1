/*
 * Checks the bridge from the game's C++ calls to the Java host, both with a host and without one.
 * Two helpers make the same calls in several tests: one runs the procedures with fixed arguments,
 * the other expects each query to give 0 or an empty text. What arrives is read back through
 * takeCalls(), and the log lines show how far a call got. The remaining tests cover long texts,
 * exceptions, failed lookups, class loaders and a native thread.
 */
#include "game/host/ZanvoSdk.h"

#include "engine/core/Files.h"
#include "engine/jni/StaticMethod.h"
#include "game/host/HostClasses.h"
#include "game/host/RecordingHost.h"
#include "game/host/ScreenShare.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Makes 13 calls, in the order that the expected lists repeat. The Chinese texts and the emoji
// show whether the conversion to Java strings keeps characters of three and four bytes.
void callEveryProcedure()
{
    ZanvoSdkOsVibrateEnable();
    ZanvoSdkOsVibrateDisable();
    ZanvoSdkOsVibrateStart(-100);
    ZanvoSdkOsLogin();
    ZanvoSdkOsLogout();
    ZanvoSdkOsSetCoin(3000);
    ZanvoSdkOsGainCoin("过关奖励", 20, 3020);
    ZanvoSdkOsCostCoin("CostCoinBuyItem", 500, 2520);
    ZanvoSdkOsSetEvent("GET_RANK_1", "飞虎队🛩");
    ZanvoSdkOsSetEventBegin("PLAY_TIME");
    ZanvoSdkOsSetEventEnd("PLAY_TIME");
    ZanvoSdkShowFeedback();
    ZanvoSdkOsWixinShare("/截图/shot.jpg");
}

void expectDefaultAnswers()
{
    EXPECT_EQ(ZanvoSdkOsGetSdCardExist(), 0);
    EXPECT_STREQ(ZanvoSdkOsGetSdCardPath(), "");
    EXPECT_EQ(ZanvoSdkOsGetSdFreeSize(), 0);
    EXPECT_EQ(ZanvoSdkOsGetRomFreeSize(), 0);
    EXPECT_STREQ(ZanvoSdkOsGetPhoneModel(), "");
}

// The two fixtures differ only in the VM. In HostBridge the engine's fixture is built first and
// RecordingHost last, so the VM is taken away before the engine's fixture is torn down.
class WithoutHost : public EngineTest {};
class HostBridge : public EngineTest, public RecordingHost {};

TEST_F(WithoutHost, EveryCallGivesItsDefault)
{
    callEveryProcedure();
    expectDefaultAnswers();
    EXPECT_EQ(countLogLines("ZanvoSdkOsWixinShare path is  = /截图/shot.jpg"), 1);
    // The 13 procedures and 5 queries above leave just one such line between them, so a missing
    // host does not fill the log.
    EXPECT_EQ(countLogLines("getStaticMethodInfo get result"), 1);
    EXPECT_EQ(countLogLines("begin call"), 0);
    // A query whose method is not found answers at once, without its result line.
    EXPECT_EQ(countLogLines(" ret = "), 0);
}

TEST_F(HostBridge, EveryProcedureArrivesWithItsArguments)
{
    callEveryProcedure();
    // A null path must not reach the host: the list below still ends with the one share that
    // callEveryProcedure() made.
    ZanvoSdkOsWixinShare(nullptr);
    EXPECT_THAT(takeCalls(),
                ElementsAre("VibrateEnable()", "VibrateDisable()", "VibrateStart(-100)", "Login()", "Logout()",
                            "SetCoin(3000)", "GainCoin(过关奖励|20|3020)", "CostCoin(CostCoinBuyItem|500|2520)",
                            "SetEvent(GET_RANK_1|飞虎队🛩)", "SetEventBegin(PLAY_TIME)", "SetEventEnd(PLAY_TIME)",
                            "ShowFeedback()", "WixinShare(/截图/shot.jpg)"));
    EXPECT_EQ(countLogLines("ZanvoSdkOsWixinShare"), 4);
}

TEST_F(HostBridge, QueriesGiveTheHostsAnswers)
{
    EXPECT_EQ(ZanvoSdkOsGetSdCardExist(), 1);
    EXPECT_EQ(ZanvoSdkOsGetSdFreeSize(), 4096);
    EXPECT_EQ(ZanvoSdkOsGetRomFreeSize(), 512);
    EXPECT_EQ(countLogLines("ZanvoSdkOsGetSdFreeSize ret = 4096"), 1);

    setAnswer("/存储卡");
    // The pointer is kept across the next query on purpose. It must still read "/存储卡" after the
    // phone model has been fetched, so the two answers may not share a buffer.
    const char* path = ZanvoSdkOsGetSdCardPath();
    setAnswer("手机");
    EXPECT_STREQ(ZanvoSdkOsGetPhoneModel(), "手机");
    EXPECT_STREQ(path, "/存储卡");

    setAnswer(nullptr);
    // The same address comes back with its text emptied, so a caller who kept the old pointer sees
    // the change too.
    EXPECT_EQ(ZanvoSdkOsGetSdCardPath(), path);
    EXPECT_STREQ(path, "");
    // Six queries have found their method so far: three for numbers, two for the path and one for
    // the model.
    EXPECT_EQ(countLogLines(" ret = "), 6);

    // A failed lookup still empties the answer of the last call.
    setAnswer("/存储卡");
    ZanvoSdkOsGetSdCardPath();
    useClassLoader("getPlatformClassLoader");
    EXPECT_STREQ(ZanvoSdkOsGetSdCardPath(), "");
    // Only the path query made before the loader was changed adds a line; the one after it finds
    // no method.
    EXPECT_EQ(countLogLines(" ret = "), 7);
}

TEST_F(HostBridge, AScreenshotIsSharedFromAWritableDirectoryOfAnyLength)
{
    // A copy: the writable path changes below, and is put back from this.
    const std::string original = engine::Files::writablePath(); // NOLINT(performance-unnecessary-copy-initialization)
    // With two names of 200 characters the path is over 400 characters long, which a short fixed
    // buffer could not hold.
    const std::string folder = original + std::string(200, 'a') + "/" + std::string(200, 'b') + "/";
    ASSERT_TRUE(engine::Files::setWritablePath(folder));
    WixinShare({0, 0, 64, 96});
    engine::Files::setWritablePath(original);

    EXPECT_TRUE(std::filesystem::exists(folder + "img_screen_shot.jpg"));
    EXPECT_THAT(takeCalls(), ElementsAre("WixinShare(" + folder + "img_screen_shot.jpg)"));
}

TEST_F(HostBridge, OverlongAnswersAreCutAtAWholeCharacter)
{
    setAnswer(std::string(2000, 'x').c_str());
    // The limit is 511 bytes for the path and 127 for the phone model.
    EXPECT_EQ(ZanvoSdkOsGetSdCardPath(), std::string(511, 'x'));
    EXPECT_EQ(ZanvoSdkOsGetPhoneModel(), std::string(127, 'x'));

    // 125 bytes and the three of "机" make 128, one more than fits. Cutting at 127 would leave two
    // bytes of a broken character, so the whole character goes and 125 bytes remain.
    setAnswer((std::string(125, 'x') + "机").c_str());
    EXPECT_EQ(ZanvoSdkOsGetPhoneModel(), std::string(125, 'x'));
}

TEST_F(HostBridge, AMethodThatThrowsGivesTheDefault)
{
    setAnswer("unseen");
    startThrowing();
    callEveryProcedure();
    expectDefaultAnswers();
    // 13 procedures and 5 queries: each call was recorded before it threw, and no exception kept
    // the next one from being made.
    EXPECT_EQ(takeCalls().size(), 18U);
}

TEST_F(HostBridge, AMissingClassOrMethodIsQuiet)
{
    using engine::jni::StaticMethod;
    EXPECT_FALSE(StaticMethod("org/kestrix/Nobody", "ZanvoSdkOsLogin", "()V"));
    EXPECT_FALSE(StaticMethod(HostClass::kActivity, "nothing", "()V"));
    // The name exists but not with a result of int, so the lookup fails and callInt() gives 0.
    EXPECT_EQ(StaticMethod(HostClass::kActivity, "ZanvoSdkOsLogin", "()I").callInt(), 0);

    // This loader does not see the host's classes.
    useClassLoader("getPlatformClassLoader");
    callEveryProcedure();
    expectDefaultAnswers();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(HostBridge, ANativeThreadIsAttachedAndLeavesNoReferencesBehind)
{
    // The calls share one thread that never returns to Java between them, so references left
    // behind would pile up 200 times over, and the VM runs with -Xcheck:jni to complain about
    // that.
    constexpr std::size_t kCalls = 200;
    useClassLoader("getSystemClassLoader");
    std::thread([] {
        for (std::size_t call = 0; call < kCalls; ++call)
            ZanvoSdkOsSetEvent("name", nullptr);
    }).join();
    EXPECT_EQ(takeCalls(), std::vector<std::string>(kCalls, "SetEvent(name|null)"));
}

} // namespace
