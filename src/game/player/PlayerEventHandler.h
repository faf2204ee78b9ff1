#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class BulletBase;
class EnemyNode;
class PlayerBase;

/// What a player plane reports to its handler.
enum PlayerEvent {
    PLAYER_EVENT_APPEARED = 0, ///< The handlers accept it; the plane never sends it.
    PLAYER_EVENT_REVIVED = 1,
    PLAYER_EVENT_KILLED = 2,
    PLAYER_EVENT_DIE_OVER = 3, ///< The death sequence has ended in the crash.
    PLAYER_EVENT_MOVE = 4,
    PLAYER_EVENT_FIRE_ON = 5,
    PLAYER_EVENT_FIRE_OFF = 6,
    PLAYER_EVENT_POWER_ON = 7,
    PLAYER_EVENT_BIG_SKILL = 8,
    PLAYER_EVENT_SHIELD_OPEN = 9,
    PLAYER_EVENT_HIT_BULLET = 10, ///< The handler applies the damage; the plane judges its blood afterwards.
    PLAYER_EVENT_HIT_ENEMY = 11,  ///< Likewise.
};

/// The payload of an event. The pointers are valid only during the call.
struct PlayerEventData {
    engine::Vec2 point{};         ///< `PLAYER_EVENT_MOVE`
    BulletBase* bullet = nullptr; ///< `PLAYER_EVENT_HIT_BULLET`
    EnemyNode* enemy = nullptr;   ///< `PLAYER_EVENT_HIT_ENEMY`
};

/// Called synchronously; it may call back into the plane.
using PlayerEventHandler = std::function<void(PlayerEvent, PlayerBase*, const PlayerEventData&)>;
