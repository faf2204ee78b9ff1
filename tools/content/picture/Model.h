#pragma once

#include "content/picture/Relief.h"

#include <array>

namespace content {

/// Solids at their heights in space, turned together and lit with the shadows that they cast on each other.
/// This is how one drawing of an aircraft gives all its frames.
class Model {
public:
    /// Turns about the canvas's origin by the "roll", "pitch" and "yaw" of `node`.
    Model(const Element& node, const Canvas& canvas);

    /// Adds a <solid>, drawn on `canvas`, where its attributes place it.
    void add(const Relief& relief, const Element& solid, const Canvas& canvas);
    /// Adds a drawing that takes no light, such as a propeller's disc, at the height `z` in samples.
    void addUnlit(Layer layer, float z);

    Layer render() const;

private:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Rgba albedo;
    };

    /// What one face of one solid shows at one sample.
    struct Fragment {
        int x;
        int y;
        Vertex surface;
        std::optional<Material> material;
    };

    Vec3 turned(Vec3 vector) const;
    /// Draws the cells of a mesh that have a covered corner.
    void addMesh(Grid<Vertex> mesh, const Field& coverage, std::optional<Material> material);

    int m_width;
    int m_height;
    float m_scale;
    Vec3 m_origin;
    /// Where the x, y and z axes point after the turn.
    std::array<Vec3, 3> m_axes;
    std::vector<Fragment> m_fragments;
};

} // namespace content
