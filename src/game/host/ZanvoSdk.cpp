/*
 * Forwards plain C calls to static Java methods of the host's device and activity classes. Each
 * function names its method and JNI signature, and `deviceMethod` or `activityMethod` pairs them
 * with the class. Calls that return nothing go straight through, while queries pass through
 * helpers that check that the method was found, log the answer and supply a default. Text answers
 * are copied into static buffers, so callers get a pointer that they must not free.
 */
#include "game/host/ZanvoSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/jni/StaticMethod.h"
#include "game/host/HostClasses.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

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

// The sizes include the terminating zero.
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
const char* fill(std::span<char> buffer, std::string_view text)
{
    // One byte is kept for the terminating zero, so the buffer must not be empty.
    const std::size_t room = buffer.size() - 1;
    std::size_t length = 0;
    while (length < text.size()) {
        // Cutting between characters keeps the result valid text. With 127 bytes of room, 42
        // characters of three bytes take 126; the next would need 129, so copying stops there.
        const std::size_t next = engine::Utf8::lengthOfFirst(text.substr(length));
        if (length + next > room)
            break;
        length += next;
    }

    // Clearing the whole buffer supplies the terminating zero and removes the rest of a longer
    // earlier answer. It happens before the copy, so `text` must not lie in this buffer.
    std::ranges::fill(buffer, '\0');
    text.copy(buffer.data(), length);
    return buffer.data();
}

/// The host's int, logged; 0 without a log line when the method is not found.
int queryInt(StaticMethod method, const char* name)
{
    if (!method)
        return 0;
    const int answer = method.callInt();
    engine::log("{} ret = {}", name, answer);
    return answer;
}

/// The host's text in `buffer`, logged; the empty buffer without a log line when the method is not found.
const char* queryText(StaticMethod method, const char* name, std::span<char> buffer)
{
    // Filling with nothing also wipes an earlier answer, so a failed query does not return old
    // text.
    if (!method)
        return fill(buffer, {});
    // The answer is copied within this statement, so the pointer returned leads to the caller's
    // buffer and not to a temporary string.
    const char* text = fill(buffer, method.callString());
    engine::log("{} ret = {}", name, text);
    return text;
}

// `name` serves as both the Java method's name and the log label. The log line shows the amount
// moved but not the new total.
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
    const char* name = "ZanvoSdkOsGetSdCardExist";
    StaticMethod method = deviceMethod(name, kGivesBoolean);
    if (!method)
        return 0;
    // The Java boolean becomes 1 or 0 to fit the C interface.
    const int exists = method.callBoolean() ? 1 : 0;
    engine::log("{} ret = {}", name, exists);
    return exists;
}

const char* ZanvoSdkOsGetSdCardPath()
{
    // Static, because the returned pointer has to stay valid after the call. The phone model has a
    // buffer of its own, so neither query overwrites the other's answer.
    static std::array<char, kStoragePathBytes> buffer;
    const char* name = "ZanvoSdkOsGetSdCardPath";
    return queryText(deviceMethod(name, kGivesText), name, buffer);
}

int ZanvoSdkOsGetSdFreeSize()
{
    const char* name = "ZanvoSdkOsGetSdFreeSize";
    return queryInt(deviceMethod(name, kGivesInt), name);
}

int ZanvoSdkOsGetRomFreeSize()
{
    const char* name = "ZanvoSdkOsGetRomFreeSize";
    return queryInt(deviceMethod(name, kGivesInt), name);
}

const char* ZanvoSdkOsGetPhoneModel()
{
    static std::array<char, kPhoneModelBytes> buffer;
    // Here the Java method's name differs from the C function's, which is used only for the log.
    return queryText(activityMethod("getPhoneModel", kGivesText), "ZanvoSdkOsGetPhoneModel", buffer);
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
    // Checked first, because the log line below already reads the text.
    if (!path)
        return;

    engine::log("ZanvoSdkOsWixinShare path is  = {}", path);
    // Lookup and call are separate steps here, so the log shows whether the method was found and
    // whether the call returned.
    StaticMethod share = activityMethod("ZanvoSdkOsWixinShare", kTakesText);
    engine::log("ZanvoSdkOsWixinShare getStaticMethodInfo get result");
    if (!share)
        return;

    engine::log("ZanvoSdkOsWixinShare begin call");
    share.callVoid(path);
    engine::log("ZanvoSdkOsWixinShare end call");
}
