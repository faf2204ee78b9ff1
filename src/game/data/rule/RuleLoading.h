#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <span>

/// False, after the reader's log line, for a null path.
inline bool checkRulePath(const char* readerName, const char* path)
{
    if (!path)
        engine::logError("{}::LoadRule the path is null!", readerName);
    return path != nullptr;
}

/// Replaces `tables` with those of the file. A missing or malformed file is logged and changes nothing.
template <typename File>
bool loadRuleFile(const char* readerName, const char* path, File& tables)
{
    const auto bytes = engine::Files::read(path);
    auto loaded = bytes ? File::decode(std::as_bytes(std::span(*bytes))) : std::nullopt;
    if (!loaded) {
        engine::logError("{}::LoadRule read file err!", readerName);
        return false;
    }
    tables = std::move(*loaded);
    return true;
}
