/*
 * Expands the small language of a source into plain elements. Expander parses a source, walks its
 * children in document order and sends each to the method for its kind, which appends to an output
 * list. Variables travel in nested scopes, while a chain of Call records tells a slot whose
 * children to insert. Since parts are registered as the walk meets them, a part has to come before
 * its first use. The parsed sources stay in the Expander for its whole life because the parts are
 * pointers into them.
 */
#include "content/markup/Template.h"

#include "content/core/Error.h"
#include "content/markup/Expression.h"
#include "content/text/Typeface.h"

#include <map>

namespace content {

namespace {

using Elements = std::vector<Element>;
using Rows = std::vector<std::vector<std::string>>;

// The outermost call has depth 0, so depth 64 still passes and 65 fails.
constexpr int kDeepestCall = 64;
constexpr std::string_view kPlacement = "at rotate scale transform";
/// Their attributes are data, so that none of them means a placement.
constexpr std::string_view kDataElements = "generate plist";

/// The call of a part that is being expanded: <slot/> stands for its children, in the caller's scope.
struct Call {
    // References to the caller's data: a Call lives on the stack of expandCall and must not be
    // kept after it returns.
    const Element& element;
    const Variables& scope;
    const Call* outer;
    int depth;
};

// Runs the function and turns an Error from it into one that names the element's place and quotes
// the text at fault.
template <typename Function>
auto atPlaceOf(const Element& element, std::string_view text, Function function)
{
    try {
        return function();
    } catch (const Error& error) {
        fail(element.place(), "{} in \"{}\"", error.what(), text);
    }
}

/// The element without its children, and with the expressions in it replaced by their values.
Element resolved(const Element& source, const Variables& scope)
{
    // The children are left out because they must be expanded in scopes of their own, which do not
    // exist yet.
    Element element{source.name, source.attributes, {}, source.text, source.file, source.line};
    const auto resolve = [&](std::string& text) {
        if (text.find('{') != text.npos)
            text = atPlaceOf(source, text, [&] { return interpolate(text, scope); });
    };
    resolve(element.text);
    for (Attribute& attribute : element.attributes)
        resolve(attribute.value);
    return element;
}

// The value is worked out in the scope it is then stored in, so a later attribute can use an
// earlier one: a="2" b="{a * 3}" sets b to 6.
void define(const Element& source, const Attribute& variable, Variables& scope)
{
    scope.set(variable.name, atPlaceOf(source, variable.value, [&] { return interpolate(variable.value, scope); }));
}

/// Moves "at", "rotate" and "scale" into the element's transform.
void foldPlacement(Element& element)
{
    std::string transform;
    // This order is fixed, whatever the order of the attributes. With at="10 20" and scale="2" the
    // result is "translate(10 20) scale(2) ", so the content is scaled first and then moved.
    for (const auto& [attribute, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
        if (const std::string* value = element.find(attribute))
            transform += fmt::format("{}({}) ", function, *value);
    }
    if (transform.empty())
        return;
    // The element's own transform comes last, which makes it act on the content before the
    // placement does. It has to be read before the next step erases it along with the shorthands.
    transform += element.get("transform", "");
    std::erase_if(element.attributes, [](const Attribute& attribute) { return isAmong(attribute.name, kPlacement); });
    element.set("transform", transform);
}

Rows loopRows(const Element& loop, std::size_t columns)
{
    Rows rows;
    if (loop.has("chars")) {
        for (const std::string& character : splitCharacters(loop.get("chars"), loop.place()))
            rows.push_back({character});
    } else if (loop.has("in")) {
        const std::string& list = loop.get("in");
        // With each="x y", the list "1 2; 3 4" gives the rows {1, 2} and {3, 4}. A "|" in a row
        // separates its values instead of spaces, so that a value may contain spaces. For a single
        // name, a ";" anywhere makes each piece between semicolons one whole value.
        const bool isTable = columns > 1 || list.find(';') != list.npos;
        for (const std::string& row : isTable ? split(list, ";") : split(list))
            rows.push_back(columns == 1 ? std::vector{row} : row.find('|') != row.npos ? split(row, "|") : split(row));
    } else {
        const double from = loop.number("from", 0);
        const double step = loop.number("step", 1);
        if (step == 0)
            fail(loop.place(), "the step is 0");
        // The small addition keeps the end of a range that rounding would lose: from 0 to 1 by
        // 0.1, the float step makes the quotient about 9.9999999, and the sum just above 10 gives
        // all 11 rows. A negative step counts down, and an end on the wrong side or a count of 0
        // gives no rows.
        const double last = loop.has("count") ? loop.integer("count") - 1 : (loop.number("to") - from) / step + 1e-4;
        // Multiplying by the index, instead of adding the step repeatedly, keeps errors from
        // piling up; text() then rounds the value.
        for (int index = 0; index <= last; ++index)
            rows.push_back({Value(from + index * step).text()});
    }
    return rows;
}

class Expander {
public:
    // The reader is kept by reference and must outlive the Expander. The folder is used just for
    // the names in messages; the reader gets the path without it.
    Expander(const SourceReader& read, std::string folder)
        : m_read(read)
        , m_folder(std::move(folder))
    {
    }

    /// Expands a source, unless that has been done already.
    void include(const std::string& file, const Element& origin, Variables& scope, Elements& out)
    {
        if (m_sources.contains(file))
            return;
        const std::string text = atPlaceOf(origin, file, [&] { return m_read(file); });
        // The source is stored before its children are expanded, so sources that include each
        // other stop at the check above. References into a std::map stay valid when more entries
        // are added, which the tree being walked and the part pointers depend on.
        expandChildren(m_sources[file] = parseXml(text, m_folder + file), scope, nullptr, out);
    }

private:
    void expandChildren(const Element& parent, Variables& scope, const Call* call, Elements& out)
    {
        // Starts as true so that an "else" without an "if" before it is skipped. Other children in
        // between leave it unchanged.
        bool branchTaken = true;
        for (const Element& child : parent.children) {
            if (child.name != "if" && child.name != "else") {
                expand(child, scope, call, out);
                continue;
            }
            if (child.name == "else" && branchTaken)
                continue;
            // An "else" with a test works as "else if", and its test is not looked at once a
            // branch was taken. Braces in the test are replaced first, then the result is
            // evaluated as an expression; an empty result counts as false.
            const std::string test = child.name == "if" || child.has("test") ? resolved(child, scope).get("test") : "1";
            branchTaken = !test.empty() && atPlaceOf(child, test, [&] { return evaluate(test, scope).isTrue(); });
            // The branch shares the surrounding scope, so a "let" inside it is still visible after
            // it.
            if (branchTaken)
                expandChildren(child, scope, call, out);
        }
    }

    // Expands the children in a new scope, so what they define ends with the block.
    void expandBlock(const Element& parent, const Variables& outer, const Call* call, Elements& out)
    {
        Variables scope(&outer);
        expandChildren(parent, scope, call, out);
    }

    // The words of the language are tested before the part names, so a part named "for" can be
    // reached only by <call part="for">.
    void expand(const Element& source, Variables& scope, const Call* call, Elements& out)
    {
        if (source.name == "let") {
            for (const Attribute& variable : source.attributes)
                define(source, variable, scope);
        } else if (source.name == "part") {
            definePart(source);
        } else if (source.name == "include") {
            ++m_includeDepth;
            // Passing on the same scope is what makes the variables of the included source visible
            // to the one including it.
            include(source.get("file"), source, scope, out);
            --m_includeDepth;
        } else if (source.name == "slot") {
            if (call)
                expandBlock(call->element, call->scope, call->outer, out);
        } else if (source.name == "for") {
            expandLoop(source, scope, call, out);
        } else if (source.name == "call" || m_parts.contains(source.name)) {
            expandCall(source, scope, call, out);
        } else if (m_includeDepth == 0) {
            expandPlain(source, scope, call, out);
        }
    }

    void definePart(const Element& part)
    {
        // emplace keeps the first entry. Meeting the same element again, as in a loop body, is
        // accepted; another element with the same name is an error.
        const auto [entry, isNew] = m_parts.emplace(part.get("name"), &part);
        if (!isNew && entry->second != &part)
            fail(part.place(), "the part \"{}\" is already defined at {}", entry->first, entry->second->place());
    }

    void expandLoop(const Element& source, const Variables& outer, const Call* call, Elements& out)
    {
        // The loop's attributes are worked out once, so the body cannot change the range while it
        // runs.
        const Element loop = resolved(source, outer);
        loop.allowOnly("each index in chars from to step count");
        const std::vector<std::string> names = split(loop.get("each"));
        int index = 0;
        for (const auto& row : loopRows(loop, names.size())) {
            if (row.size() != names.size())
                fail(loop.place(), "the row \"{}\" does not have {} values", fmt::join(row, " "), names.size());
            // A new scope for each row keeps one row's variables out of the next.
            Variables scope(&outer);
            for (std::size_t column = 0; column < names.size(); ++column)
                scope.set(names[column], row[column]);
            scope.set(loop.get("index", ""), std::to_string(index++));
            expandChildren(source, scope, call, out);
        }
    }

    void expandCall(const Element& source, const Variables& outer, const Call* outerCall, Elements& out)
    {
        Element group = resolved(source, outer);
        const std::string name = source.name == "call" ? group.get("part") : source.name;
        if (!m_parts.contains(name))
            fail(source.place(), "there is no part \"{}\"", name);
        const Element& part = *m_parts.at(name);
        const Call call{source, outer, outerCall, outerCall ? outerCall->depth + 1 : 0};
        if (call.depth > kDeepestCall)
            fail(source.place(), "the part \"{}\" calls itself without end", name);

        // The part's body sees the caller's variables too, with the parameters in front of them.
        Variables scope(&outer);
        std::string allowed = fmt::format("part {}", kPlacement);
        for (const Attribute& parameter : part.attributes) {
            if (parameter.name == "name")
                continue;
            allowed += " " + parameter.name;
            // A parameter that was not given takes the part's default, worked out in the new
            // scope. With w="10" h="{w / 2}" on the part, a call with w="40" gets an h of 20.
            if (const std::string* given = group.find(parameter.name))
                scope.set(parameter.name, *given);
            else
                define(part, parameter, scope);
        }
        group.allowOnly(allowed);
        // Leaves just the placement. A part that declares "scale" as a parameter gets it as a
        // value, and the call is then not scaled by it.
        std::erase_if(group.attributes,
                      [&](const Attribute& given) { return given.name == "part" || part.has(given.name); });
        // Without a placement no group is needed, and the content goes directly into the caller's
        // list.
        if (group.attributes.empty())
            return expandChildren(part, scope, &call, out);
        group.name = "g";
        foldPlacement(group);
        expandChildren(part, scope, &call, group.children);
        out.push_back(std::move(group));
    }

    void expandPlain(const Element& source, const Variables& scope, const Call* call, Elements& out)
    {
        Element element = resolved(source, scope);
        // In SVG filter primitives such as feDisplacementMap, "scale" is an attribute in its own
        // right and must not become a transform.
        if (!element.name.starts_with("fe") && !isAmong(element.name, kDataElements))
            foldPlacement(element);
        expandBlock(source, scope, call, element.children);
        if (element.name == "mirror") {
            element.name = "g";
            // The copy of the children is complete before the new group is added, so it does not
            // contain itself. It is flipped about x = 0 of the group: what is drawn at x = 3 also
            // appears at x = -3.
            element.children.push_back(
                {"g", {{"transform", "scale(-1 1)"}}, element.children, "", source.file, source.line});
        }
        out.push_back(std::move(element));
    }

    const SourceReader& m_read;
    /// An included source gives its parts and variables; its outputs are built when it is read for itself.
    int m_includeDepth = 0;
    std::string m_folder;
    std::map<std::string, Element> m_sources;
    std::map<std::string, const Element*, std::less<>> m_parts;
};

} // namespace

std::vector<Element> expandSource(const std::string& file, const SourceReader& read, const std::string& folder)
{
    Variables scope;
    Elements declared;
    // The made-up element stands in as the origin if the first source cannot be read. The include
    // depth is still 0 here, so this source's plain elements are kept.
    Expander(read, folder).include(file, {.name = file}, scope, declared);
    return declared;
}

} // namespace content
