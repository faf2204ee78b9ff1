/*
 * Starts one Java VM per process and lends it to the engine for the lifetime of each
 * RecordingHost. The Java class CallLog collects the calls, and takeCalls() fetches them as lines
 * of text. What the VM prints is gathered in vmOutput, which the destructor expects to be empty
 * before it takes the VM away from the engine again.
 */
#include "game/host/RecordingHost.h"

#include "engine/jni/JavaHost.h"
#include "engine/jni/StaticMethod.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <sstream>

namespace {

constexpr const char* kCallLog = "org/kestrix/engine/CallLog";

/// All that the VM has printed. A quiet VM has no complaints.
std::string vmOutput;

// A line longer than 1023 bytes is cut, but the full length is returned, as vfprintf itself would
// do.
jint JNICALL capture(FILE* /*stream*/, const char* format, va_list arguments)
{
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    // A fatal complaint ends the process, so it is shown at once.
    std::fputs(line.data(), stderr);
    vmOutput += line.data();
    return length;
}

/// A process can make only one VM, so it is kept.
JavaVM* theVm()
{
    static JavaVM* const vm = [] {
        std::vector<std::string> texts = {
            "vfprintf",        "-Xcheck:jni", std::string("-Djava.class.path=") + KESTRIX_HOST_CLASSES,
            "-Xint",           "-Xmx32m",     "-XX:+UseSerialGC",
            "-XX:-UsePerfData"};
        // The options hold bare pointers into texts, so texts must stay alive and unchanged until
        // JNI_CreateJavaVM has returned.
        std::vector<JavaVMOption> options;
        options.reserve(texts.size());
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        // The hook belongs to the "vfprintf" option, so that text must stay first in the list.
        options.front().extraInfo = reinterpret_cast<void*>(capture);

        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK)
            throw std::runtime_error("the Java VM did not start");
        return created;
    }();
    return vm;
}

// The VM is set before currentEnv() is asked, so that the answer belongs to this VM. A null class
// loader is what the constructor starts with.
JNIEnv* handOver(jobject classLoader)
{
    engine::jni::setJavaVM(theVm(), classLoader);
    return engine::jni::currentEnv();
}

} // namespace

/// The VM frees nothing at exit.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

RecordingHost::RecordingHost()
    : m_env(handOver(nullptr))
{
}

RecordingHost::~RecordingHost()
{
    // vmOutput is not cleared between tests, so a complaint also fails the tests that follow in
    // the same process.
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_EQ(vmOutput, "");
    engine::jni::setJavaVM(nullptr);
}

// The log comes as bytes and not as a Java string, which keeps it out of JNI's modified UTF-8,
// where an emoji is spelled differently. Each newline ends one call, and an empty array gives an
// empty vector.
std::vector<std::string> RecordingHost::takeCalls()
{
    jclass log = m_env->FindClass(kCallLog);
    const auto bytes =
        static_cast<jbyteArray>(m_env->CallStaticObjectMethod(log, m_env->GetStaticMethodID(log, "take", "()[B")));
    EXPECT_FALSE(m_env->ExceptionCheck());
    std::string text(m_env->GetArrayLength(bytes), '\0');
    m_env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    // No native method returns to Java here, which would free the local references, so they are
    // deleted by hand.
    m_env->DeleteLocalRef(bytes);
    m_env->DeleteLocalRef(log);

    std::vector<std::string> calls;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

void RecordingHost::setAnswer(const char* text)
{
    engine::jni::StaticMethod(kCallLog, "setAnswer", "(Ljava/lang/String;)V").callVoid(text);
}

void RecordingHost::startThrowing()
{
    engine::jni::StaticMethod(kCallLog, "startThrowing", "()V").callVoid();
}

void RecordingHost::useClassLoader(const char* getter)
{
    jclass loaders = m_env->FindClass("java/lang/ClassLoader");
    jobject loader =
        m_env->CallStaticObjectMethod(loaders, m_env->GetStaticMethodID(loaders, getter, "()Ljava/lang/ClassLoader;"));
    // On failure this returns before the hand-over, and the engine keeps the loader it had.
    ASSERT_FALSE(m_env->ExceptionCheck());
    handOver(loader);
}
