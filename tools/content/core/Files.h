#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// The whole file. Throws Error when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folders, so that no reader ever sees a part of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The sorted paths, relative to `folder`, of the files below it; none when there is no such folder.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

} // namespace content
