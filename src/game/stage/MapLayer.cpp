/*
 * Builds a chain of picture sections from a map's configuration and scrolls it by attaching
 * sections as they come into view and detaching them below the screen. `init` turns each
 * configured action into sections linked by `next`, then `setMapPosition` finds the lowest visible
 * one. From there `update` moves the run from `m_lowest` to `m_highest`. The list owns the
 * sections, so one that leaves the screen survives and can return when the chain loops.
 */
#include "game/stage/MapLayer.h"

#include "engine/core/Log.h"
#include "game/data/ConfigMgr.h"

namespace {

/// A longer frame is a stall, and moves nothing.
constexpr float kLongestStep = 1;

} // namespace

MapSection* MapSection::create(const std::string& path)
{
    auto* section = engine::make<MapSection>();
    if (!section->initWithFile(path)) {
        engine::logError("MapSection::create err!");
        return nullptr;
    }
    section->setAnchorPoint({0, 0});
    return section;
}

MapMoveAction MapMoveAction::create(std::span<const int> pictures, int repeat, bool loop)
{
    MapMoveAction action{{}, loop};
    // Pictures 1 and 2 with a repeat of 3 give 1, 2, 1, 2, 1, 2. A repeat of 0 gives an empty
    // action, which adds no sections.
    for (int i = 0; i < repeat; ++i)
        action.pictures.insert(action.pictures.end(), pictures.begin(), pictures.end());
    return action;
}

MapLayer* MapLayer::create(int map, int layer)
{
    auto* created = engine::create<MapLayer>(map, layer);
    if (!created)
        engine::logError("MapLayer::create new MapLayer err!");
    return created;
}

std::string MapLayer::getSectionPath(int map, int layer, int picture)
{
    return fmt::format("map/{}/l{}/{}.jpeg", map, layer, picture);
}

bool MapLayer::init(int map, int layer)
{
    m_map = map;
    m_layer = layer;
    GateMapConfig config;
    ConfigMgr::getGateMapConfig(map, &config);
    if (!engine::verify(layer >= 0 && layer < config.layerCount, "MapLayer::init layer count is err!"))
        return false;

    const GateMapConfig::Layer& own = config.layers[layer];
    for (const GateMapConfig::Action& action : std::span(own.actions).first(own.actionCount)) {
        const auto pictures = std::span(action.pictures).first(action.pictureCount);
        if (!addMoveAction(MapMoveAction::create(pictures, action.repeat, action.loop != 0)))
            return false;
    }
    setMapPosition(0);
    return true;
}

bool MapLayer::addMoveAction(const MapMoveAction& action)
{
    const std::size_t first = m_MapSectionList.size();
    for (const int picture : action.pictures) {
        MapSection* section = MapSection::create(getSectionPath(m_map, m_layer, picture));
        if (!engine::verify(section != nullptr, "create MapSection err!"))
            return false;
        // The first section of an action is joined here to the last one of the action before, so
        // the whole chain can be walked through `next`.
        if (!m_MapSectionList.empty())
            m_MapSectionList.back()->next = section;
        m_MapSectionList.emplace_back(section);
    }
    // The loop returns to this action's own first section, not to the chain's. After an action of
    // two sections, a looping one of three links index 4 back to index 2, so the opening pair is
    // shown once.
    if (action.loop && !action.pictures.empty())
        m_MapSectionList.back()->next = m_MapSectionList[first];
    return true;
}

void MapLayer::setMapPosition(float distance)
{
    if (m_MapSectionList.empty()) {
        engine::logError(" MapLayer::setMapPosition the  m_MapSectionList is NULL");
        return;
    }

    MapSection* section = m_MapSectionList.front();
    float y = -distance;
    // With sections 1000 high and a distance of 2500, y goes from -2500 through -1500 to -500, and
    // the third section is the first whose top is above the bottom edge.
    for (; section && y + section->getHeight() <= 0; section = section->next)
        y += section->getHeight();
    // The distance lies past the end of a chain that does not loop, so the layer starts again from
    // its first section.
    if (!section) {
        engine::log("MapLayer::setMapPosition not find section!");
        section = m_MapSectionList.front();
        y = 0;
    }

    removeAllChildren();
    m_lowest = section;
    show(*section, y);
    fillScreen();
}

void MapLayer::update(float dt)
{
    if (dt > kLongestStep || !m_lowest)
        return;

    const float step = m_speed * dt;
    // The test uses the position after this step, so the next section is in place before a gap
    // could show. At the end of the chain the return comes before any movement.
    if (m_highest->getTop() - step < getContentSize().height) {
        if (!m_highest->next)
            return;
        show(*m_highest->next, m_highest->getTop());
        fillScreen();
    }
    // The next section already stands at the top of the removed one, so taking the step from its
    // position below continues the scroll without a jump.
    if (m_lowest->getTop() - step < 0) {
        removeChild(m_lowest);
        if (m_lowest->next)
            m_lowest = m_lowest->next;
    }

    // Stacking them anew, instead of moving each, keeps rounding from opening a seam.
    m_lowest->setPosition(0, m_lowest->getPositionY() - step);
    for (MapSection* section = m_lowest; section != m_highest; section = section->next)
        section->next->setPosition(0, section->getTop());
}

void MapLayer::show(MapSection& section, float y)
{
    // In a looping chain the section may still be attached from its last pass, so it is detached
    // before it is placed again.
    section.removeFromParent();
    section.setPosition(0, y);
    addChild(&section);
    m_highest = &section;
}

void MapLayer::fillScreen()
{
    while (m_highest->getTop() <= getContentSize().height && m_highest->next)
        show(*m_highest->next, m_highest->getTop());
}
