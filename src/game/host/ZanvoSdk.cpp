#include "game/host/ZanvoSdk.h"

#include "engine/core/Log.h"
#include "engine/jni/StaticMethod.h"
#include "game/host/HostClasses.h"

#include <algorithm>
#include <array>
#include <span>

using engine::jni::StaticMethod;

namespace {

constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesInt = "(I)V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTakesCoinMovement = "(Ljava/lang/String;II)V";
constexpr const char* kGivesBoolean = "()Z";
constexpr const char* kGivesInt = "()I";
constexpr const char* kGivesText = "()Ljava/lang/String;";

constexpr size_t kStoragePathBytes = 512;
constexpr size_t kPhoneModelBytes = 128;

StaticMethod deviceMethod(const char* name, const char* signature)
{
    return {HostClass::kDeviceServices, name, signature};
}

StaticMethod activityMethod(const char* name, const char* signature)
{
    return {HostClass::kActivity, name, signature};
}

/// Copies as many whole characters as fit before a terminating zero.
const char* fill(std::span<char> buffer, const std::string& text)
{
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t length = std::min(text.size(), buffer.size() - 1);
    while (length > 0 && continuesCharacter(text[length]))
        --length;

    std::ranges::fill(buffer, '\0');
    text.copy(buffer.data(), length);
    return buffer.data();
}

int queryFreeSize(const char* name)
{
    const int size = deviceMethod(name, kGivesInt).callInt();
    engine::log("{} ret = {}", name, size);
    return size;
}

void reportCoinMovement(const char* name, const char* reason, int amount, int total)
{
    engine::log("{} {}", name, amount);
    activityMethod(name, kTakesCoinMovement).callVoid(reason, amount, total);
}

} // namespace

void ZanvoSdkOsVibrateEnable()
{
    deviceMethod("ZanvoSdkOsVibrateEnable", kTakesNothing).callVoid();
}

void ZanvoSdkOsVibrateDisable()
{
    deviceMethod("ZanvoSdkOsVibrateDisable", kTakesNothing).callVoid();
}

void ZanvoSdkOsVibrateStart(int duration)
{
    deviceMethod("ZanvoSdkOsVibrateStart", kTakesInt).callVoid(duration);
}

int ZanvoSdkOsGetSdCardExist()
{
    const int exists = deviceMethod("ZanvoSdkOsGetSdCardExist", kGivesBoolean).callBoolean() ? 1 : 0;
    engine::log("ZanvoSdkOsGetSdCardExist ret = {}", exists);
    return exists;
}

const char* ZanvoSdkOsGetSdCardPath()
{
    static std::array<char, kStoragePathBytes> buffer;
    const char* path = fill(buffer, deviceMethod("ZanvoSdkOsGetSdCardPath", kGivesText).callString());
    engine::log("ZanvoSdkOsGetSdCardPath ret = {}", path);
    return path;
}

int ZanvoSdkOsGetSdFreeSize()
{
    return queryFreeSize("ZanvoSdkOsGetSdFreeSize");
}

int ZanvoSdkOsGetRomFreeSize()
{
    return queryFreeSize("ZanvoSdkOsGetRomFreeSize");
}

const char* ZanvoSdkOsGetPhoneModel()
{
    static std::array<char, kPhoneModelBytes> buffer;
    const char* model = fill(buffer, activityMethod("getPhoneModel", kGivesText).callString());
    engine::log("ZanvoSdkOsGetPhoneModel ret = {}", model);
    return model;
}

void ZanvoSdkOsLogin()
{
    activityMethod("ZanvoSdkOsLogin", kTakesNothing).callVoid();
}

void ZanvoSdkOsLogout()
{
    activityMethod("ZanvoSdkOsLogout", kTakesNothing).callVoid();
}

void ZanvoSdkOsSetCoin(int total)
{
    engine::log("ZanvoSdkOsSetCoin {}", total);
    activityMethod("ZanvoSdkOsSetCoin", kTakesInt).callVoid(total);
}

void ZanvoSdkOsGainCoin(const char* reason, int amount, int total)
{
    reportCoinMovement("ZanvoSdkOsGainCoin", reason, amount, total);
}

void ZanvoSdkOsCostCoin(const char* reason, int amount, int total)
{
    reportCoinMovement("ZanvoSdkOsCostCoin", reason, amount, total);
}

void ZanvoSdkOsSetEvent(const char* name, const char* value)
{
    activityMethod("ZanvoSdkOsSetEvent", kTakesTwoTexts).callVoid(name, value);
}

void ZanvoSdkOsSetEventBegin(const char* name)
{
    activityMethod("ZanvoSdkOsSetEventBegin", kTakesText).callVoid(name);
}

void ZanvoSdkOsSetEventEnd(const char* name)
{
    activityMethod("ZanvoSdkOsSetEventEnd", kTakesText).callVoid(name);
}

void ZanvoSdkShowFeedback()
{
    activityMethod("ZanvoSdkShowFeedback", kTakesNothing).callVoid();
}

void ZanvoSdkOsWixinShare(const char* path)
{
    if (!path)
        return;

    engine::log("ZanvoSdkOsWixinShare path is  = {}", path);
    StaticMethod share = activityMethod("ZanvoSdkOsWixinShare", kTakesText);
    engine::log("ZanvoSdkOsWixinShare getStaticMethodInfo get result");
    if (!share)
        return;

    engine::log("ZanvoSdkOsWixinShare begin call");
    share.callVoid(path);
    engine::log("ZanvoSdkOsWixinShare end call");
}
