/*
 * Keeps the table that links a generator's name to its function and source folder, filled by
 * GeneratorRegistration objects and read by lookups from nodes.
 */
#include "content/picture/Generator.h"

#include "content/core/Digest.h"
#include "content/core/Error.h"

#include <map>

namespace content {

namespace {

struct Entry {
    Generator generator;
    std::string_view folder;
};

std::map<std::string_view, Entry>& registry()
{
    // Created on first use, because registrations at namespace scope may run before this file's
    // own globals exist. Keys and folders are views, so their text must last as long.
    static std::map<std::string_view, Entry> entries;
    return entries;
}

const Entry& entryOf(const Element& node)
{
    const auto found = registry().find(node.get("name"));
    if (found == registry().end())
        fail(node.place(), "there is no generator \"{}\"", node.get("name"));
    return found->second;
}

} // namespace

GeneratorRegistration::GeneratorRegistration(std::string_view name, Generator generator, std::string_view file)
{
    // A path ending in "tools/content/generators/sky/Sky.cpp" gives the folder
    // "tools/content/generators/sky/", whatever precedes it.
    const std::string_view path = file.substr(file.rfind("tools/content/"));
    registry()[name] = {generator, path.substr(0, path.rfind('/') + 1)};
}

Generator generatorOf(const Element& node)
{
    return entryOf(node).generator;
}

std::string generatorsDigest(const Element& root)
{
    std::string digests = root.name == "generate" ? toolDigest(entryOf(root).folder) : "";
    for (const Element& child : root.children)
        digests += generatorsDigest(child);
    return digests;
}

} // namespace content
