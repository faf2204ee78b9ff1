/*
 * Keeps whole numbers and strings by key in memory, backed by a JSON file in the writable
 * directory. The first access loads the file, so the writable path must be set before it. Setters
 * change only the memory and mark it as changed; flush writes everything back when something was
 * marked. Nothing here locks.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <map>
#include <variant>

namespace engine::Settings {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Empty until the first access and after unload; a file that is absent still gives a loaded, empty
// map.
std::optional<Values> loaded;
bool changed = false;

std::string filePath()
{
    return Files::writablePath() + std::string(kFileName);
}

std::string textOf(const rapidjson::Value& value)
{
    return {value.GetString(), value.GetStringLength()};
}

std::optional<Values> parse(const std::string& text)
{
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting in a damaged file cannot exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsObject())
        return std::nullopt;
    Values values;
    // Compared with `<`: C++20 finds the JSON library's `!=` ambiguous.
    for (auto member = document.MemberBegin(); member < document.MemberEnd(); ++member) {
        // Any other kind of value, such as true, 1.5 or a number too large for an int, makes the
        // whole file count as damaged. Of two members with the same name the later wins.
        if (member->value.IsInt())
            values[textOf(member->name)] = member->value.GetInt();
        else if (member->value.IsString())
            values[textOf(member->name)] = textOf(member->value);
        else
            return std::nullopt;
    }
    return values;
}

std::string serialise(const Values& values)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    const auto writeText = [&](const std::string& text) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writeText(key);
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else
            writeText(std::get<std::string>(value));
    }
    writer.EndObject();
    return buffer.GetString();
}

Values load()
{
    const std::string path = filePath();
    const std::optional<std::string> text = Files::readFile(path);
    if (!text)
        return {};
    if (std::optional<Values> values = parse(*text))
        return std::move(*values);
    // Moved aside so that the next flush does not overwrite it. When the rename fails the file
    // stays in place, and a later save replaces it.
    const std::string aside = path + ".damaged";
    const bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
    log("The settings in {} are damaged, and start empty{}", path, kept ? "; the old file is now " + aside : "");
    return {};
}

Values& values()
{
    if (!loaded)
        loaded = load();
    return *loaded;
}

template <typename T>
const T* find(std::string_view key)
{
    const auto found = values().find(key);
    // Also null when the key holds the other type, so an integer read of a stored string gives the
    // fallback.
    return found == values().end() ? nullptr : std::get_if<T>(&found->second);
}

template <typename T>
void store(std::string_view key, T value)
{
    // The lookup loads the file first, so that setting one key before any read keeps the others.
    // An equal value marks nothing, which saves a write; a value of the other type is replaced.
    if (const T* old = find<T>(key); old && *old == value)
        return;
    values()[std::string(key)] = std::move(value);
    changed = true;
}

} // namespace

std::optional<int> findInteger(std::string_view key)
{
    const int* value = find<int>(key);
    return value ? std::optional(*value) : std::nullopt;
}

int getInteger(std::string_view key, int fallback)
{
    return findInteger(key).value_or(fallback);
}

void setInteger(std::string_view key, int value)
{
    store(key, value);
}

std::string getString(std::string_view key, std::string_view fallback)
{
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setString(std::string_view key, std::string_view value)
{
    store(key, std::string(value));
}

bool flush()
{
    if (!changed)
        return true;
    // On failure the mark stays set, so the next flush tries again.
    if (!Files::replaceFile(filePath(), serialise(values()))) {
        log("Could not save the settings to {}", filePath());
        return false;
    }
    changed = false;
    return true;
}

void unload()
{
    // Changes that were not flushed are lost, and the next access reads the file again.
    loaded.reset();
    changed = false;
}

} // namespace engine::Settings
