#pragma once

#include "engine/core/Geometry.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Ends the reading of a layout; it never leaves `Layout::parse`.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string_view viewOf(const rapidjson::Value& string)
{
    return {string.GetString(), string.GetStringLength()};
}

/// The fields of one JSON object of a layout. An absent field gives nothing; one of the wrong form throws a
/// `LayoutError` that names the object and the field.
class LayoutFields {
public:
    /// `place` names the object in errors. `object` must outlive this.
    LayoutFields(const rapidjson::Value& object, std::string place);

    /// Where fields that the object lacks are looked up.
    void setStyle(const rapidjson::Value& style) { m_style = &style; }

    std::optional<bool> flag(const char* field);
    std::optional<float> number(const char* field, float least = -kLimit, float most = kLimit);
    /// A number counts as text too.
    std::optional<std::string> text(const char* field);
    std::string requiredText(const char* field);
    std::optional<Vec2> point(const char* field);
    /// A point, or one number for both axes.
    std::optional<Vec2> scale(const char* field);
    std::optional<Size> size(const char* field);
    std::optional<Color4> color(const char* field);
    const rapidjson::Value* array(const char* field);
    const rapidjson::Value* object(const char* field);

    /// The field's word as the enumerator that has its position in `words`.
    template <typename Enum>
    std::optional<Enum> choice(const char* field, std::initializer_list<std::string_view> words)
    {
        const std::optional<int> index = indexOf(field, words);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    /// Throws for a field that nothing has asked for: most likely a misspelling.
    void refuseUnknown() const;
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

private:
    static constexpr float kLimit = 1e7F;

    const rapidjson::Value* take(const char* field);
    const rapidjson::Value* take(const char* field, bool (rapidjson::Value::*hasForm)() const, const char* form);
    std::optional<int> indexOf(const char* field, std::initializer_list<std::string_view> words);
    float numberOf(const char* field, const rapidjson::Value& value, float least, float most) const;

    const rapidjson::Value& m_object;
    const rapidjson::Value* m_style = nullptr;
    std::string m_place;
    std::set<std::string_view> m_taken;
};

} // namespace engine
