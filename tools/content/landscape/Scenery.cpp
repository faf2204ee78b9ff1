/*
 * Walks a tree of elements and builds it into a relief, deriving a plot for each element from its
 * parent's. place() is the heart of the recursion: it rolls the chance, works out the plot, then
 * raises a solid or runs a layout, and these lead back to place() for the children. One Dice
 * serves the whole walk, so the outcome depends on the order of the rolls, and an added or moved
 * roll changes what follows. Solids are built before their children, which stand on top of them.
 */
#include "content/landscape/Scenery.h"

#include "content/core/Error.h"
#include "content/landscape/Dice.h"
#include "content/landscape/Solid.h"

#include <numbers>

namespace content::landscape {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

const std::map<std::string_view, Outline> kOutlines{
    {"box", Outline::Box}, {"round", Outline::Round}, {"hull", Outline::Hull}};
const std::map<std::string_view, Roof> kRoofs{
    {"flat", Roof::Flat}, {"gable", Roof::Gable}, {"barrel", Roof::Barrel}, {"hip", Roof::Hip}, {"dome", Roof::Dome}};

class Builder {
public:
    Builder(Relief& relief, int seed)
        : m_relief(relief)
        , m_dice(seed)
    {
    }

    void place(const Element& node, const Plot& parent)
    {
        // The roll is taken even where no chance is given, so writing chance="1" leaves the later
        // rolls as they were. It comes before plotOf, so a node's own seed has no say in its own
        // chance.
        if (m_dice.unit() >= node.number("chance", 1))
            return;
        const Plot plot = plotOf(node, parent);
        if (kOutlines.contains(node.name))
            return raise(node, plot);

        using Layout = void (Builder::*)(const Element&, const Plot&);
        // Maps a layout's name to its method and to the attributes it takes besides the common
        // ones. A new layout must list its own here, or allow() rejects them.
        static const std::map<std::string_view, std::pair<Layout, const char*>> kLayouts{
            {"group", {&Builder::fill, ""}},
            {"one", {&Builder::chooseOne, ""}},
            {"lots", {&Builder::divide, "largest gap"}},
            {"grid", {&Builder::layGrid, "columns rows gap"}},
            {"ring", {&Builder::layRing, "count"}},
            {"scatter", {&Builder::scatter, "spacing"}},
            {"along", {&Builder::layAlong, "points spacing"}},
        };
        const auto layout = kLayouts.find(node.name);
        if (layout == kLayouts.end())
            fail(node.place(), "<{}> is not part of a landscape", node.name);
        allow(node, layout->second.second);
        (this->*layout->second.first)(node, plot);
    }

private:
    static void allow(const Element& node, std::string_view own)
    {
        node.allowOnly(fmt::format("x y w d inset angle zoom z seed chance where {}", own));
    }

    /// One of the attribute's words, at random.
    std::string pick(const Element& node, std::string_view attribute)
    {
        // get() throws when the attribute is missing, so callers test has() first unless the
        // attribute is required.
        const std::vector<std::string> words = split(node.get(attribute));
        if (words.empty())
            fail(node.place(), "\"{}\" is empty", attribute);
        return words[m_dice.below(words.size())];
    }

    /// A number, a range "2..5" or a choice "0 90"; with "%" it is a share of `whole`.
    float measure(const Element& node, std::string_view attribute, float fallback, float whole = 100)
    {
        // A missing attribute takes no roll.
        if (!node.has(attribute))
            return fallback;
        std::string word = pick(node, attribute);
        // For "10%..20%" of a whole of 80 the unit is 0.8. The signs are then removed from both
        // ends, and the range 10 to 20 gives 8 to 16.
        const float unit = word.ends_with('%') ? whole / 100 : 1;
        std::erase(word, '%');
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos)
            return unit * node.toNumber(word);
        return unit * m_dice.between(node.toNumber(word.substr(0, dots)), node.toNumber(word.substr(dots + 2)));
    }

    float spacingOf(const Element& node, std::string_view attribute)
    {
        // The fallback of 0 makes a missing attribute fail as well. The minimum of 1 matters to
        // scatter and layAlong, whose loops advance by this value and would never end on 0.
        const float spacing = measure(node, attribute, 0);
        if (spacing < 1)
            fail(node.place(), "\"{}\" must be at least 1", attribute);
        return spacing;
    }

