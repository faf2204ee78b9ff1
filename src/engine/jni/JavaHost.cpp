/*
 * Holds the process's Java VM and class loader, and gives each thread its JNI environment.
 * setJavaVM() fills the shared host record, which the other functions read without a lock.
 */
#include "engine/jni/JavaHost.h"

#include <algorithm>
#include <string>

namespace engine::jni {

namespace {

struct Host {
    JavaVM* vm = nullptr;
    jobject classLoader = nullptr;
    jmethodID loadClass = nullptr;
};

Host host;

/// A VM waits for its attached threads when it shuts down.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment()
    {
        // If the host has changed its VM since, the thread leaves the old one alone.
        if (vm && vm == host.vm)
            vm->DetachCurrentThread();
    }
};

void keepClassLoader(JNIEnv& env, jobject classLoader)
{
    jclass loaderClass = env.GetObjectClass(classLoader);
    host.loadClass = env.GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // The loader is kept only if its method was found, so a set classLoader implies a usable
    // loadClass.
    if (!clearException(env))
        host.classLoader = env.NewGlobalRef(classLoader);
    env.DeleteLocalRef(loaderClass);
}

jclass loadThroughClassLoader(JNIEnv& env, std::string name)
{
    // loadClass takes dotted names: "java/lang/String" becomes "java.lang.String".
    std::ranges::replace(name, '/', '.');
    jstring javaName = env.NewStringUTF(name.c_str());
    if (!javaName)
        return nullptr;
    jobject loaded = env.CallObjectMethod(host.classLoader, host.loadClass, javaName);
    env.DeleteLocalRef(javaName);
    return static_cast<jclass>(loaded);
}

} // namespace

void setJavaVM(JavaVM* vm, jobject classLoader)
{
    // The old global reference has to go while host still names its VM.
    if (JNIEnv* env = host.classLoader ? currentEnv() : nullptr)
        env->DeleteGlobalRef(host.classLoader);

    host = {.vm = vm};
    if (JNIEnv* env = classLoader ? currentEnv() : nullptr)
        keepClassLoader(*env, classLoader);
}

JNIEnv* currentEnv()
{
    if (!host.vm)
        return nullptr;

    void* env = nullptr;
    const jint status = host.vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED && host.vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Made only on threads attached here; its destructor detaches them at thread exit, and
        // threads that Java owns stay attached.
        thread_local Attachment attachment;
        attachment.vm = host.vm;
    }
    return static_cast<JNIEnv*>(env);
}

jclass findClass(JNIEnv& env, const char* path)
{
    jclass found = host.classLoader ? loadThroughClassLoader(env, path) : env.FindClass(path);
    return clearException(env) ? nullptr : found;
}

bool clearException(JNIEnv& env)
{
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionClear();
    return true;
}

} // namespace engine::jni
