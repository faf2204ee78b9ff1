#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class BulletBase;
class EnemyNode;

/// What an enemy reports about itself.
enum NpcEvent : int {
    NPC_EVENT_BORN = 1,
    NPC_EVENT_MOVE = 2,       ///< Every frame on which it moves along its track.
    NPC_EVENT_HIT = 3,        ///< A turret was hit, or the body was and survived.
    NPC_EVENT_BROKEN = 4,     ///< Its life fell below half, or `EnemyNode::setStatus` broke or killed it.
    NPC_EVENT_OUT_SCREEN = 5, ///< Every frame on which its centre is outside the window.
    NPC_EVENT_TRACK_END = 6,  ///< It escaped, or its wreck drifted away.
    NPC_EVENT_DIE = 7,
    NPC_EVENT_DIE_WRECK = 8, ///< In place of `NPC_EVENT_DIE` for the ship that stays as a wreck.
    NPC_EVENT_CRASH = 9,     ///< The fall that follows the death of a large aircraft has ended.
};

/// `owner` is the player that caused the event, or `kEnemyOwner`. `bullet` is null unless a bullet caused it.
using NpcEventHandler =
    std::function<void(int owner, NpcEvent code, EnemyNode* enemy, engine::Vec2 position, BulletBase* bullet)>;
