/*
 * Collects the declarations of the rule files into one table, sorted by tag, where they are looked
 * up by name. The constructor goes through the files in the order of their paths and passes each
 * declaration to declare, which refuses unknown tags and repeated names. After that nothing is
 * added, so pointers and references into the table stay good while the object lives.
 */
#include "content/rules/RuleSources.h"

#include "content/core/Error.h"
#include "content/markup/Template.h"

namespace content {

namespace {

constexpr const char* kFolder = "rules/";
/// It is plain XML, which the pictures are checked against too.
constexpr std::string_view kRoster = "roster.xml";
constexpr std::string_view kTags = "enemy unit barrage manoeuvre formation stage boss-stage endless preview gun boss";

} // namespace

RuleSources::RuleSources(const std::map<std::string, std::string>& texts)
{
    const SourceReader read = [&](const std::string& file) {
        const auto found = texts.find(file);
        if (found == texts.end())
            throw Error("there is no such file");
        return found->second;
    };
    for (const auto& [file, text] : texts) {
        for (Element& declaration :
             file == kRoster ? parseXml(text, kFolder + file).children : expandSource(file, read, kFolder))
            declare(std::move(declaration));
    }
}

void RuleSources::declare(Element declaration)
{
    if (!isAmong(declaration.name, kTags))
        fail(declaration.place(), "<{}> is not one of: {}", declaration.name, kTags);
    if (const std::string* name = declaration.find("name")) {
        // Names clash only within one tag: a unit and an enemy may share one, and Unit counts on
        // that when it has no "look".
        if (const Element* earlier = find(declaration.name, *name))
            fail(declaration.place(), "\"{}\" is already declared at {}", *name, earlier->place());
    }
    // Growing the list may move its earlier elements, so pointers from find must not be kept while
    // declarations are still being added.
    m_declarations[declaration.name].push_back(std::move(declaration));
}

const std::vector<Element>& RuleSources::all(const std::string& tag) const
{
    // Lets an unknown tag return a reference to an empty list without adding to the map.
    static const std::vector<Element> kNone;
    const auto found = m_declarations.find(tag);
    return found == m_declarations.end() ? kNone : found->second;
}

const Element* RuleSources::find(const std::string& tag, const std::string& name) const
{
    for (const Element& declaration : all(tag)) {
        const std::string* declaredName = declaration.find("name");
        if (declaredName && *declaredName == name)
            return &declaration;
    }
    return nullptr;
}

const Element& RuleSources::get(const std::string& tag, const std::string& name, const Element& user) const
{
    const Element* declaration = find(tag, name);
    if (!declaration)
        fail(user.place(), "there is no {} \"{}\"", tag, name);
    return *declaration;
}

} // namespace content
