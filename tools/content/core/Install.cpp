/*
 * Mirrors a package into a folder, enciphering the files whose paths contain the resource
 * directory.
 */
#include "content/core/Install.h"

#include "content/core/Files.h"
#include "game/data/save/Rc4.h"
#include "game/data/save/ResourceCipher.h"

namespace content {

namespace fs = std::filesystem;

void install(const Package& package, const fs::path& folder)
{
    for (const auto& [path, plain] : package) {
        std::string bytes = plain;
        if (path.find(ResourceCipher::kResourceDirectory) != path.npos)
            applyRc4(KESTRIX_RESOURCE_KEY, std::as_writable_bytes(std::span(bytes)));
        const fs::path target = folder / path;
        // The comparison is with the bytes as they lie on disk, after enciphering; an equal file
        // keeps its modification time.
        if (!fs::exists(target) || readFile(target) != bytes)
            writeFile(target, bytes);
    }
}

void removeStale(const Package& package, const fs::path& folder)
{
    for (const std::string& path : listFiles(folder)) {
        if (!package.contains(path))
            fs::remove(folder / path);
    }
}

} // namespace content
