/*
 * Loads a JSON file into a document, logging each kind of failure, and finds members and elements
 * without asserting on a wrong type.
 */
#include "game/data/config/JsonResource.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

std::unique_ptr<rapidjson::Document> loadJsonResource(std::string_view caller, const std::string& path)
{
    if (!engine::Files::exists(path)) {
        engine::logError("{} json file is not find [{}]", caller, path);
        return nullptr;
    }
    // A failed read becomes an empty text and is refused with it below.
    const std::string text = engine::Files::read(path).value_or("");
    if (text.empty() || text.front() == '\0') {
        engine::logError("{} get data err!", caller);
        return nullptr;
    }
    auto document = std::make_unique<rapidjson::Document>();
    // The iterative parser keeps deep nesting off the call stack.
    if (document->Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        engine::logError("{} parse data err!", caller);
        return nullptr;
    }
    return document;
}

const rapidjson::Value* findJsonMember(const rapidjson::Value* object, const char* key)
{
    if (!object || !object->IsObject())
        return nullptr;
    // The result points into the document and must not outlive it.
    const auto found = object->FindMember(key);
    return found == object->MemberEnd() ? nullptr : &found->value;
}

const rapidjson::Value* findJsonElement(const rapidjson::Value* array, unsigned index)
{
    return array && array->IsArray() && index < array->Size() ? &(*array)[index] : nullptr;
}
