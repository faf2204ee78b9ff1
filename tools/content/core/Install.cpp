#include "content/core/Install.h"

#include "content/core/Files.h"

namespace content {

namespace fs = std::filesystem;

void install(const Package& package, const fs::path& folder)
{
    for (const auto& [path, bytes] : package) {
        const fs::path target = folder / path;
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
