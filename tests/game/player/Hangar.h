#pragma once

#include "game/data/PlaneType.h"
#include "game/player/PlayerBase.h"
#include "game/player/Targets.h"
#include "support/EngineTest.h"

/// Planes and weapons outside a stage, with the game's own tables and pictures. Bullets fly, but nothing tests them
/// for hits unless the test does.
class Hangar : public EngineTest {
protected:
    Hangar();
    ~Hangar() override;

    /// A plane in the scene at (320, 200), holding its fire. Its events are recorded, and hits cost it blood.
    PlayerBase* addPlane(int type = PlaneType::kP40);
    /// The events since the last call, without moves.
    std::vector<PlayerEvent> takeEvents();

    /// Replaces one table of "config/config_<file>.json" by the JSON array `rows`, and loads the configuration again.
    void replaceTable(const std::string& file, const char* table, const std::string& rows);
    /// Makes a sheet seem to hold no frames.
    void emptySheet(const std::string& propertyList);

    /// `count` copies of a JSON element, as an array.
    static std::string repeated(const std::string& element, int count);

private:
    void overrideFile(const std::string& name, const std::string& text);

    std::vector<PlayerEvent> m_events;
    playtest::TemporaryDirectory m_resources;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return arg.distanceTo(expected) <= static_cast<float>(tolerance);
}
