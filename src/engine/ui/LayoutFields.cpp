/*
 * Reads typed values out of one JSON object and reports a wrong form as a LayoutError that names
 * the place and the field. The getters go through take, which notes the name and looks in the
 * object first, then in the style. An absent field gives nothing, so the caller chooses the
 * default. The noted names are what refuseUnknown compares with, so it belongs after the last
 * getter.
 */
#include "engine/ui/LayoutFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {

using rapidjson::Value;

LayoutFields::LayoutFields(const Value& object, std::string place)
    : m_object(object)
    , m_place(std::move(place))
{
    if (!object.IsObject())
        throw LayoutError(fmt::format("{} is not an object", m_place));
}

void LayoutFields::fail(std::string_view field, std::string_view problem) const
{
    throw LayoutError(fmt::format("{}, field \"{}\": {}", m_place, field, problem));
}

void LayoutFields::refuseUnknown() const
{
    // Only the object's own members are checked, so a shared style may hold fields that this
    // object has no use for.
    for (const auto& member : m_object.GetObject()) {
        if (!m_taken.contains(viewOf(member.name)))
            fail(viewOf(member.name), "unknown here");
    }
}

const Value* LayoutFields::take(const char* field)
{
    // Noted even when the field is absent. The set keeps a view and not a copy, so the name must
    // outlive this object, as a literal does.
    m_taken.insert(field);
    for (const Value* source : {&m_object, m_style}) {
        if (source && source->HasMember(field))
            return &(*source)[field];
    }
    return nullptr;
}

// The test is one of Value's own, such as IsArray. An absent field skips it and gives null.
const Value* LayoutFields::take(const char* field, bool (Value::*hasForm)() const, const char* form)
{
    const Value* value = take(field);
    if (value && !(value->*hasForm)())
        fail(field, fmt::format("expected {}", form));
    return value;
}

const Value* LayoutFields::array(const char* field)
{
    return take(field, &Value::IsArray, "a list");
}

const Value* LayoutFields::object(const char* field)
{
    return take(field, &Value::IsObject, "an object");
}

std::optional<bool> LayoutFields::flag(const char* field)
{
    const Value* value = take(field, &Value::IsBool, "true or false");
    return value ? std::optional(value->GetBool()) : std::nullopt;
}

float LayoutFields::numberOf(const char* field, const Value& value, float least, float most) const
{
    // Compared as a double, so 1e300 is refused before it is narrowed to float.
    if (!value.IsNumber() || value.GetDouble() < least || value.GetDouble() > most)
        fail(field, fmt::format("expected a number from {} to {}", least, most));
    return value.GetFloat();
}

std::optional<float> LayoutFields::number(const char* field, float least, float most)
{
    const Value* value = take(field);
    return value ? std::optional(numberOf(field, *value, least, most)) : std::nullopt;
}

std::optional<std::string> LayoutFields::text(const char* field)
{
    const Value* value = take(field);
    if (!value)
        return std::nullopt;
    // The number 12 is read as "12", so such a name needs no quotes; 1.5 is refused.
    if (value->IsInt())
        return std::to_string(value->GetInt());
    if (!value->IsString())
        fail(field, "expected text");
    return std::string(viewOf(*value));
}

std::string LayoutFields::requiredText(const char* field)
{
    std::optional<std::string> value = text(field);
    if (!value)
        fail(field, "missing");
    // There is a value here, because fail does not return.
    return std::move(*value);
}

std::optional<Vec2> LayoutFields::point(const char* field)
{
    const Value* value = take(field);
    if (!value)
        return std::nullopt;
    if (!value->IsArray() || value->Size() != 2)
        fail(field, "expected [x, y]");
    return Vec2(numberOf(field, (*value)[0], -kLimit, kLimit), numberOf(field, (*value)[1], -kLimit, kLimit));
}

std::optional<Vec2> LayoutFields::scale(const char* field)
{
    const Value* value = take(field);
    // The number 2 gives (2, 2). A list, an absent field and a wrong form are left to point.
    if (!value || !value->IsNumber())
        return point(field);
    const float both = numberOf(field, *value, -kLimit, kLimit);
    return Vec2(both, both);
}

std::optional<Size> LayoutFields::size(const char* field)
{
    const std::optional<Vec2> extent = point(field);
    if (!extent)
        return std::nullopt;
    if (extent->x < 0 || extent->y < 0)
        fail(field, "negative");
    return Size(extent->x, extent->y);
}

std::optional<Color4> LayoutFields::color(const char* field)
{
    std::optional<std::string> code = text(field);
    if (!code)
        return std::nullopt;
    // Without an alpha the color is opaque: "#ff8000" becomes "#ff8000ff".
    if (code->size() == std::string_view("#rrggbb").size())
        *code += "ff";

    std::uint32_t rgba = 0;
    // Taken after the append, which may move the characters.
    const char* end = code->data() + code->size();
    // The length is tested first, so there are digits to parse. Parsing stops at the first
    // character that is not a hex digit, and then falls short of the end.
    if (code->size() != std::string_view("#rrggbbaa").size() || code->front() != '#'
        || std::from_chars(code->data() + 1, end, rgba, 16).ptr != end)
        fail(field, "expected #rrggbb or #rrggbbaa");
    const auto channel = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color4{channel(24), channel(16), channel(8), channel(0)};
}

// The position becomes the enumerator's value in choice, so the words must stand in the enum's
// order, counted from 0.
std::optional<int> LayoutFields::indexOf(const char* field, std::initializer_list<std::string_view> words)
{
    const std::optional<std::string> word = text(field);
    if (!word)
        return std::nullopt;
    const auto* found = std::ranges::find(words, *word);
    if (found == words.end())
        fail(field, fmt::format("expected one of {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

} // namespace engine
