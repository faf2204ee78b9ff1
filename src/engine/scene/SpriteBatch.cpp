/*
 * Keeps the batch's texture; loading by name ends in the same step, which fails on null.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteBatch::init(std::string_view picture)
{
    return init(TextureCache::load(picture));
}

bool SpriteBatch::init(Texture* texture)
{
    m_texture.reset(texture);
    return texture != nullptr;
}

} // namespace engine
