#pragma once

/// The owner id of enemies and their bullets. The player planes are 0 and 1.
constexpr int kEnemyOwner = -1;

/// The two lists of the bullet registry. A bullet belongs to the one it was registered with, whatever its owner.
enum class BulletGroup { Enemy = 0, Player = 1 };
