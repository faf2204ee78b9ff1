#pragma once

/// RC4 over the save file and over the resources of one directory.
class ResourceCipher {
public:
    /// The directory whose resources are stored enciphered.
    static constexpr const char* kResourceDirectory = "particle";

    /// The key that this build's resources are enciphered with.
    static const char* resourceKey();

    /// From now on the engine's whole-file read deciphers every file whose name contains `directory`. Call it before
    /// any resource is read. Both texts are cut to 255 characters; a null one is logged and changes nothing.
    static void setKey(const char* key, const char* directory);

    /// Work in place and return `buffer`; an empty key changes nothing. A null argument or a negative length is
    /// logged and gives null.
    static unsigned char* encrypt(const char* key, unsigned char* buffer, int length);
    static unsigned char* decrypt(const char* key, unsigned char* buffer, int length);

    /// Whether `name` contains the directory name. False until that is set, and with a log line for null.
    static bool isEncryptDir(const char* name);
};
