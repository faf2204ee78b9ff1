/*
 * Turns a picture's tree of nodes into one image. paint chooses the number of samples, sets up the
 * canvas and walks the tree; paintChildren sends runs of plain SVG to the renderer and the nodes
 * with a meaning of their own to paintNode, which recurses. Target says where results go: onto a
 * layer, into the grooves of the solid around them, or into a model. The finished layer gets the
 * picture's own effects and is shrunk from samples to pixels.
 */
#include "content/picture/Painter.h"

#include "content/core/Error.h"
#include "content/picture/Effects.h"
#include "content/picture/Generator.h"
#include "content/picture/Model.h"
#include "content/raster/Filters.h"

#include <map>

namespace content {

namespace {

/// The nodes that are painted here; runs of anything else go to the SVG renderer.
constexpr std::string_view kOwnNodes = "layer paint solid groove emboss model generate";
/// The SVG attributes that our own nodes pass on to their children.
constexpr std::string_view kInherited = "transform fill fill-rule stroke stroke-width stroke-linecap stroke-linejoin "
                                        "font-size font-weight text-anchor letter-spacing";
constexpr std::string_view kSolidAttributes = "round bevel ridge gloss metal lift z wall dihedral upright under alpha";
/// The effects that change a solid's paint, before it is lit.
constexpr std::string_view kPaintEffects = "warp mottle grain damage";

/// Where nodes are painted.
struct Target {
    Layer& layer;
    /// The grooves of the solid that is being drawn, if any.
    Layer* detail = nullptr;
    /// The model that gathers the solids in place of the layer, if any.
    Model* model = nullptr;
};

void paintChildren(const Element& parent, const Canvas& canvas, const Target& target);

// With `among` the listed attributes are kept, without it they are dropped. The copy has no
// children, but keeps its file and line so that errors still point to the source.
Element withAttributes(const Element& node, std::string_view names, bool among)
{
    Element copy{"g", node.attributes, {}, "", node.file, node.line};
    std::erase_if(copy.attributes, [&](const Attribute& attribute) { return isAmong(attribute.name, names) != among; });
    return copy;
}

// Passes no model on, so solids within a layer are lit and flattened there, even when the layer
// itself is part of a model.
Layer childrenOf(const Element& node, const Canvas& canvas, Layer* detail = nullptr)
{
    Layer layer;
    paintChildren(node, canvas, {layer, detail});
    return layer;
}

// A <paint> stays within what is already drawn unless its node asks for another blend.
Blend blendOf(const Element& node)
{
    static const std::map<std::string, Blend> blends = {
        {"over", Blend::Over}, {"under", Blend::Under}, {"atop", Blend::Atop}, {"multiply", Blend::Multiply},
        {"add", Blend::Add},   {"erase", Blend::Erase}, {"mask", Blend::Mask}};
    const auto found = blends.find(node.get("blend", node.name == "paint" ? "atop" : "over"));
    if (found == blends.end())
        fail(node.place(), "there is no blend \"{}\"", node.get("blend"));
    return found->second;
}

void allowAttributes(const Element& node, std::string_view own)
{
    // No space is needed before the last list, because effectNames() ends with one.
    node.allowOnly(fmt::format("{} blend {}{}", own, effectNames(), kInherited));
}

void deliver(Layer layer, const Element& node, const Canvas& canvas, const Target& target)
{
    // In a model the drawing becomes an unlit sheet at the height z, and its blend is not used.
    if (target.model && !layer.image.empty())
        target.model->addUnlit(std::move(layer), node.number("z", 0) * canvas.scale());
    else
        target.layer.draw(layer, blendOf(node));
}

void paintSolid(const Element& node, const Canvas& canvas, const Target& target)
{
    allowAttributes(node, kSolidAttributes);
    Layer detail;
    // Painting the children also fills `detail`, through the grooves and embossings among them, so
    // it must come before raise.
    Layer albedo = childrenOf(node, canvas, &detail);
    if (albedo.image.empty())
        return;
    // Outside a model just the effects on the paint run now, and the others after lighting, so
    // that an outline or glow is not lit itself. A model has no lit layer per solid, so there they
    // all run here.
    applyEffects(albedo, target.model ? node : withAttributes(node, kPaintEffects, true), canvas);
    const Relief relief = raise(std::move(albedo), detail, node, canvas.scale());
    if (target.model)
        return target.model->add(relief, node, canvas);

    Layer layer = lightFromAbove(relief);
    // Two shadows go down before the solid: one cast to the lower right, one close around it. A
    // lift of 10 samples moves the first by 6 and 8 with a blur of 5, and blurs the second by 3.5.
    // Atop keeps both on what is already drawn.
    if (const float lift = node.number("lift", 0) * canvas.scale(); lift > 0) {
        const Rgba shade = rgb(0x05070c);
        target.layer.draw(shadowOf(layer, shade * 0.5f, 0.6f * lift, 0.8f * lift, 0.5f * lift), Blend::Atop);
        target.layer.draw(shadowOf(layer, shade * 0.5f, 0, 0, 0.35f * lift), Blend::Atop);
    }
    applyEffects(layer, withAttributes(node, kPaintEffects, false), canvas);
    target.layer.draw(layer, blendOf(node));
}

void paintDetail(const Element& node, const Canvas& canvas, const Target& target)
{
    allowAttributes(node, "depth dark");
    // Set for the children of a solid, and for those of layers within it, but not inside another
    // groove or embossing.
    if (!target.detail)
        fail(node.place(), "<{}> belongs inside a <solid>", node.name);
    Layer marks = childrenOf(node, canvas);
    if (marks.image.empty())
        return;
    applyEffects(marks, node, canvas);
    const float dark = node.number("dark", node.name == "groove" ? 0.35f : 0);
    // With no offset and no blur this is a flat black copy of the marks, which darkens the solid's
    // paint. It must precede addDetail, which takes the marks.
    target.layer.draw(shadowOf(marks, rgb(0x000000) * dark, 0, 0, 0), Blend::Atop);
    addDetail(*target.detail, std::move(marks), node);
}

Layer modelOf(const Element& node, const Canvas& canvas)
{
    allowAttributes(node, "roll pitch yaw z");
    Model model(node, canvas);
    Layer unused;
    paintChildren(node, canvas, {unused, nullptr, &model});
    return model.render();
}

/// Generators work in whole pixels, on the whole picture.
Layer generated(const Element& node, const Canvas& canvas)
{
    const Layer drawn = childrenOf(node, canvas);
    // The negative corner places the drawn layer on the full canvas before it is shrunk, so the
    // generator gets the picture's size whatever the children covered.
    Image image = shrunk(drawn.image.cropped(-drawn.left, -drawn.top, canvas.width, canvas.height), canvas.samples);
    generatorOf(node)(image, node);
    // Repeats each pixel over its samples: with 3 samples, x from 0 to 2 reads pixel 0.
    return {Image::from(canvas.width, canvas.height,
                        [&](int x, int y) { return image(x / canvas.samples, y / canvas.samples); })};
}

void paintNode(const Element& node, const Canvas& outer, const Target& target)
{
    // A plain group has no layer of its own; its children go straight to the same target.
    if (node.name == "g")
        return paintChildren(node, outer.inside(node), target);
    // Comes before the checks on names, since a generator's attributes are its own settings.
    if (node.name == "generate")
        return target.layer.draw(generated(node, outer));
    // Reached by an SVG element that has one of our nodes somewhere inside it.
    if (!isAmong(node.name, kOwnNodes))
        fail(node.place(), "<{}> is not a part, and cannot hold solids or layers", node.name);

    // Effects and our own attributes are held back, so the SVG around the children holds just what
    // they inherit.
    const Canvas canvas = outer.inside(withAttributes(node, kInherited, true));
    if (node.name == "solid")
        return paintSolid(node, canvas, target);
    if (node.name == "groove" || node.name == "emboss")
        return paintDetail(node, canvas, target);
    if (node.name != "model")
        allowAttributes(node, "z");
    Layer layer = node.name == "model" ? modelOf(node, canvas) : childrenOf(node, canvas, target.detail);
    applyEffects(layer, node, canvas);
    deliver(std::move(layer), node, canvas, target);
}

void paintChildren(const Element& parent, const Canvas& canvas, const Target& target)
{
    std::vector<const Element*> run;
    const auto flush = [&] {
        // The made-up node has no attributes, so the run is blended as "over", or lies at height 0
        // in a model.
        deliver(canvas.drawSvg(run), {.name = "layer"}, canvas, target);
        run.clear();
    };
    for (const Element& child : parent.children) {
        if (child.contains(kOwnNodes)) {
            // What came before must be drawn first to keep the order: a rect, a circle, a solid
            // and a path become one run of two, the solid, and a run of one.
            flush();
            paintNode(child, canvas, target);
        } else {
            run.push_back(&child);
        }
    }
    flush();
}

/// Maps the picture's units, from its origin, to samples.
Element rootGroup(const Element& picture, const std::vector<float>& size, int samples, bool turned)
{
    std::vector<float> origin{0, 0};
    if (picture.has("origin"))
        origin =
            picture.get("origin") == "center" ? std::vector{size[0] / 2, size[1] / 2} : picture.numbers("origin", 2);
    // A half turn about the picture's middle: in a picture of 64 by 32, (10, 4) goes to (54, 28).
    // The samples' scale applies after it and the origin before it.
    const std::string turn = turned ? fmt::format("translate({} {}) scale(-1)", size[0], size[1]) : "";
    return {"g", {{"transform", fmt::format("scale({}) {} translate({} {})", samples, turn, origin[0], origin[1])}}};
}

} // namespace

Image paint(const Element& picture)
{
    allowAttributes(picture, "size origin samples turned");
    const std::vector<float> size = picture.numbers("size", 2);
    const auto isSide = [](float side) { return side >= 1 && side <= kLargestTexture && side == std::floor(side); };
    if (!std::ranges::all_of(size, isSide))
        fail(picture.place(), "a picture's sides are whole numbers from 1 to {}", kLargestTexture);
    // Samples per pixel along each side: models and solid text have fine edges that need more.
    constexpr int kModelSamples = 3;
    constexpr int kSolidTextSamples = 2;
    constexpr int kMostSamples = 4;
    const int usualSamples = picture.contains("model")        ? kModelSamples
                             : picture.contains("solid text") ? kSolidTextSamples
                                                              : 1;
    // A model takes precedence over solids and text in the usual number; a number given by the
    // picture is held between 1 and 4.
    const int samples = std::clamp(picture.integer("samples", usualSamples), 1, kMostSamples);
    const bool turned = picture.integer("turned", 0) != 0;

    // Must live until painting ends, because the canvases hold a view of it.
    const std::string definitions = collectDefinitions(picture);
    const Canvas surface{static_cast<int>(size[0]) * samples,
                         static_cast<int>(size[1]) * samples,
                         samples,
                         {1, 0, 0, 1, 0, 0},
                         definitions};
    const Canvas canvas =
        surface.inside(rootGroup(picture, size, samples, turned)).inside(withAttributes(picture, kInherited, true));
    Layer layer = childrenOf(picture, canvas);
    applyEffects(layer, picture, canvas);
    // Drops whatever spilled over the canvas and fills what was not drawn. A picture of 64 by 32
    // with 3 samples is 192 by 96 here, and 64 by 32 once shrunk.
    Image image = shrunk(layer.image.cropped(-layer.left, -layer.top, canvas.width, canvas.height), samples);
    // Reversing all pixels is another half turn, which sets the drawing upright again. Shadows
    // cast while it was turned now fall the opposite way.
    if (turned)
        std::ranges::reverse(image);
    return image;
}

} // namespace content
