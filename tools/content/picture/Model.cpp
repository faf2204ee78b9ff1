/*
 * Builds a picture of solids in space from flat drawings. The constructor works out where the axes
 * point after the turn; add and addUnlit make meshes of height and colour, and addMesh turns these
 * and stores what they show at each sample as fragments. render then drops the fragments hidden
 * behind opaque solids, lights the rest and lays them over each other from back to front.
 * Everything must be added before render, since shadows depend on the heights of all solids
 * together. Positions are in samples, with z towards the viewer.
 */
#include "content/picture/Model.h"

#include "content/raster/Filters.h"

#include <numbers>

namespace content {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;
// Lower than any real height, so a sample without an opaque solid hides nothing and casts no
// shadow.
constexpr float kNowhere = -1e9f;
// The alpha from which a sample belongs to a solid's shape.
constexpr float kCovered = 0.5f;
/// In samples. Without it the two faces of a flat solid would fight over which is in front.
constexpr float kThinnest = 0.01f;
/// In units: how far a shadow can fall, and how far from a wall its corner is dim.
constexpr float kShadowReach = 16;
constexpr float kCornerWidth = 2;

// Turns from the first towards the second: 90 degrees takes (1, 0) to (0, 1). The pair is complete
// before it is assigned, so both results use the old values.
void rotatePair(float& a, float& b, float degrees)
{
    const float sine = std::sin(degrees * kDegree);
    const float cosine = std::cos(degrees * kDegree);
    std::tie(a, b) = std::pair{a * cosine - b * sine, a * sine + b * cosine};
}

/// The colour of the most opaque of a pixel and its neighbours, since a mesh reaches just beyond its shape.
Rgba colorNear(const Image& image, int x, int y)
{
    // A pixel that is covered itself skips the search and keeps its own colour.
    Rgba best = image(x, y);
    for (int row = y - 1; row <= y + 1 && best.a < kCovered; ++row) {
        for (int column = x - 1; column <= x + 1; ++column)
            best = std::max(best, image.orZero(column, row), [](Rgba a, Rgba b) { return a.a < b.a; });
    }
    return best.opaque();
}

/// Calls `visit(x, y, weights)` for each sample inside the triangle.
template <typename Function>
void scanTriangle(Vec3 a, Vec3 b, Vec3 c, Function visit)
{
    // Lets samples exactly on an edge count as inside despite rounding. Neighbouring triangles
    // then both visit them, which addMesh sorts out.
    constexpr float kSlack = 1e-3f;
    // Twice the area, signed by the winding. Dividing by it makes the weights positive inside for
    // either winding, so a face is scanned from behind too. Triangles seen edge-on are skipped, as
    // the division would fail.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-6f)
        return;
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    for (float y = std::ceil(top - kSlack); y <= bottom + kSlack; ++y) {
        for (float x = std::ceil(left - kSlack); x <= right + kSlack; ++x) {
            // The weights of b and c; a has the rest. In the triangle (0, 0), (4, 0), (0, 4) the
            // area is 16, and the point (1, 1) gets 4 / 16 = 0.25 for each, leaving 0.5 for a.
            const float wb = ((x - a.x) * (c.y - a.y) - (y - a.y) * (c.x - a.x)) / area;
            const float wc = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / area;
            if (wb >= -kSlack && wc >= -kSlack && wb + wc <= 1 + kSlack)
                visit(static_cast<int>(x), static_cast<int>(y), Vec3{1 - wb - wc, wb, wc});
        }
    }
}

/// How much of the sky a point at the height `z` sees past its neighbours.
float openness(const Field& heights, int x, int y, float z, float radius)
{
    constexpr std::pair<float, float> kAround[] = {{1, 0},       {0, 1},        {-1, 0},       {0, -1},
                                                   {0.4f, 0.4f}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {-0.4f, -0.4f}};
    float hidden = 0;
    for (const auto& [dx, dy] : kAround) {
        const float neighbour = heights.clamped(x + static_cast<int>(dx * radius), y + static_cast<int>(dy * radius));
        // Gentle slopes, up to 0.3 of the radius, do not dim. With a radius of 10, a neighbour 8
        // higher adds 0.5; eight of those give 1 - 0.7 * 4 / 8 = 0.65. The result never falls
        // below 0.3.
        hidden += saturate((neighbour - z) / radius - 0.3f);
    }
    return 1 - 0.7f * hidden / std::size(kAround);
}

} // namespace

