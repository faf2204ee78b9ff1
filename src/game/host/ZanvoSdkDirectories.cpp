#include "game/host/ZanvoSdk.h"

#include "engine/core/Log.h"

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kDone = 0;
constexpr int kNullPath = -1;
constexpr int kNoSuchDirectory = -2;
constexpr int kFailed = -3;

/// Removes what it can, deepest first, and tells whether `path` is gone. A link counts as a file.
bool removeTree(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
            removeTree(entry->path());
    }
    return fs::remove(path, error);
}

/// With a trailing slash, the name of a link would stand for its target.
fs::path withoutTrailingSlash(const fs::path& path)
{
    return path.has_filename() ? path : path.parent_path();
}

} // namespace

int ZanvoSdkOsCreateDir(const char* path)
{
    if (!path)
        return kNullPath;

    std::error_code error;
    return fs::is_directory(path, error) || mkdir(path, S_IRWXU) == 0 ? kDone : kFailed;
}

int ZanvoSdkOsDeleteDir(const char* path)
{
    if (!path) {
        engine::log("ZanvoSdkOsDeleteDir the dir is NULL");
        return kNullPath;
    }

    std::error_code error;
    if (!fs::is_directory(path, error)) {
        engine::log("ZanvoSdkOsDeleteDir the dir is not exist!");
        return kNoSuchDirectory;
    }
    return removeTree(withoutTrailingSlash(path)) ? kDone : kFailed;
}
