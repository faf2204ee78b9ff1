#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

/// One static Java method, looked up afresh, on the stack of the thread that calls it.
///
/// Calling a method that was not found, or that throws, gives the default result and leaves no exception pending.
/// Every local reference made on the way is released with this object.
class StaticMethod {
public:
    StaticMethod(const char* classPath, const char* name, const char* signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    /// Whether the lookup succeeded.
    explicit operator bool() const { return m_method != nullptr; }

    /// The arguments are ints and UTF-8 texts, as the signature lists them.
    template <typename... Args>
    void callVoid(Args... arguments)
    {
        if (m_method)
            invokeVoid({toJava(arguments)...});
    }

    bool callBoolean();
    int callInt();
    /// The result in modified UTF-8; empty for null.
    std::string callString();

private:
    void invokeVoid(std::initializer_list<jvalue> arguments);
    static jvalue toJava(int number);
    jvalue toJava(const char* text);

    JNIEnv* m_env = nullptr; ///< Set while a frame of local references is open.
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace engine::jni
