#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A node that shows a rectangle of a texture, anchored at its centre. With no texture or an empty rectangle it
/// draws only its children. A missing picture or frame logs an error and gives null or false.
class Sprite : public Node {
public:
    Sprite();

    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(std::string_view picture);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);

    /// Each of these sets the picture and the content size, changes nothing else, and may be called again.
    bool initWithFile(std::string_view picture);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithFrame(SpriteFrame* frame);
    bool initWithFrameName(std::string_view name);

    /// Null is ignored.
    void setDisplayFrame(SpriteFrame* frame) { initWithFrame(frame); }
    /// The frame that is shown; null without a texture.
    SpriteFrame* displayFrame();
    /// The name of the frame that is shown or, failing that, of the picture; empty when neither has one.
    std::string pictureName() const;

    /// Keeps the rectangle.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    /// Measured from the picture's upper left. Sets the content size too.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    /// Mirrors the picture in place, and not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlipX() const { return m_flipX; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<Texture> m_texture;
    RefPtr<SpriteFrame> m_frame;
    Rect m_rect;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
