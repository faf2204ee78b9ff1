/*
 * Applies RC4 to buffers on request and, once setKey has run, to files as the engine reads them.
 * The key and directory name are kept in statics that the read hook consults on each call, so a
 * second setKey also changes what the hook does.
 */
#include "game/data/save/ResourceCipher.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/save/Rc4.h"

namespace {

constexpr std::size_t kMaxTextLength = 255;

std::string g_key;
std::string g_directory;

} // namespace

const char* ResourceCipher::resourceKey()
{
    return KESTRIX_RESOURCE_KEY;
}

void ResourceCipher::setKey(const char* key, const char* directory)
{
    if (!key || !directory) {
        engine::logError("ResourceCipher::setKey the key or the directory is NULL");
        return;
    }
    g_key = std::string_view(key).substr(0, kMaxTextLength);
    g_directory = std::string_view(directory).substr(0, kMaxTextLength);
    engine::Files::setDecipherHook([](std::string_view name, std::string& bytes) {
        // A string_view need not end in a zero byte, so the name is copied before it is passed as
        // a C string.
        if (isEncryptDir(std::string(name).c_str()))
            applyRc4(g_key, std::as_writable_bytes(std::span(bytes)));
    });
}

unsigned char* ResourceCipher::encrypt(const char* key, unsigned char* buffer, int length)
{
    if (!key || !buffer || length < 0) {
        engine::logError("ResourceCipher::encrypt the param is err!");
        return nullptr;
    }
    applyRc4(key, std::as_writable_bytes(std::span(buffer, static_cast<std::size_t>(length))));
    return buffer;
}

unsigned char* ResourceCipher::decrypt(const char* key, unsigned char* buffer, int length)
{
    // RC4 XORs the data with a stream that depends on the key alone, so a second pass restores it.
    return encrypt(key, buffer, length);
}

bool ResourceCipher::isEncryptDir(const char* name)
{
    if (!name) {
        engine::logError("ResourceCipher::isEncryptDir the name is NULL");
        return false;
    }
    // Searching for an empty text succeeds in any name, so without the first test every file would
    // be deciphered.
    return !g_directory.empty() && std::string_view(name).find(g_directory) != std::string_view::npos;
}
