/*
 * Paints a landscape by running the children of its element, in order, on one shared Relief. Some
 * steps add fields that later formulas can name, some shape the ground, and others change the
 * colours painted so far. Names that kSteps lacks go to buildScenery, except "picture", which is
 * skipped. A step sees only what earlier ones left, so moving one can change the result: paint
 * laid after "light" stays unlit.
 */
#include "content/landscape/Landscape.h"

#include "content/core/Error.h"
#include "content/landscape/Route.h"
#include "content/landscape/Scenery.h"

namespace content::landscape {

namespace {

// A fallback is itself a formula, so "1" becomes a field of ones. An empty one means that the
// attribute has no default.
Field formula(const Element& step, std::string_view attribute, const Relief& relief, std::string_view fallback = {})
{
    return evaluate(fallback.empty() ? step.get(attribute) : step.get(attribute, fallback), relief.fields,
                    relief.period, step.place());
}

// The formula is worked out before the field is stored, so it sees the fields as earlier steps
// left them.
void defineField(const Element& step, Relief& relief)
{
    relief.fields.set(step.get("name"), formula(step, "is", relief));
}

void defineRoute(const Element& step, Relief& relief)
{
    relief.fields.set(step.get("name"),
                      distancesFrom(routesOf(step, relief.period), relief.ground.width(), relief.ground.height()));
}

void shapeGround(const Element& step, Relief& relief)
{
    relief.setGround(formula(step, "height", relief));
}

/// Several colours are a ramp, spread evenly over "by" from 0 to 1.
void paint(const Element& step, Relief& relief)
{
    const std::vector<std::string> words = split(step.get("colour"));
    if (words.empty())
        fail(step.place(), "\"colour\" is empty");
    std::vector<ColorStop> stops;
    stops.reserve(words.size());
    // Three colours stand at 0, 0.5 and 1. The max keeps a single colour from dividing by zero and
    // puts it at 0.
    for (const std::string& word : words)
        stops.push_back({static_cast<float>(stops.size()) / std::max(1.0f, static_cast<float>(words.size() - 1)),
                         step.toColor(word)});

    // Without "by", every pixel takes the first colour; without "where", the paint covers
    // everything.
    const Field by = formula(step, "by", relief, "0");
    const Field where = formula(step, "where", relief, "1");
    relief.colours.each(
        [&](int x, int y, Rgba& colour) { colour = over(ramp(stops, by(x, y)) * saturate(where(x, y)), colour); });
}

void shade(const Element& step, Relief& relief)
{
    const Field by = formula(step, "by", relief);
    relief.colours.each([&](int x, int y, Rgba& colour) { colour = colour.shaded(std::max(0.0f, by(x, y))); });
}

void keep(const Element& step, Relief& relief)
{
    // Colours are premultiplied by their alpha, so scaling all four channels fades a pixel towards
    // transparent.
    const Field where = formula(step, "where", relief);
    relief.colours.each([&](int x, int y, Rgba& colour) { colour = colour * saturate(where(x, y)); });
}

void light(const Element& step, Relief& relief)
{
    relief.light({step.number("sun", 1), step.color("sky", rgb(0x7a88a8)), step.number("hollows", 0.3f)});
}

/// Raises each colour's strongest channel and spreads the others from it, which keeps its hue and never clips.
void grade(const Element& step, Relief& relief)
{
    // With both at 1 a colour stays as it is. A lift of 2 takes a peak of 0.5 to 0.75; a
    // saturation of 2 takes a channel at half the peak to a quarter of it.
    const float lift = step.number("lift", 1);
    const float saturation = step.number("saturation", 1);
    for (Rgba& colour : relief.colours) {
        const Rgba hue = colour.opaque();
        // The floor keeps black from dividing by zero.
        const float peak = std::max({hue.r, hue.g, hue.b, 1e-4f});
        const float lifted = 1 - std::pow(saturate(1 - peak), lift);
        const auto graded = [&](float channel) { return lifted * std::pow(channel / peak, saturation); };
        colour = Rgba{graded(hue.r), graded(hue.g), graded(hue.b), 1} * colour.a;
    }
}

// A step's attributes are checked against this list before it runs, so an attribute that `run`
// starts to read must be added here as well.
struct StepKind {
    void (*run)(const Element&, Relief&);
    const char* attributes;
};

const std::map<std::string_view, StepKind> kSteps{
    {"field", {defineField, "name is"}},
    {"route", {defineRoute, "name points"}},
    {"ground", {shapeGround, "height"}},
    {"paint", {paint, "colour by where"}},
    {"shade", {shade, "by"}},
    {"keep", {keep, "where"}},
    {"grade", {grade, "lift saturation"}},
    {"light", {light, "sun sky hollows"}},
};

} // namespace

Image paintLandscape(const Element& landscape)
{
    landscape.allowOnly("size period name");
    const std::vector<float> size = landscape.numbers("size", 2);
    const int height = static_cast<int>(size[1]);
    // By default patterns repeat after the full height, so the bottom edge continues at the top.
    const int period = landscape.integer("period", height);
    // The width is tested before it is cut to an integer and the height after; either way a
    // fraction below 1 is refused. Patterns divide by the period.
    if (size[0] < 1 || height < 1 || period < 1)
        fail(landscape.place(), "a landscape's size and period are at least 1");

    Relief relief(static_cast<int>(size[0]), height, period);
    int seed = 0;
    for (const Element& step : landscape.children) {
        if (const auto kind = kSteps.find(step.name); kind != kSteps.end()) {
            step.allowOnly(kind->second.attributes);
            kind->second.run(step, relief);
        } else if (step.name != "picture") {
            // Only scenery steps advance the seed, so inserting one changes the seeds of those
            // after it, while a new "paint" step does not.
            buildScenery(step, relief, ++seed);
        }
    }
    // A member is not moved out by a plain return, so without std::move the image would be copied.
    return std::move(relief.colours);
}

} // namespace content::landscape
