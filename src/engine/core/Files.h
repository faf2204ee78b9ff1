#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Resources and the writable directory. File contents are held as strings of bytes.
/// Everything is set at start-up; after that any thread may read.
namespace engine::Files {

void setResourceRoot(std::string directory);
/// Folders below the resource root in which a name is looked up, in order, before the root itself.
void setSearchPaths(std::vector<std::string> folders);

/// Creates the directory. False when it cannot be made or written to.
bool setWritablePath(std::string directory);
/// Exists, and ends in "/".
const std::string& writablePath();

/// Changes the bytes of a read in place. It is given the name as it was requested, not the resolved path.
using DecipherHook = std::function<void(std::string_view name, std::string& bytes)>;
void setDecipherHook(DecipherHook hook);

/// Where the resource is; empty when there is none. An absolute name stands for itself.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
/// The resource name of `sibling` in the folder that holds the resource `name`.
std::string beside(std::string_view name, std::string_view sibling);

/// The whole resource, through the decipher hook. A missing one logs an error that names it.
std::optional<std::string> read(std::string_view name);

/// The whole file at `path` as it is stored. Logs nothing: a saved file may well be absent.
std::optional<std::string> readFile(const std::string& path);
/// Writes a temporary file, syncs it and renames it over `path`, so that a crash leaves the old content or the
/// new. False when any step failed; `path` then has its old content.
bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace engine::Files
