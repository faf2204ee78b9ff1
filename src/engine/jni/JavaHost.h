#pragma once

#include <jni.h>

namespace engine::jni {

/// Hands the host's Java VM to the library; null takes it back. Classes are then found through `classLoader`, or
/// through the calling thread's own loader when that is null. A thread that native code started knows only the system
/// classes, so an application passes its loader. Call it before the game runs, or on the rendering thread.
void setJavaVM(JavaVM* vm, jobject classLoader = nullptr);

/// The calling thread's environment, or null without a VM. A thread that is attached here is detached when it ends.
JNIEnv* currentEnv();

/// A local reference to the class with that JNI path, or null. No exception stays pending.
jclass findClass(JNIEnv& env, const char* path);

/// Drops a pending exception and tells whether there was one.
bool clearException(JNIEnv& env);

} // namespace engine::jni
