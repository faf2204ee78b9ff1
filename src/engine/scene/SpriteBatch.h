#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A parent for sprites of one texture: they come one after another, so the renderer draws them in one call.
class SpriteBatch : public Node {
public:
    /// Null, with an error logged, when the picture is missing.
    static SpriteBatch* create(std::string_view picture) { return engine::create<SpriteBatch>(picture); }
    static SpriteBatch* createWithTexture(Texture* texture) { return engine::create<SpriteBatch>(texture); }
    bool init(std::string_view picture);
    bool init(Texture* texture);

    Texture* getTexture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
};

} // namespace engine
