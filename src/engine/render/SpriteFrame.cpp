/*
 * Turns property lists into named rectangles of a picture and finds them by name. Adding a sheet
 * reads the list, loads its picture through the texture cache, checks the frames and then indexes
 * them. The sheets own the frames while the name index merely borrows them, so index entries have
 * to go before the sheet that owns them.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <map>

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : m_texture(texture)
    , m_rect(rect)
    , m_name(std::move(name))
{
}

namespace FrameCache {
namespace {

using Frames = std::vector<RefPtr<SpriteFrame>>;

struct State {
    std::map<std::string, Frames, std::less<>> sheets;
    std::map<std::string, SpriteFrame*, std::less<>> frames;
};

State& state()
{
    static auto* instance = new State;
    return *instance;
}

/// Where two sheets use one name, the one added first holds it.
void index(const Frames& frames)
{
    for (const auto& frame : frames)
        state().frames.try_emplace(frame->name(), frame.get());
}

std::string pictureNamedBy(const PropertyList& sheet, std::string_view file)
{
    return Files::beside(file, sheet["metadata"]["textureFileName"].text());
}

std::optional<Frames> readFrames(const PropertyList& sheet, Texture& texture)
{
    if (!sheet.has("frames"))
        return std::nullopt;
    Frames frames;
    for (const PropertyList& entry : sheet["frames"].items()) {
        const std::optional<Rect> rect = entry["frame"].toRect();
        // A frame must lie wholly on the picture. On one 100 pixels wide, x 90 with width 20 is
        // cut to width 10 by the intersection, so it differs and the whole sheet is rejected.
        if (!rect || texture.bounds().intersection(*rect) != *rect)
            return std::nullopt;
        frames.emplace_back(make<SpriteFrame>(&texture, *rect, entry.key()));
    }
    return frames;
}

} // namespace

bool addSheet(std::string_view propertyList, std::string_view picture)
{
    if (state().sheets.contains(propertyList))
        return true;
    const std::optional<PropertyList> sheet = PropertyList::load(propertyList);
    if (!sheet)
        return false;
    Texture* texture =
        TextureCache::load(picture.empty() ? pictureNamedBy(*sheet, propertyList) : std::string(picture));
    if (!texture)
        return false;
    std::optional<Frames> frames = readFrames(*sheet, *texture);
    if (!frames) {
        logError("Malformed sheet: {}", propertyList);
        return false;
    }
    // Has to come before the move, which empties `*frames`. The indexed pointers stay good, as the
    // move hands over the references and not the frames themselves.
    index(*frames);
    state().sheets.emplace(propertyList, std::move(*frames));
    return true;
}

void removeSheet(std::string_view propertyList)
{
    const auto found = state().sheets.find(propertyList);
    if (found == state().sheets.end())
        return;
    for (const auto& frame : found->second) {
        // Another sheet may hold this name, and then its entry stays. If A and B both have "hero"
        // and A holds it, removing B leaves A's frame in place.
        if (find(frame->name()) == frame)
            state().frames.erase(frame->name());
    }
    state().sheets.erase(found);
    // Names that the removed sheet held pass to remaining sheets that also have them; entries
    // still present are left alone.
    for (const auto& [name, frames] : state().sheets)
        index(frames);
}

void clear()
{
    state().frames.clear();
    state().sheets.clear();
}

SpriteFrame* get(std::string_view name)
{
    SpriteFrame* frame = find(name);
    if (!frame)
        logError("Missing frame: {}", name);
    return frame;
}

SpriteFrame* find(std::string_view name)
{
    const auto found = state().frames.find(name);
    return found == state().frames.end() ? nullptr : found->second;
}

} // namespace FrameCache

} // namespace engine
