/*
 * Looks up a static Java method in the constructor and calls it through the typed methods. The
 * constructor opens a frame of local references that holds the class, string arguments and
 * results, and the destructor closes it. Frames nest, so objects on one thread must be destroyed
 * in the reverse order of their creation.
 */
#include "engine/jni/StaticMethod.h"

#include "engine/core/Utf8.h"
#include "engine/jni/JavaHost.h"

#include <string_view>

namespace engine::jni {

namespace {

constexpr jint kLocalReferences = 8;

// UTF-8 and UTF-16.
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;
constexpr unsigned kFirstBeyondBasicPlane = 0x10000;
constexpr unsigned kHighSurrogate = 0xD800;
constexpr unsigned kLowSurrogate = 0xDC00;
constexpr unsigned kSurrogatePayload = 0x3FF;
constexpr int kSurrogateBits = 10;

// Writes one UTF-16 unit as a three-byte sequence of 4, 6 and 6 bits: 0xD83D becomes ED A0 BD.
void appendSurrogate(std::string& text, unsigned unit)
{
    text += static_cast<char>(kThreeByteLead | unit >> (2 * kContinuationBits));
    text += static_cast<char>(kContinuation | (unit >> kContinuationBits & kContinuationPayload));
    text += static_cast<char>(kContinuation | (unit & kContinuationPayload));
}

/// JNI knows no four-byte sequences, which a nickname may hold: it wants their two surrogates, three bytes each.
std::string toModifiedUtf8(std::string_view text)
{
    std::string result;
    for (const std::string_view character : Utf8::characters(text)) {
        if (character.size() < Utf8::kLongestCharacter) {
            result += character;
            continue;
        }
        // U+1F600 leaves 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
        // 0x200, give 0xDE00.
        const auto beyondBasicPlane = static_cast<unsigned>(Utf8::codePoint(character)) - kFirstBeyondBasicPlane;
        appendSurrogate(result, kHighSurrogate | (beyondBasicPlane >> kSurrogateBits & kSurrogatePayload));
        appendSurrogate(result, kLowSurrogate | (beyondBasicPlane & kSurrogatePayload));
    }
    return result;
}

} // namespace

StaticMethod::StaticMethod(const char* classPath, const char* name, const char* signature)
{
    JNIEnv* env = currentEnv();
    if (!env)
        return;
    // A natively attached thread never returns to Java, so nothing else would reclaim its local references.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(*env);
        return;
    }
    // Set only once the frame is open, because the destructor pops a frame whenever this is set.
    m_env = env;

    m_class = findClass(*env, classPath);
    if (m_class)
        m_method = env->GetStaticMethodID(m_class, name, signature);
    // A failed method lookup leaves an exception pending, and few JNI calls are allowed until it
    // is cleared.
    clearException(*env);
}

StaticMethod::~StaticMethod()
{
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

bool StaticMethod::callBoolean()
{
    if (!m_method)
        return false;
    const jboolean result = m_env->CallStaticBooleanMethod(m_class, m_method);
    // The exception is checked first, as the result means nothing after a throw.
    return !clearException(*m_env) && result != JNI_FALSE;
}

int StaticMethod::callInt()
{
    if (!m_method)
        return 0;
    const jint result = m_env->CallStaticIntMethod(m_class, m_method);
    return clearException(*m_env) ? 0 : result;
}

std::string StaticMethod::callString()
{
    if (!m_method)
        return {};
    const auto result = static_cast<jstring>(m_env->CallStaticObjectMethod(m_class, m_method));
    if (clearException(*m_env) || !result)
        return {};

    const char* characters = m_env->GetStringUTFChars(result, nullptr);
    if (!characters) {
        clearException(*m_env);
        return {};
    }
    // Copied before the release, after which the characters are no longer valid.
    std::string text = characters;
    m_env->ReleaseStringUTFChars(result, characters);
    return text;
}

// Needs a found method, which callVoid() checks before it converts the arguments.
void StaticMethod::invokeVoid(std::initializer_list<jvalue> arguments)
{
    m_env->CallStaticVoidMethodA(m_class, m_method, arguments.begin());
    clearException(*m_env);
}

jvalue StaticMethod::toJava(int number)
{
    return {.i = number};
}

// A null text is passed as a Java null, and so is a string that could not be made. The reference
// lives until the frame closes.
jvalue StaticMethod::toJava(const char* text)
{
    const jvalue string{.l = text ? m_env->NewStringUTF(toModifiedUtf8(text).c_str()) : nullptr};
    clearException(*m_env);
    return string;
}

} // namespace engine::jni
