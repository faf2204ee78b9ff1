/*
 * Turns JSON text into a Layout: it parses the text, checks its depth, builds the widgets and then
 * the animations. The widget tree is read by recursion from addChildren through read and build
 * back to addChildren, with templates expanded and styles looked up on the way. Animations come
 * after the widgets because their tracks find them by name. Faults in the text are thrown as
 * LayoutError, which ends the reading. The field readers and tables point into the parsed
 * document, which therefore has to outlive them.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/KeyframeAction.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LayoutTemplates.h"
#include "engine/ui/LayoutWidgets.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine {

using rapidjson::Value;

namespace {

/// Far more than any screen needs; they end a template that uses itself.
constexpr int kDeepestNesting = 32;
// A use of a template counts as well as the widget it expands to, so files with templates reach
// this sooner.
constexpr int kMostWidgets = 5000;

// Plain values count as a level: with one level allowed, [1] passes and [[1]] is too deep. The
// recursion stops as soon as the levels run out, so it stays shallow on input of any depth.
bool isDeeperThan(const Value& value, int levels)
{
    const auto deeper = [levels](const Value& inner) { return isDeeperThan(inner, levels - 1); };
    if (levels < 0)
        return true;
    if (value.IsArray())
        return std::any_of(value.Begin(), value.End(), deeper);
    return value.IsObject() && std::any_of(value.MemberBegin(), value.MemberEnd(), [&](const auto& member) {
               return deeper(member.value);
           });
}

// Holds what the whole tree shares: the tables of styles and templates, either of which may be
// null, and the count of widgets. The count is not reset between branches, so its limit is for the
// file.
class WidgetTreeReader {
public:
    WidgetTreeReader(LayoutFields& file, rapidjson::Document::AllocatorType& allocator)
        : m_styles(file.object("styles"))
        , m_templates(file.object("templates"))
        , m_allocator(allocator)
    {
    }

    void addChildren(Widget& parent, LayoutFields& fields, const char* field, int depth)
    {
        const Value* children = fields.array(field);
        if (!children)
            return;
        for (const Value& description : children->GetArray()) {
            Widget* child = read(description, parent, depth + 1);
            // Lists and page views take children through their own calls instead of addChild, and
            // a page view accepts panels only.
            if (auto* list = dynamic_cast<ListView*>(&parent)) {
                list->addItem(child);
            } else if (auto* pages = dynamic_cast<PageView*>(&parent)) {
                auto* page = dynamic_cast<Panel*>(child);
                if (!page)
                    fields.fail(field, "a page must be a panel");
                pages->addPage(page);
            } else {
                parent.addChild(child);
            }
        }
    }

private:
    static const Value& entryOf(const Value* table, LayoutFields& fields, const char* field)
    {
        const std::string name = fields.requiredText(field);
        // The name is looked up before it is indexed, because indexing a Value by a missing name
        // is an error in RapidJSON.
        if (!table || !table->HasMember(name.c_str()) || !(*table)[name.c_str()].IsObject())
            fields.fail(field, fmt::format("\"{}\" is not defined", name));
        return (*table)[name.c_str()];
    }

    Widget* read(const Value& description, const Widget& parent, int depth)
    {
        LayoutFields unnamed(description, fmt::format("a widget in \"{}\"", parent.getName()));
        if (depth > kDeepestNesting || ++m_widgetCount > kMostWidgets)
            unnamed.fail("children", "nested too deeply or too many");
        if (description.HasMember("use")) {
            const Value& pattern = entryOf(m_templates, unnamed, "use");
            // The result is read again for the same parent but one level deeper, so a template
            // that uses itself runs into the nesting limit instead of recursing without end.
            return read(expandTemplate(pattern, description, m_allocator), parent, depth + 1);
        }
        // The first kind whose key is present decides, so the order of the table matters when a
        // description has the keys of two kinds.
        for (const WidgetKind& kind : widgetKinds()) {
            if (const std::optional<std::string> name = unnamed.text(kind.key))
                return build(kind, *name, description, depth);
        }
        // An empty object has no first member to name.
        unnamed.fail(description.ObjectEmpty() ? "" : viewOf(description.MemberBegin()->name), "not a kind of widget");
    }

    Widget* build(const WidgetKind& kind, const std::string& name, const Value& description, int depth)
    {
        LayoutFields fields(description, fmt::format("{} \"{}\"", kind.key, name));
        // Set before anything else is read, so that the style can supply fields to the builder and
        // the common fields.
        if (description.HasMember("style"))
            fields.setStyle(entryOf(m_styles, fields, "style"));

        Widget* widget = kind.build(fields);
        // Read again through this reader so that the key counts as asked for. The name must be set
        // before the children are read, since their errors mention it.
        widget->setName(fields.requiredText(kind.key));
        applyCommonFields(*widget, fields);
        addChildren(*widget, fields, "children", depth);
        // Comes last, when the builder, the common fields and the children have asked for theirs.
        fields.refuseUnknown();
        return widget;
    }

    const Value* m_styles;
    const Value* m_templates;
    rapidjson::Document::AllocatorType& m_allocator;
    int m_widgetCount = 0;
};

template <typename T>
void keepOrReplace(std::optional<T>& value, const std::optional<T>& replacement)
{
    if (replacement)
        value = replacement;
}

std::vector<KeyframeAction::Key> readKeys(const Value& track, const std::string& place)
{
    std::vector<KeyframeAction::Key> keys;
    // Carried from one description to the next, so a property that is left out keeps its last
    // value. If the first key gives opacity 0 and the second only an offset, the second still has
    // opacity 0. A property not yet given stays empty.
    KeyframeAction::Key key;
    for (const Value& description : track.GetArray()) {
        LayoutFields fields(description, place);
        // The previous time is the lower bound, which keeps the keys in the order KeyframeAction
        // needs: after 0.5, a time of 0.2 is refused. Without a time the key shares the previous
        // one.
        key.time = fields.number("time", key.time).value_or(key.time);
        keepOrReplace(key.offset, fields.point("offset"));
        keepOrReplace(key.scale, fields.scale("scale"));
        keepOrReplace(key.rotation, fields.number("rotation"));
        keepOrReplace(key.opacity, fields.number("opacity", 0, kOpaque));
        fields.refuseUnknown();
        keys.push_back(key);
    }
    return keys;
}

void readAnimation(Layout& layout, const std::string& name, const Value& description)
{
    LayoutFields fields(description, fmt::format("animation \"{}\"", name));
    const bool loops = fields.flag("loop").value_or(false);
    const Value* trackTable = fields.object("tracks");
    if (!trackTable)
        fields.fail("tracks", "missing");

    std::vector<Layout::Track> tracks;
    for (const auto& [key, track] : trackTable->GetObject()) {
        const std::string_view widgetName = viewOf(key);
        Widget* widget = layout.findOptional(widgetName);
        if (!widget)
            fields.fail(widgetName, "no widget has that name");
        if (!track.IsArray() || track.Empty())
            fields.fail(widgetName, "expected a list of keys");
        const std::string place = fmt::format(R"(animation "{}", track "{}")", name, widgetName);
        // The widget's position and parent at this moment become the home that the track's offsets
        // count from.
        Action* action = make<KeyframeAction>(readKeys(track, place), widget->getPosition(), widget->getParent());
        tracks.push_back({RefPtr(widget), RefPtr(loops ? repeatForever(action) : action)});
    }
    layout.addAnimation(name, std::move(tracks));
    // Must follow addAnimation, because play looks the animation up by name.
    if (fields.flag("autoplay").value_or(false))
        layout.play(name);
    fields.refuseUnknown();
}

} // namespace

Layout* readLayout(std::string_view json)
{
    // Iterative parsing keeps nesting off the call stack, so deeply nested text gets as far as the
    // depth check below.
    constexpr unsigned kSyntax =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseIterativeFlag;
    rapidjson::Document document;
    if (document.Parse<kSyntax>(json.data(), json.size()).HasParseError()) {
        const auto line = 1 + std::ranges::count(json.substr(0, document.GetErrorOffset()), '\n');
        throw LayoutError(fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document.GetParseError())));
    }

    // A nested widget takes two JSON levels, its object and the list that holds it, hence the
    // factor of two. The check comes before the recursive reading that depends on it.
    if (isDeeperThan(document, 2 * kDeepestNesting))
        throw LayoutError("nested too deeply");

    LayoutFields file(document, "the file");
    auto* layout = engine::create<Layout>();
    layout->setSize(winSize());
    WidgetTreeReader(file, document.GetAllocator()).addChildren(*layout, file, "widgets", 0);
    if (const Value* animations = file.object("animations")) {
        for (const auto& [name, description] : animations->GetObject())
            readAnimation(*layout, std::string(viewOf(name)), description);
    }
    // By now the styles, templates, widgets and animations have been asked for, so whatever
    // remains is unknown.
    file.refuseUnknown();
    return layout;
}

} // namespace engine