// The origin is half a sample less than the matrix says, because samples are counted by their
// centres: a point at 32 lies between samples 31 and 32, at 31.5.
Model::Model(const Element& node, const Canvas& canvas)
    : m_width(canvas.width)
    , m_height(canvas.height)
    , m_scale(canvas.scale())
    , m_origin{static_cast<float>(canvas.matrix.x0) - 0.5f, static_cast<float>(canvas.matrix.y0) - 0.5f, 0}
    , m_axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}
{
    // Roll and pitch are about the drawing's own axes, which the groups around it may have rotated.
    const float heading = static_cast<float>(std::atan2(-canvas.matrix.xy, canvas.matrix.yy)) / kDegree;
    // The heading is taken off before roll and pitch and put back with the yaw, so the order of
    // these four turns matters. The solids are already drawn with the heading, so without roll,
    // pitch and yaw the turns cancel and the axes stay as they were.
    for (Vec3& axis : m_axes) {
        rotatePair(axis.x, axis.y, -heading);
        rotatePair(axis.z, axis.x, node.number("roll", 0));
        rotatePair(axis.y, axis.z, -node.number("pitch", 0));
        rotatePair(axis.x, axis.y, heading + node.number("yaw", 0));
    }
}

Vec3 Model::turned(Vec3 vector) const
{
    return m_axes[0] * vector.x + m_axes[1] * vector.y + m_axes[2] * vector.z;
}

void Model::add(const Relief& relief, const Element& solid, const Canvas& canvas)
{
    const Image& paint = relief.albedo.image;
    const float base = solid.number("z", 0) * canvas.scale();
    const float wall = solid.number("wall", 0) * canvas.scale();
    const float dihedral = std::tan(solid.number("dihedral", 0) * kDegree);
    const bool upright = solid.integer("upright", 0) != 0;
    const Rgba underside = solid.color("under", Rgba{});
    const float alpha = solid.number("alpha", 1);
    // An upright solid is drawn from the side, lying to the right of its own origin, and stood up about it.
    const float hinge = static_cast<float>(canvas.matrix.x0) - 0.5f - m_origin.x;
    // A mirrored canvas puts the solid to the left of its hinge; the sign makes it stand up rather
    // than hang down.
    const float handedness = canvas.matrix.xx < 0 ? -1 : 1;
    const Field coverage = alphaOf(paint);

    for (const float side : {1.0f, -1.0f}) {
        const auto vertex = [&](int x, int y) {
            // Outside the shape the surface drops to the middle plane, which closes the rim
            // between the two faces. The wall raises the upper face alone.
            const float rise = coverage(x, y) < kCovered ? 0 : relief.height(x, y) + (side > 0 ? wall : 0);
            const float thickness = std::max(rise, kThinnest);
            Vec3 position = Vec3{static_cast<float>(relief.albedo.left + x), static_cast<float>(relief.albedo.top + y),
                                 side * thickness}
                            - m_origin;
            Vec3 normal = normalAt(relief.surface, x, y);
            normal.z *= side;
            if (upright) {
                // Distance from the hinge becomes height, and thickness goes sideways: with the
                // hinge at 0, x = 10 and z = 2 become x = -2 and z = 10. Mirrored, x = -10 and z =
                // 2 become x = 2 and z = 10.
                position = {hinge - handedness * position.z, position.y, handedness * (position.x - hinge)};
                normal = {-handedness * normal.z, normal.y, handedness * normal.x};
            }
            // The dihedral lifts both sides in proportion to their distance from the model's
            // origin; the next line tilts the normal to match that slope.
            position.z += base + dihedral * std::abs(position.x);
            normal.x -= std::copysign(dihedral, position.x) * normal.z;
            // The normal is not turned yet, so the underside's colour stays on the same part of
            // the solid however the model banks. It starts where the normal points below level and
            // is full from -0.35.
            const Rgba color = over(underside * smoothstep(0.0f, -0.35f, normal.z), colorNear(paint, x, y));
            return Vertex{position, normal, color * alpha};
        };
        // In a level model the lower face of a flat solid cannot be seen.
        const bool facesAway = !upright && side * m_axes[2].z < -0.999f;
        // A translucent solid gets its upper face alone, or the lower one would show through and
        // count twice.
        if (!facesAway && (side > 0 || alpha == 1))
            addMesh(Grid<Vertex>::from(paint.width(), paint.height(), vertex), coverage, relief.material);
    }
}

void Model::addUnlit(Layer layer, float z)
{
    // A ring of empty samples gives the outermost drawn ones cells on every side, so the drawing's
    // edge fades out.
    layer.pad(1);
    const auto vertex = [&](int x, int y) {
        const Vec3 position{static_cast<float>(layer.left + x), static_cast<float>(layer.top + y), z};
        return Vertex{position - m_origin, {0, 0, 1}, layer.image(x, y)};
    };
    const int width = layer.image.width();
    const int height = layer.image.height();
    // Even the faintest sample counts as covered here; plain alpha would lose everything under
    // kCovered.
    const Field drawn = Field::from(width, height, [&](int x, int y) { return layer.image(x, y).a > 0 ? 1.0f : 0.0f; });
    addMesh(Grid<Vertex>::from(width, height, vertex), drawn, std::nullopt);
}

