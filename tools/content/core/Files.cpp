/*
 * Reads and lists files, and writes them by way of a draft beside the target that is renamed over
 * it once complete.
 */
#include "content/core/Files.h"

#include "content/core/Error.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace content {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes)))
        fail(path.string(), "cannot be read");
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    static std::atomic<unsigned> serial;
    // A bare file name has an empty parent; making it absolute first gives one that can be
    // created.
    fs::create_directories(fs::absolute(path).parent_path());
    // The process number and the serial keep two writers of one path, in other processes or
    // threads, from sharing a draft.
    const fs::path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk shows in the test below.
    file.close();
    if (!file) {
        fs::remove(draft);
        fail(path.string(), "cannot be written");
    }
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const fs::path& folder)
{
    std::vector<std::string> paths;
    if (!fs::is_directory(folder))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // The iterator promises no order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace content
