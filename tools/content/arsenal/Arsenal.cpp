/*
 * Finds the XML elements that describe a plane, among its own children or its siblings, and wraps
 * each one as a Graded for the table writers. A missing element ends in an Error. Two small
 * formatters give the tables a common notation for lists and points.
 */
#include "content/arsenal/Arsenal.h"

#include "content/core/Error.h"

namespace content {

Graded ArsenalPlane::at(const char* part, int grade) const
{
    if (!has(part))
        self().refuse("id", fmt::format("names a plane without a <{}>", part));
    return {*m_element->FirstChildElement(part), grade};
}

Graded ArsenalPlane::shared(const char* kind) const
{
    // A plane with outline="wide" gets the first <outline name="wide"> beside it. Shared elements
    // are read at grade 0, so a step in them adds nothing.
    const std::string name = self().text(kind);
    for (auto* other = m_element->Parent()->FirstChildElement(kind); other; other = other->NextSiblingElement(kind)) {
        if (other->Attribute("name", name.c_str()))
            return {*other, 0};
    }
    self().refuse(kind, fmt::format("names no <{}>", kind));
}

Graded ArsenalPlane::tips() const
{
    const tinyxml2::XMLElement* wording = m_element->Parent()->FirstChildElement("tips");
    if (!wording)
        fail(kArsenalSource, "<tips> is missing");
    return {*wording, 0};
}

std::string jsonArray(const std::vector<std::string>& elements)
{
    return fmt::format("[\n{}\n]", fmt::join(elements, ",\n"));
}

std::string pointText(Offset offset)
{
    return fmt::format("{};{}", offset.x, offset.y);
}

} // namespace content
