#pragma once

#include "engine/scene/Node.h"
#include "game/stage/GameCommand.h"

#include <array>

class BulletBase;
class EnemyNode;
class ItemNode;
class KestrixScene;
class MoveCloud;
class PlayerBase;
class StatusBar;

namespace engine {
class Touch;
}

/// The hub of a stage: builds and unloads it, drives it frame by frame, turns the reports of enemies, the plane,
/// pickups and bosses into play, and hands the finished stage over. Its timers run only while it is in the running
/// scene. Each concern has a source file of its own, `GrivoGameMgr<Concern>.cpp`.
class GrivoGameMgr : public engine::Node {
public:
    /// The singleton, created on first use and alive until `destroyInstance`.
    static GrivoGameMgr* shareGrivoGameMgr();
    /// The teardown at exit: saves, and destroys the manager and every service of the game.
    static void destroyInstance();

    GrivoGameMgr();
    ~GrivoGameMgr() override;

    /// Prepares for a new stage. `update` then rests until that stage is loaded.
    void Init();
    /// Neither is kept alive; both are forgotten when that stage is unloaded.
    void SetSceneHandle(KestrixScene* stageLayer, engine::Node* sceneParent);
    KestrixScene* getStageLayer() const { return m_stageLayer; }
    static int GetSceneMapID(int row);

    /// Carries out every `GameCommand` set in `flags`.
    void SendCommand(int flags, int arg = 0);
    void update(float dt) override;

    void AddGuildLayer(engine::Node* layer);
    void setStatusBar(StatusBar* bar) { m_statusBar = bar; }
    /// Null outside a stage.
    StatusBar* getStatusBar() const { return m_statusBar; }

    /// The plane in slot 0 (the local player) or 1; null when there is none.
    PlayerBase* GetPlayerHandle(int slot) const;
    void GetPlayers(PlayerBase** first, PlayerBase** second) const;
    /// The player type of the local plane.
    int getLocalPlaneType() const;
    void PlayerBBFire();
    void PlayerShieldFire();
    void PlayerStartPowerGun(int grade);

    int GetCurrentScene() const;
    float getGamingTime() const;
    virtual int getPlaneLifeCount() const;
    void setPlaneLifeCount(int lives);
    int GetSceneMedals() const;
    void SetSceneMedals(int medals);
    int GetPlayerCoin() const;
    void SetPlayerCoin(int coins);
    int GetPlayerBb() const;
    void SetPlayerBb(int bombs);
    int GetPlayerShield() const;
    void SetPlayerShield(int shields);
    int GetPlayerMainGun() const;
    void SetPlayerMainGun(int pickups);
    int GetEenemyHited() const;
    void SetEenemyHited(int hits);
    int GetEnemyDestroyed() const;
    /// The sum of the score values of the enemies destroyed.
    int getKillScore() const;
    int GetLifeUsed() const;
    bool IsBigBangKilled() const;
    bool IsNoDamagePassed() const;

    /// The settlement's three stars.
    const std::array<bool, 3>& getStarFlags() const;
    void setStarFlags(const std::array<bool, 3>& flags);
    bool isPlaying() const;
    bool isStageOver() const;
    /// Whether the ending story has begun.
    bool isEnding() const;
    /// The continue dialog while it is shown, else null.
    engine::Node* getLostDialog() const;

    /// Adds one to the hit count and shows it.
    void countEnemyHit();
    /// The halo of a player bullet that is spent on an enemy or a boss, by the bullet's kind and the local plane.
    void playHitHalo(int bulletKind, engine::Vec2 position) const;

    /// Ignored while a shake runs.
    void ShakeScene(int radius);
    /// Zooms to `scale` about `focus`, holds and returns. Does nothing without a stage layer.
    void CameraScaleTo(engine::Vec2 focus, float zoomTime, float holdTime, float returnTime, float scale);
    void StopCamera(float returnTime);

    static void BossBornCallback();
    static void BossDieCallback();
    /// Scatters the reward of a boss-mode gate around the screen's centre, whatever point is given.
    void BossModeDropItems(float x, float y);

    static void GameContinueCallbackRebornCard();
    static void GameLostCallback();

private:
    KestrixScene* m_stageLayer = nullptr;
    StatusBar* m_statusBar = nullptr;
};
