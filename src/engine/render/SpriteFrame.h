#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace engine {

/// A rectangle of a texture, measured from the picture's upper left. It keeps the texture alive.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect, std::string name = {});

    static SpriteFrame* create(Texture* texture, const Rect& rect) { return make<SpriteFrame>(texture, rect); }

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    /// Its name in its sheet, if it came from one.
    const std::string& name() const { return m_name; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    std::string m_name;
};

/// The frames of the loaded sheets, by name.
namespace FrameCache {

/// Adds the frames of a property list, on `picture` or, without one, on the picture that the list names.
/// Adding a loaded sheet again is cheap. False, with an error logged, when either file is missing or malformed.
bool addSheet(std::string_view propertyList, std::string_view picture = {});
void removeSheet(std::string_view propertyList);
void clear();

/// Null, with an error logged, when no loaded sheet has the frame.
SpriteFrame* get(std::string_view name);
/// Null when no loaded sheet has the frame; for frames that may be absent.
SpriteFrame* find(std::string_view name);

} // namespace FrameCache

} // namespace engine