    Plot plotOf(const Element& node, const Plot& parent)
    {
        // The new Dice replaces the shared one and is not put back, so it also governs whatever is
        // placed after this node.
        if (node.has("seed"))
            m_dice = Dice(node.integer("seed"));
        // Taken off both sides, hence doubled. An inset of 10% in a plot of 100 by 60 is 6 on a
        // side, which leaves 88 by 48.
        const float inset = 2 * measure(node, "inset", 0, std::min(parent.width, parent.depth));
        const float x = measure(node, "x", 0, parent.width);
        const float y = measure(node, "y", 0, parent.depth);
        // The position goes through the parent's turn and scale. Base is in pixels, so z is
        // multiplied by the parent's scale, not by the new one. The braces run the measurements
        // from top to bottom, which fixes the order of their rolls.
        return {.centre = parent.at(x, y),
                .angle = parent.angle + measure(node, "angle", 0) * kRadiansPerDegree,
                .width = measure(node, "w", parent.width, parent.width) - inset,
                .depth = measure(node, "d", parent.depth, parent.depth) - inset,
                .scale = parent.scale * measure(node, "zoom", 1),
                .base = parent.base + measure(node, "z", 0) * parent.scale};
    }

    /// The node's "where" formula is the chance, at the plot's centre and all of its corners.
    bool admits(const Element& node, const Plot& plot)
    {
        if (!node.has("where"))
            return true;
        const std::string& formula = node.get("where");
        // The formula's text is the key, so nodes that share a formula share one mask.
        auto mask = m_masks.find(formula);
        if (mask == m_masks.end())
            mask = m_masks.emplace(formula, evaluate(formula, m_relief.fields, m_relief.period, node.place())).first;

        // One draw serves all five probes, so the lowest mask value among them decides. A draw for
        // each probe would multiply the chances and make plots rarer.
        const float draw = m_dice.unit();
        constexpr Point kProbes[]{{0, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
        return std::ranges::all_of(kProbes, [&](Point probe) {
            const Point point = plot.at(probe.x * plot.width, probe.y * plot.depth);
            return around(mask->second, static_cast<int>(point.x), static_cast<int>(point.y)) > draw;
        });
    }

    void placeChildren(const Element& node, const Plot& plot)
    {
        for (const Element& child : node.children)
            place(child, plot);
    }

    void fill(const Element& node, const Plot& plot)
    {
        if (admits(node, plot))
            placeChildren(node, plot);
    }

    // The offset is in the plot's own units and the plot is a copy, so the caller can go on
    // placing parts from the same centre.
    void fillPart(const Element& node, Plot plot, Point offset, float width, float depth)
    {
        plot.centre = plot.at(offset.x, offset.y);
        plot.width = width;
        plot.depth = depth;
        fill(node, plot);
    }

    void raise(const Element& node, Plot plot)
    {
        allow(node, "colour vary h roof rise plateau rim stripes rough grain soft");
        if (!admits(node, plot))
            return;
        // The roof is rolled only when the attribute is there, and only after admits() has let the
        // plot through.
        const auto roof = kRoofs.find(node.has("roof") ? pick(node, "roof") : "flat");
        if (roof == kRoofs.end())
            fail(node.place(), "a roof is flat, gable, barrel, hip or dome");

        const float vary = node.number("vary", 0);
        const float brightness = 1 + m_dice.between(-vary, vary);
        // The members are worked out in this order, so moving one changes the rolls of the rest.
        // Colour has no fallback and is required.
        const Solid solid{.outline = kOutlines.at(node.name),
                          .roof = roof->second,
                          .colour = node.toColor(pick(node, "colour")).shaded(brightness),
                          .height = measure(node, "h", 0),
                          .rise = measure(node, "rise", 0, std::min(plot.width, plot.depth)),
                          .plateau = measure(node, "plateau", 0),
                          .rim = measure(node, "rim", 0),
                          .stripes = measure(node, "stripes", 0),
                          .rough = measure(node, "rough", 0),
                          .grain = measure(node, "grain", 0),
                          .soft = measure(node, "soft", 0)};
        build(solid, plot, m_relief);
        // Children stand on the walls, or on the roof where a plateau gives them level ground.
        // With height 10, rise 4 and scale 2 the base goes up by 28 pixels with a plateau and by
        // 20 without.
        plot.base += (solid.height + (solid.plateau > 0 ? solid.rise : 0)) * plot.scale;
        placeChildren(node, plot);
    }

    void chooseOne(const Element& node, const Plot& plot)
    {
        // The test for children comes first because there is nothing to choose from an empty list.
        // The chosen child still rolls its own chance, so the plot may stay bare.
        if (!node.children.empty() && admits(node, plot))
            place(node.children[m_dice.below(node.children.size())], plot);
    }

    /// Cuts the plot across its longer side, and the pieces likewise, until they are small enough.
    void divide(const Element& node, const Plot& plot)
    {
        const bool wide = plot.width > plot.depth;
        const float length = wide ? plot.width : plot.depth;
        // A "largest" given as a range is rolled afresh for each piece, so lots differ in size.
        // The "where" formula is tested on the finished lots, not on the plots that are cut
        // further.
        if (length <= spacingOf(node, "largest"))
            return fill(node, plot);

        // With length 100, gap 10 and share 0.4 the pieces are 36 and 54 long, centred at -32 and
        // 23. They reach from -50 to -14 and from -4 to 50, which leaves the gap between them.
        const float room = length - measure(node, "gap", 0);
        const float share = m_dice.between(0.36f, 0.64f);
        for (const float side : {-1.0f, 1.0f}) {
            const float size = room * (side < 0 ? share : 1 - share);
            const float offset = side * (length - size) / 2;
            Plot piece = plot;
            piece.centre = wide ? plot.at(offset, 0) : plot.at(0, offset);
            (wide ? piece.width : piece.depth) = size;
            divide(node, piece);
        }
    }

    void layGrid(const Element& node, const Plot& plot)
    {
        const float columns = std::floor(measure(node, "columns", 1));
        const float rows = std::floor(measure(node, "rows", 1));
        const float gap = measure(node, "gap", 0);
        // Three columns in a width of 100 with a gap of 5 make a step of 35. The column runs
        // through -1, 0 and 1, so the cells are 30 wide with centres at -35, 0 and 35, and the
        // outer ones touch the plot's sides.
        const Point step{(plot.width + gap) / columns, (plot.depth + gap) / rows};
        for (float row = (1 - rows) / 2; row < rows / 2; ++row) {
            for (float column = (1 - columns) / 2; column < columns / 2; ++column)
                fillPart(node, plot, {column * step.x, row * step.y}, step.x - gap, step.y - gap);
        }
    }

    void layRing(const Element& node, const Plot& first)
    {
        // The plots share one centre and differ only in angle, so children must be set off from
        // the centre to form a ring. A count of 4 turns them by 0, 90, 180 and 270 degrees; a
        // count of 0 lays nothing.
        Plot plot = first;
        const int count = node.integer("count");
        for (int i = 0; i < count; ++i, plot.angle += 360 * kRadiansPerDegree / static_cast<float>(count))
            fill(node, plot);
    }

    void scatter(const Element& node, const Plot& plot)
    {
        const float spacing = spacingOf(node, "spacing");
        for (float y = -plot.depth / 2; y < plot.depth / 2; y += spacing) {
            // One spot falls at random in each square of the spacing, which avoids both rows and
            // clumps. The parts have no size, so children need a width and depth of their own:
            // build() skips a plot without area.
            for (float x = -plot.width / 2; x < plot.width / 2; x += spacing)
                fillPart(node, plot, {x + m_dice.between(0, spacing), y + m_dice.between(0, spacing)}, 0, 0);
        }
    }

    /// Each plot faces along the route.
    void layAlong(const Element& node, const Plot& parent)
    {
        Plot plot = parent;
        for (const Route& route : routesOf(node, m_relief.period)) {
            // The pixels to go before the next plot, carried from one segment to the next so that
            // bends don't disturb the spacing. With spacing 10 and segments of 12, plots fall at 0
            // and 10, and then 8 into the second segment.
            float ahead = 0;
            for (std::size_t i = 1; i < route.size(); ++i) {
                const Point step{route[i].x - route[i - 1].x, route[i].y - route[i - 1].y};
                const float length = std::hypot(step.x, step.y);
                plot.centre = route[i - 1];
                // Angle 0 faces up the picture, towards negative y. The offset of -ahead below
                // therefore runs along the segment, and dividing by the scale cancels the one that
                // at() applies.
                plot.angle = std::atan2(step.x, -step.y);
                for (; ahead < length; ahead += spacingOf(node, "spacing"))
                    fillPart(node, plot, {0, -ahead / plot.scale}, 0, 0);
                ahead -= length;
            }
        }
    }

    Relief& m_relief;
    Dice m_dice;
    /// Formulas are worked out once, when first needed.
    std::map<std::string, Field> m_masks;
};

} // namespace

void buildScenery(const Element& node, Relief& relief, int seed)
{
    Plot whole{.width = static_cast<float>(relief.ground.width()), .depth = static_cast<float>(relief.ground.height())};
    // A position is measured from the picture's corner; without one, scenery is centred on that axis.
    whole.centre = {node.has("x") ? 0 : whole.width / 2, node.has("y") ? 0 : whole.depth / 2};
    Builder(relief, seed).place(node, whole);
}

} // namespace content::landscape
