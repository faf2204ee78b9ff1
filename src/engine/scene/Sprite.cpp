/*
 * Shows a rectangle of a texture, with optional mirroring. The ways of creating and initialising a
 * sprite all come down to setting a rectangle and a texture. The frame is only a companion to
 * these two: changing either one drops it, and it is made again when asked for.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint(kAnchorCentre);
}

Sprite* Sprite::create(std::string_view picture)
{
    return createWithTexture(TextureCache::load(picture));
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, texture->bounds()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    return sprite->initWithFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithFrameName(std::string_view name)
{
    return createWithFrame(FrameCache::get(name));
}

bool Sprite::initWithFile(std::string_view picture)
{
    return initWithTexture(TextureCache::load(picture));
}

bool Sprite::initWithTexture(Texture* texture)
{
    return texture && initWithTexture(texture, texture->bounds());
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture)
        return false;
    setTextureRect(rect);
    setTexture(texture);
    return true;
}

bool Sprite::initWithFrame(SpriteFrame* frame)
{
    // Held because setting the rectangle and texture clears the sprite's own frame, which could be
    // the last reference to this one. For the same reason it is stored only afterwards.
    RefPtr<SpriteFrame> kept(frame);
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect()))
        return false;
    m_frame = std::move(kept);
    return true;
}

bool Sprite::initWithFrameName(std::string_view name)
{
    return initWithFrame(FrameCache::get(name));
}

SpriteFrame* Sprite::displayFrame()
{
    // Made on first request and kept until the texture or rectangle changes.
    if (!m_frame && m_texture)
        m_frame.reset(SpriteFrame::create(m_texture, m_rect));
    return m_frame;
}

std::string Sprite::pictureName() const
{
    // A frame made from a bare rectangle may have no name, and then the texture's name serves.
    if (m_frame && !m_frame->name().empty())
        return m_frame->name();
    return m_texture ? m_texture->name() : std::string();
}

void Sprite::setTexture(Texture* texture)
{
    m_texture.reset(texture);
    m_frame.reset();
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = rect;
    m_frame.reset();
    setContentSize(m_rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_texture || m_rect.isEmpty())
        return;
    Rect source = m_rect;
    // A negative width reads the picture backwards: x 10 and width 20 become x 30 and width -20.
    // The quad itself keeps its place and size.
    if (m_flipX)
        source = {source.maxX(), source.y, -source.width, source.height};
    if (m_flipY)
        source = {source.x, source.maxY(), source.width, -source.height};
    const Color4 color = withAlpha(getColor(), getOpacity());
    renderer.drawQuad(makeQuad(toWorld, {Vec2(), m_rect.size()}, *m_texture, source, color), m_texture, m_blend);
}

} // namespace engine
