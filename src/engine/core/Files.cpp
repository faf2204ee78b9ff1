/*
 * Finds and reads resources by name, and replaces files whole. The root, search folders and
 * decipher hook are shared settings that steer later look-ups and reads, so a host sets them
 * first. A read by name goes through fullPath and readFile and then the hook, while readFile and
 * replaceFile take plain paths and use neither search nor hook. Replacing depends on its order:
 * write a temporary file, sync it, rename it, sync the directory.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::string resourceRoot;
std::vector<std::string> searchPaths;
std::string writableDirectory;
DecipherHook decipherHook;

// Owns one file descriptor and closes it when destroyed. It cannot be copied, as two owners would
// close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : m_number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH))
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return m_number >= 0; }
    bool sync() const { return ::fsync(m_number) == 0; }
    // The number is given up before the result is known, so the destructor never closes it again.
    // A second call returns false.
    bool close() { return isOpen() && ::close(std::exchange(m_number, -1)) == 0; }

    bool writeAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // A write may take only part: of 10 bytes with 4 written, 6 go round again. An
            // interrupted call is retried.
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written > 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (written == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    std::optional<std::string> readAll() const
    {
        constexpr std::size_t kChunk = 1 << 16;
        std::string bytes;
        std::array<char, kChunk> chunk;
        // Zero means end of file and ends the loop; an error is -1 and enters the body.
        while (const ssize_t count = ::read(m_number, chunk.data(), chunk.size())) {
            if (count > 0)
                bytes.append(chunk.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

private:
    int m_number;
};

bool isFile(const fs::path& path)
{
    std::error_code ignored;
    // The error code keeps this from throwing; a path that cannot be examined counts as no file.
    return fs::is_regular_file(path, ignored);
}

bool writeDurably(const std::string& path, std::string_view bytes)
{
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Closing is part of the test, because some file systems report a failed write only then.
    return file.isOpen() && file.writeAll(bytes) && file.sync() && file.close();
}

} // namespace

void setResourceRoot(std::string directory)
{
    resourceRoot = std::move(directory);
}

void setSearchPaths(std::vector<std::string> folders)
{
    searchPaths = std::move(folders);
}

bool setWritablePath(std::string directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    // The directory may exist already, so its state decides, not the result of creating it. On
    // failure the earlier writable path stays.
    if (!fs::is_directory(directory, error) || ::access(directory.c_str(), W_OK | X_OK) != 0)
        return false;
    if (!directory.ends_with('/'))
        directory += '/';
    writableDirectory = std::move(directory);
    return true;
}

const std::string& writablePath()
{
    return writableDirectory;
}

void setDecipherHook(DecipherHook hook)
{
    decipherHook = std::move(hook);
}

std::string fullPath(std::string_view name)
{
    // Joining with an absolute name gives that name.
    const fs::path root = fs::absolute(resourceRoot.empty() ? "." : resourceRoot);
    // The first folder that has the file wins, and the root itself comes last.
    for (const std::string& folder : searchPaths) {
        if (const fs::path path = root / folder / name; isFile(path))
            return path;
    }
    const fs::path path = root / name;
    return isFile(path) ? path.string() : std::string();
}

bool exists(std::string_view name)
{
    return !fullPath(name).empty();
}

std::string beside(std::string_view name, std::string_view sibling)
{
    // "images/a.plist" with "b.png" gives "images/b.png".
    return fs::path(name).replace_filename(sibling);
}

std::optional<std::string> read(std::string_view name)
{
    // A name that is not found gives an empty path, which fails to open and so ends as a missing
    // resource.
    std::optional<std::string> bytes = readFile(fullPath(name));
    if (!bytes)
        logError("Missing resource: {}", name);
    else if (decipherHook)
        decipherHook(name, *bytes);
    return bytes;
}

std::optional<std::string> readFile(const std::string& path)
{
    const Descriptor file(path, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    // Next to the target and so normally on the same file system, where rename swaps the files in
    // one step.
    const std::string temporary = path + ".new";
    if (!writeDurably(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is in place; syncing the directory only makes that outlast a power cut.
    Descriptor(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace engine::Files
