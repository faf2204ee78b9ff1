#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// A real Java VM, run with -Xcheck:jni and handed to the engine, whose host classes record their calls.
/// The test fails if the VM complains or an exception is left pending.
class RecordingHost {
public:
    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost();

    /// The calls since the last time, each as "Name(first|second)".
    std::vector<std::string> takeCalls();
    /// What the text queries give; null for no string.
    static void setAnswer(const char* text);
    /// Every method throws from now on, after it has recorded its call.
    static void startThrowing();

    /// Hands the VM over again, with the class loader that this static method of ClassLoader gives.
    void useClassLoader(const char* getter);

private:
    JNIEnv* m_env;
};
