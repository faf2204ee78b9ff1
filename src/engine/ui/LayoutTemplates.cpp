/*
 * Expands a template in two passes. The first walks a deep copy of the pattern, fills the marks in
 * its strings from the members of `use` and notes which names it used. The second lays the
 * remaining members over the copy as fields, so it depends on the first having finished.
 */
#include "engine/ui/LayoutTemplates.h"

#include "engine/ui/LayoutFields.h"

#include <fmt/core.h>

namespace engine {

using rapidjson::Value;

namespace {

class Substitution {
public:
    Substitution(const Value& arguments, rapidjson::Document::AllocatorType& allocator)
        : m_arguments(arguments)
        , m_allocator(allocator)
    {
    }

    // Works in place and descends into arrays and objects. Member names are left as they are; only
    // values are searched for marks.
    void applyTo(Value& value)
    {
        if (value.IsString()) {
            applyToString(value);
        } else if (value.IsArray()) {
            for (Value& element : value.GetArray())
                applyTo(element);
        } else if (value.IsObject()) {
            // Compared with `<`: C++20 finds the JSON library's `!=` ambiguous.
            for (auto member = value.MemberBegin(); member < value.MemberEnd(); ++member)
                applyTo(member->value);
        }
    }

    bool hasUsed(std::string_view name) const { return m_used.contains(name); }

private:
    void applyToString(Value& value)
    {
        std::string text(viewOf(value));
        for (const auto& [name, argument] : m_arguments.GetObject()) {
            const std::string mark = fmt::format("{{{}}}", viewOf(name));
            // A string that is nothing but the mark takes the argument with its JSON type:
            // "{size}" with size [10, 20] becomes that array.
            if (text == mark) {
                m_used.insert(viewOf(name));
                value.CopyFrom(argument, m_allocator);
                return;
            }
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                m_used.insert(viewOf(name));
                const std::string replacement = textOf(name, argument);
                text.replace(at, mark.size(), replacement);
                // Skips the inserted text, so an argument that contains its own mark is not
                // replaced without end.
                at += replacement.size();
            }
        }
        value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), m_allocator);
    }

    std::string textOf(const Value& name, const Value& argument) const
    {
        if (argument.IsInt())
            return std::to_string(argument.GetInt());
        if (!argument.IsString())
            throw LayoutError(fmt::format(R"(use of "{}", field "{}": expected text or a whole number)",
                                          viewOf(m_arguments["use"]), viewOf(name)));
        return std::string(viewOf(argument));
    }

    const Value& m_arguments;
    rapidjson::Document::AllocatorType& m_allocator;
    // Starts with `use`, which keeps that member from being added to the widget as a field.
    std::set<std::string_view> m_used{"use"};
};

} // namespace

Value expandTemplate(const Value& pattern, const Value& use, rapidjson::Document::AllocatorType& allocator)
{
    Value widget(pattern, allocator);
    Substitution substitution(use, allocator);
    substitution.applyTo(widget);

    for (const auto& [name, argument] : use.GetObject()) {
        if (substitution.hasUsed(viewOf(name)))
            continue;
        // `AddMember` does not look for duplicates. Removing the name first lets the argument
        // replace a field that the pattern already has.
        widget.RemoveMember(name);
        widget.AddMember(Value(name, allocator), Value(argument, allocator), allocator);
    }
    return widget;
}

} // namespace engine
