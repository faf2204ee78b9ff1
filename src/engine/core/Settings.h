#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Integers and strings kept by key in the writable directory. The file is read at the first use; a damaged one
/// is set aside and logged. Only `flush` writes.
namespace engine::Settings {

inline constexpr std::string_view kFileName = "settings.json";

/// Nothing when the key holds no integer.
std::optional<int> findInteger(std::string_view key);
int getInteger(std::string_view key, int fallback = 0);
void setInteger(std::string_view key, int value);

std::string getString(std::string_view key, std::string_view fallback = {});
void setString(std::string_view key, std::string_view value);

/// Replaces the file atomically if anything changed. False, with a log line, when it could not.
bool flush();

/// Forgets what is held, unsaved changes too; the next use reads the file again.
void unload();

} // namespace engine::Settings
