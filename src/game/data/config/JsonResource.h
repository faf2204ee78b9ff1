#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

/// Parses a JSON resource. Null, after a line that starts with `caller`, when it is missing, empty or malformed.
std::unique_ptr<rapidjson::Document> loadJsonResource(std::string_view caller, const std::string& path);

// Both give null when there is nothing there, and when they are given null, so that lookups can be chained.
const rapidjson::Value* findJsonMember(const rapidjson::Value* object, const char* key);
const rapidjson::Value* findJsonElement(const rapidjson::Value* array, unsigned index);