void Model::addMesh(Grid<Vertex> mesh, const Field& coverage, std::optional<Material> material)
{
    for (Vertex& vertex : mesh) {
        vertex.position = turned(vertex.position) + m_origin;
        vertex.normal = turned(vertex.normal);
    }
    // A mesh keeps only its nearest fragment at each sample, so that shared edges are not drawn twice.
    Grid<std::size_t> slots(m_width, m_height);
    const auto drawTriangle = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        scanTriangle(a.position, b.position, c.position, [&](int x, int y, Vec3 w) {
            // A turned mesh can reach beyond the picture.
            if (!slots.contains(x, y))
                return;
            const auto blend = [&](auto field) { return a.*field * w.x + b.*field * w.y + c.*field * w.z; };
            const Vertex surface{blend(&Vertex::position), blend(&Vertex::normal), blend(&Vertex::albedo)};
            // A slot holds the fragment's index plus 1, so 0 means that this mesh has drawn
            // nothing here yet.
            if (slots(x, y) == 0) {
                m_fragments.push_back({x, y, surface, material});
                slots(x, y) = m_fragments.size();
            } else if (Vertex& old = m_fragments[slots(x, y) - 1].surface; surface.position.z > old.position.z) {
                old = surface;
            }
        });
    };
    for (int y = 0; y + 1 < mesh.height(); ++y) {
        for (int x = 0; x + 1 < mesh.width(); ++x) {
            // One covered corner is enough, so that the mesh reaches the rim where the solid's
            // faces meet.
            if (std::max({coverage(x, y), coverage(x + 1, y), coverage(x, y + 1), coverage(x + 1, y + 1)}) < kCovered)
                continue;
            drawTriangle(mesh(x, y), mesh(x + 1, y), mesh(x, y + 1));
            drawTriangle(mesh(x + 1, y), mesh(x + 1, y + 1), mesh(x, y + 1));
        }
    }
}

Layer Model::render() const
{
    Field heights(m_width, m_height, kNowhere);
    // Translucent and unlit fragments are left out: they neither hide what is below them nor cast
    // shadows.
    for (const Fragment& fragment : m_fragments) {
        if (fragment.material && fragment.surface.albedo.a > 0.99f)
            heights(fragment.x, fragment.y) = std::max(heights(fragment.x, fragment.y), fragment.surface.position.z);
    }
    std::vector<const Fragment*> visible;
    for (const Fragment& fragment : m_fragments) {
        // Equality must pass, since the fragment that set the height is compared with itself.
        if (fragment.surface.position.z >= heights(fragment.x, fragment.y))
            visible.push_back(&fragment);
    }
    // Back to front, as each is laid over the last. Being stable, the sort leaves equal heights in
    // the order they were added.
    std::ranges::stable_sort(visible, {}, [](const Fragment* fragment) { return fragment->surface.position.z; });

    // The light leans with the model, or an aircraft banking away from the sun would go black.
    const Vec3 up = m_axes[2];
    // Subtracted from the normals below, this turns them part of the way back to the viewer.
    // Level, it is 0. Banked by 60 degrees, up is (0.87, 0, 0.5) and the lean about 0.52 in x, so
    // an upward normal keeps just 0.35 of its tilt.
    const Vec3 lean = Vec3{up.x, up.y, 0} * (0.85f * std::copysign(std::sqrt(std::abs(up.z)), up.z));
    // The least sunlight that a shadow leaves: 0.25 for a level model, but 0.95 when up.z is 0.5,
    // so shadows fade as the model banks.
    const float deepestShadow = 1 - 0.75f * std::pow(up.z, 4.0f);

    Image image(m_width, m_height);
    for (const Fragment* fragment : visible) {
        const auto& [x, y, surface, material] = *fragment;
        Rgba color = surface.albedo;
        if (material) {
            const float z = surface.position.z;
            const float sunlight = mix(deepestShadow, 1.0f, sunlightAt(heights, x, y, z, kShadowReach * m_scale));
            color = lit(color, (surface.normal.normalized() - lean).normalized(), *material, sunlight)
                        .shaded(openness(heights, x, y, z, kCornerWidth * m_scale));
        }
        image(x, y) = over(color, image(x, y));
    }
    return {std::move(image)};
}

} // namespace content
