#pragma once

#include "engine/core/Geometry.h"
#include "game/effect/BoomKind.h"

class EnemyNode;

/// What the events of an enemy look and sound like, and what it leaves behind.
namespace EnemyEffects {

/// Sparks show this far above the place of a hit.
inline constexpr engine::Vec2 kHitLift{0, 35};
inline constexpr float kArcTime = 0.3f;

/// An electric arc from the player to the enemy.
void playLink(engine::Vec2 player, const EnemyNode& enemy);
/// Now and then, the flames behind the one kind of enemy that flies burning.
void playTrail(const EnemyNode& enemy, engine::Vec2 position);
void playHit(engine::Vec2 position, bool byBullet);
/// The sparks of a bullet's hit, now and then with embers; enemies and bosses alike.
void playSparks(engine::Vec2 place);
/// A row of explosions along a ship's hull.
void playHullBlasts(const EnemyNode& enemy, BoomKind kind);
/// Shows every turret destroyed under an explosion; with `silence` it stops firing too.
void wreckTurrets(const EnemyNode& enemy, BoomKind kind, bool silence);
/// The blast of a large aircraft that breaks.
void playBreak(const EnemyNode& enemy);
/// The explosion that suits the enemy's size class.
void playDeath(const EnemyNode& enemy, engine::Vec2 position);
/// A falling aircraft hits the ground.
void playCrash(engine::Vec2 position);
/// The burning turrets, and the craters or the splash, of a wreck in that scene.
void playWreckLanding(const EnemyNode& enemy, engine::Vec2 position, int sceneId);
/// The crater of a ground unit, in the scenes that have craters.
void DropHole(const EnemyNode& enemy, engine::Vec2 position, int sceneId);
/// A ring of `count` enemy bullets, one in each equal sector.
void PlayNpcDieBarrage(int count, engine::Vec2 position);
/// Scatters `coins` and the enemy's other pickups.
void dropLoot(const EnemyNode& enemy, engine::Vec2 position, int coins);

} // namespace EnemyEffects
