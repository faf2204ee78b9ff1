/*
 * Turns an object into JSON text and back. Each direction wraps a rapidjson document's allocator
 * in a Stream and passes it to the class's own encode or decode, which walk the members and throw
 * to stop.
 */
#include "game/data/save/JsonInterface.h"

#include "game/data/save/JsonStream.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace JSON_NS {

void JsonInterface::Serialize(std::string& out) const
{
    rapidjson::Document root(rapidjson::kObjectType);
    Stream stream(&root.GetAllocator());
    try {
        encode(stream, root);
    } catch (...) {
        out.clear();
        return;
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    root.Accept(writer);
    out = text.GetString();
}

int JsonInterface::UnSerialize(const std::string& text, std::string& error)
{
    // The iterative parser, because deep nesting in a damaged file must not overflow the stack.
    rapidjson::Document root;
    if (root.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        error = "json obj has parse error";
        return kParseError;
    }
    Stream stream(&root.GetAllocator());
    try {
        // Valid JSON that is no object gets this far and fails at the first member looked up.
        // Exceptions other than a string go on to the caller, unlike in Serialize.
        decode(stream, root);
    } catch (const std::string& reason) {
        error = reason;
        return kDecodeError;
    }
    return kOk;
}

} // namespace JSON_NS
