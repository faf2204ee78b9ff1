/*
 * Builds a layout from text and plays its animations. The text goes from load to parse, which
 * turns a LayoutError into a log entry and null, so callers need not catch it.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LayoutReader.h"

namespace engine {

namespace {

constexpr int kAnimationTag = 0x4C41;

} // namespace

Layout* Layout::load(std::string_view file)
{
    const std::optional<std::string> text = Files::read(file);
    return text ? parse(*text, file) : nullptr;
}

Layout* Layout::parse(std::string_view json, std::string_view name)
{
    try {
        Layout* layout = readLayout(json);
        layout->setName(std::string(name));
        return layout;
    } catch (const LayoutError& error) {
        logError("Layout \"{}\" is refused: {}", name, error.what());
        return nullptr;
    }
}

void Layout::addAnimation(std::string name, std::vector<Track> tracks)
{
    // One tag for all animations lets play stop whichever one a widget is running. Widgets without
    // a track in the new animation go on with their old one.
    for (const Track& track : tracks)
        track.action->setTag(kAnimationTag);
    // A later animation of the same name replaces the earlier one.
    m_animations[std::move(name)] = std::move(tracks);
}

void Layout::play(std::string_view animation)
{
    const auto found = m_animations.find(animation);
    if (found == m_animations.end()) {
        logError("Layout \"{}\" has no animation \"{}\"", getName(), animation);
        return;
    }
    for (const Track& track : found->second) {
        track.widget->stopActionByTag(kAnimationTag);
        track.widget->runAction(track.action);
    }
}

} // namespace engine
