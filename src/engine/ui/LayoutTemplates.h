#pragma once

#include <rapidjson/document.h>

namespace engine {

/// The widget that `use` stands for: a copy of `pattern` with each "{name}" replaced by that member of `use`, and
/// with the members that it never mentions as fields of its own.
rapidjson::Value expandTemplate(const rapidjson::Value& pattern, const rapidjson::Value& use,
                                rapidjson::Document::AllocatorType& allocator);

} // namespace engine
