#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <span>
#include <string>
#include <vector>

/// One picture of a map layer.
class MapSection : public engine::Sprite {
public:
    /// Null, with a log line, when the picture is missing.
    static MapSection* create(const std::string& path);

    float getHeight() const { return getTextureRect().height; }
    float getTop() const { return getPositionY() + getHeight(); }

    /// The section above this one, owned by the same layer; null at the end of a chain that does not loop.
    MapSection* next = nullptr;
};

/// A run of a map layer's pictures.
struct MapMoveAction {
    /// Lays `pictures` out `repeat` times in a row.
    static MapMoveAction create(std::span<const int> pictures, int repeat, bool loop);

    std::vector<int> pictures;
    bool loop = false;
};

/// One layer of a stage's ground: a chain of tall pictures that scrolls down the screen. Only those in view are
/// children. It has no clock: its owner calls `update`.
class MapLayer : public engine::Layer {
public:
    /// Null, with a log line, when the map has no such layer or a picture is missing.
    static MapLayer* create(int map, int layer);
    static std::string getSectionPath(int map, int layer, int picture);
    bool init(int map, int layer);

    /// Appends the action's sections; false when one cannot be made. Nothing may follow an action that loops.
    bool addMoveAction(const MapMoveAction& action);
    /// Puts the point `distance` above the chain's start at the bottom of the screen.
    void setMapPosition(float distance);
    void setMoveSpeed(float pointsPerSecond) { m_speed = pointsPerSecond; }
    /// A chain that does not loop stops when its end reaches the top of the screen.
    void update(float dt) override;

private:
    void show(MapSection& section, float y);
    void fillScreen();

    int m_map = 0;
    int m_layer = 0;
    float m_speed = 0;
    std::vector<engine::RefPtr<MapSection>> m_MapSectionList;
    MapSection* m_lowest = nullptr;
    MapSection* m_highest = nullptr;
};
