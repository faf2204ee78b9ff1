#pragma once

#include "engine/scene/Layer.h"
#include "game/enemy/NpcEventHandler.h"
#include "game/player/PlayerEventHandler.h"

#include <string>

class ItemNode;

/// The sandbox of the upgrade screen, in which the preview plane fights one demonstration enemy. It borrows the
/// stage's bullets, explosions, pickups, enemy list and rules, but only between `onEnter` and `onExit`: the screen
/// is built while a lost boss stage may still be using them.
class UIEmenyLayer : public engine::Layer {
public:
    static UIEmenyLayer* create() { return engine::create<UIEmenyLayer>(); }

    /// Call before the layer enters. Null leaves the enemy alone in the sandbox.
    void setPlayer(PlayerBase* plane);

    /// Replaces the enemy by a fresh one, which fires only where that shows off the `GradeKey`.
    void update_show_enemy(const std::string& gradeKey);
    /// Null when its rule could not be read.
    EnemyNode* getEnemy() const { return m_enemy; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    // UIEmenyLayer.cpp
    void initGameData();
    void LoadingEnemyRes();
    void UnLoadingEnemyRes();
    void updateShowEnemy();
    void removeShowEnemy();
    void collisionDetection();
    int planeType() const;

    // UIEmenyLayerEvents.cpp
    static void NpcCallback(int planeType, NpcEvent event, EnemyNode& enemy, engine::Vec2 position, bool byBullet);
    static void PlayerCallBack(PlayerEvent event, PlayerBase* plane, const PlayerEventData& data);
    void ItemCallBack(ItemNode& item) const;

    engine::RefPtr<PlayerBase> m_plane;
    engine::RefPtr<EnemyNode> m_enemy;
};
