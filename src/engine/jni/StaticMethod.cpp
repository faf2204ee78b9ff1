#include "engine/jni/StaticMethod.h"

#include "engine/jni/JavaHost.h"

#include <string_view>

namespace engine::jni {

namespace {

constexpr jint kLocalReferences = 8;

void appendSurrogate(std::string& text, unsigned unit)
{
    text += static_cast<char>(0xE0 | unit >> 12);
    text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (unit & 0x3F));
}

/// JNI knows no four-byte sequences, which a nickname may hold: it wants their two surrogates, three bytes each.
std::string toModifiedUtf8(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto bits = [&](size_t offset, unsigned mask) { return static_cast<unsigned>(text[i + offset]) & mask; };
        if (bits(0, 0xF8) != 0xF0 || i + 3 >= text.size()) {
            result += text[i];
            continue;
        }
        const unsigned codePoint = bits(0, 0x07) << 18 | bits(1, 0x3F) << 12 | bits(2, 0x3F) << 6 | bits(3, 0x3F);
        const unsigned beyondBasicPlane = codePoint - 0x10000;
        appendSurrogate(result, 0xD800 | (beyondBasicPlane >> 10 & 0x3FF));
        appendSurrogate(result, 0xDC00 | (beyondBasicPlane & 0x3FF));
        i += 3;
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
    m_env = env;

    m_class = findClass(*env, classPath);
    if (m_class)
        m_method = env->GetStaticMethodID(m_class, name, signature);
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
    std::string text = characters;
    m_env->ReleaseStringUTFChars(result, characters);
    return text;
}

void StaticMethod::invokeVoid(std::initializer_list<jvalue> arguments)
{
    m_env->CallStaticVoidMethodA(m_class, m_method, arguments.begin());
    clearException(*m_env);
}

jvalue StaticMethod::toJava(int number)
{
    return {.i = number};
}

jvalue StaticMethod::toJava(const char* text)
{
    const jvalue string{.l = text ? m_env->NewStringUTF(toModifiedUtf8(text).c_str()) : nullptr};
    clearException(*m_env);
    return string;
}

} // namespace engine::jni
