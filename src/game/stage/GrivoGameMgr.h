#pragma once

#include "engine/scene/Node.h"
#include "game/data/save/ValueGuard.h"
#include "game/enemy/NpcEventHandler.h"
#include "game/player/PlayerEventHandler.h"
#include "game/player/skill/BigSkillCallback.h"
#include "game/stage/GameCommand.h"

#include <array>
#include <string>
#include <vector>

class BKGameGuildLayer;
class ItemNode;
class KestrixScene;
class MoveCloud;
class StatusBar;

namespace engine {
struct Touch;
}

/// The hub of a stage: builds and unloads it, drives it frame by frame, turns the reports of enemies, the plane,
/// pickups and bosses into play, and hands the finished stage over. Its timers run only while it is in the running
/// scene. Each concern has a source file of its own, `GrivoGameMgr<Concern>.cpp`.
class GrivoGameMgr : public engine::Node {
public:
    /// The singleton, created on first use and alive until `destroyInstance`.
    static GrivoGameMgr* shareGrivoGameMgr();
    /// The teardown at exit: saves what was loaded, and destroys every service of the game and the manager, if there
    /// is one. It makes none.
    static void destroyInstance();

    GrivoGameMgr();
    ~GrivoGameMgr() override;

    /// Prepares for a new stage. `update` then rests until that stage is loaded.
    void Init();
    /// Neither is kept alive: the layer calls `releaseSceneHandle` when it goes.
    void SetSceneHandle(KestrixScene* stageLayer, engine::Node* sceneParent);
    /// Forgets both handles, unless they name the next stage already.
    void releaseSceneHandle(const KestrixScene* stageLayer);
    KestrixScene* getStageLayer() const { return m_stageLayer; }
    static int GetSceneMapID(int row);

    /// Carries out every `GameCommand` set in `flags`. A scene id outside 0 to 36 is logged and builds nothing.
    void SendCommand(int flags, int arg = 0);
    void update(float dt) override;

    void AddGuildLayer(BKGameGuildLayer* layer);
    void setStatusBar(StatusBar* bar);
    /// Null outside a stage.
    StatusBar* getStatusBar() const { return m_statusBar; }

    /// The plane in slot 0 (the local player) or 1; null when there is none.
    PlayerBase* GetPlayerHandle(int slot) const;
    void GetPlayers(PlayerBase** first, PlayerBase** second) const;
    /// The `PlaneType` of the local plane.
    int getLocalPlaneType() const { return m_run.players[0].type; }
    void PlayerBBFire();
    void PlayerShieldFire();
    void PlayerStartPowerGun(int grade);

    int GetCurrentScene() const { return m_run.sceneId; }
    float getGamingTime() const { return m_gamingTime; }
    virtual int getPlaneLifeCount() const { return m_lives; }
    void setPlaneLifeCount(int lives);
    int GetSceneMedals() const { return m_run.medals.get(); }
    void SetSceneMedals(int medals) { m_run.medals.set(medals); }
    int GetPlayerCoin() const { return m_run.coins.get(); }
    void SetPlayerCoin(int coins) { m_run.coins.set(coins); }
    int GetPlayerBb() const { return m_run.bombs.get(); }
    void SetPlayerBb(int bombs) { m_run.bombs.set(bombs); }
    int GetPlayerShield() const { return m_run.shields.get(); }
    void SetPlayerShield(int shields) { m_run.shields.set(shields); }
    int GetPlayerMainGun() const { return m_run.mainGunPickups.get(); }
    void SetPlayerMainGun(int pickups) { m_run.mainGunPickups.set(pickups); }
    int GetEenemyHited() const { return m_run.enemyHits; }
    void SetEenemyHited(int hits) { m_run.enemyHits = hits; }
    int GetEnemyDestroyed() const { return m_run.enemiesDestroyed; }
    /// The sum of the score values of the enemies destroyed.
    int getKillScore() const { return m_run.killScore; }
    int getBossesKilled() const { return m_run.bossesKilled; }
    int GetLifeUsed() const { return m_run.livesUsed; }
    bool IsBigBangKilled() const;
    bool IsNoDamagePassed() const;

    /// The settlement's three stars.
    const std::array<bool, 3>& getStarFlags() const { return m_starFlags; }
    void setStarFlags(const std::array<bool, 3>& flags) { m_starFlags = flags; }
    /// Whether the intro has ended.
    bool isPlaying() const { return m_run.playing; }
    bool isStageOver() const { return m_run.over; }
    /// Whether the ending story has begun.
    bool isEnding() const { return m_ending; }
    /// The continue dialog while it is shown, else null.
    engine::Node* getLostDialog() const { return m_run.lostDialog; }
    /// The settlement cloud's state, or that of a fresh loading cloud when there is none.
    void getSettlementCloudPos(float* x, float* y, int* opacity, float* speed) const;

    /// Adds one to the hit count and shows it.
    void countEnemyHit();
    /// The halo of a player bullet that is spent on an enemy or a boss, by the bullet's kind and the local plane.
    void playHitHalo(int bulletKind, engine::Vec2 position) const;

    struct Zoom {
        float zoomTime = 0;
        float holdTime = 0;
        float returnTime = 0;
        float scale = 1;
    };

    /// Ignored while a shake runs.
    void ShakeScene(int radius);
    /// Zooms to `scale` about `focus`, holds and returns. Does nothing without a stage layer.
    void CameraScaleTo(engine::Vec2 focus, float zoomTime, float holdTime, float returnTime, float scale);
    void StopCamera(float returnTime);

    /// The handlers of the enemies' events, outside and inside the endless mode.
    void NpcCallback(int owner, NpcEvent code, EnemyNode* enemy, engine::Vec2 position, BulletBase* bullet);
    void ChallengeNpcCallback(int owner, NpcEvent code, EnemyNode* enemy, engine::Vec2 position, BulletBase* bullet);
    static void BossBornCallback();
    static void BossDieCallback();
    /// Scatters the reward of a boss-mode gate around the screen's centre, whatever point is given.
    /// A player who is dead by then gets none.
    void BossModeDropItems(float x, float y);

    /// The continue dialog's two outcomes.
    static void GameContinueCallbackRebornCard();
    static void GameLostCallback();

private:
    /// How a boss-mode fight ended. The first outcome stands.
    enum class Outcome { Open, Won, Lost };

    struct PlayerSlot {
        int type = -1;
        engine::RefPtr<PlayerBase> plane;
    };

    /// What ends with the stage.
    struct Run {
        int sceneId = 0;
        float time = 0;
        bool loaded = false;
        bool entered = false;
        bool playing = false;
        bool over = false;
        bool resultShown = false;
        Outcome outcome = Outcome::Open;
        bool cloudStarted = false;
        bool cloudEnding = false;
        int shakeRadius = 0;
        int shakeSteps = 0;

        std::array<PlayerSlot, 2> players;
        engine::RefPtr<engine::Node> redLayer;
        engine::RefPtr<engine::Node> lostDialog;
        engine::RefPtr<BKGameGuildLayer> guide;
        engine::RefPtr<MoveCloud> introCloud;

        int bossesKilled = 0;
        int enemiesDestroyed = 0;
        int enemyHits = 0;
        int killScore = 0;
        int livesUsed = 0;
        GuardedInt medals;
        GuardedInt coins;
        GuardedInt bombs;
        GuardedInt shields;
        GuardedInt mainGunPickups;
    };

    struct Camera {
        float startScale = 1;
        engine::Vec2 pivot; ///< The point that the view at the zoom's start leaves in place.
        engine::Vec2 focus;
        Zoom zoom;
        float elapsed = 0;
    };

    /// The heights between which a line of the ending fades in and out, and how fast it rises.
    struct Crawl {
        float fadeInFrom;
        float fadeInTo;
        float fadeOutFrom;
        float fadeOutTo;
        float speed;
    };

    PlayerBase* localPlayer() const { return m_run.players[0].plane; }

    // Load
    bool SetSceneId(int sceneId);
    void generateMapBySceneId(int sceneId);
    void LoadSceneModeData(int sceneId);
    void addPlayLayers();
    /// Decodes and uploads now what the fight would otherwise load at its first use: the explosions, the boss
    /// warning and the bomb's planes and effect. Nothing is shown, played or drawn at random.
    void prepareFirstUses() const;
    void addStatusBar();
    void loadEnemies();
    void loadBoss();
    void UnloadSceneModeData(int sceneId);

    // Player
    void CreatePlayer();
    void fitPowerGun(PlayerBase& plane);
    /// The configuration grade that the plane in use has been upgraded to, for a `GradeKey`.
    static int upgradeGrade(const char* key);
    void SetPlayerHandle(int type, int slot, PlayerBase* plane);
    void FreezePlayer();
    void UnfreezePlayer();
    void MovePlayer();

    // Frame
    void CollisionDetection();
    void shootEnemies();
    void advanceScenery(float dt);
    void advanceEndlessRun(float dt);
    void runCloudScript();

    // Enemies
    void watchTurningPoints(const EnemyNode& enemy);
    void bossBornCallFunc();
    void onEnemyHit(const EnemyNode& enemy, engine::Vec2 position, const BulletBase* bullet);
    void onEnemyBroken(EnemyNode& enemy);
    void onEnemyKilled(const EnemyNode& enemy, engine::Vec2 position);
    void creditKill(int owner, const EnemyNode& enemy);

    // Pickups
    void ItemCallBack(ItemNode* item);
    void grant(const ItemNode& item, PlayerBase& plane);
    void dropItems(engine::Vec2 position);

    // PlayerEvents
    void PlayerCallBack(PlayerEvent code, PlayerBase* plane, const PlayerEventData& data);
    void ChallengePlayerCallBack(PlayerEvent code, PlayerBase* plane, const PlayerEventData& data);
    void onPlayerShot(PlayerBase& plane, const BulletBase& bullet);
    void PlayerDieCallback();
    void onPlayerCrashed(const PlayerBase& plane);
    void BornPlayer();

    // Continue
    void showGameOver();
    bool closeLostDialog();

    // EndlessEnd
    void endEndlessRun();

    // HandOff
    bool settleOutcome(Outcome outcome);
    void SwitchGateNext();
    void SwitchGateNextDelay();
    void cancelGameOver();
    void on_UiAchieve_closed();
    void ShowLoadingPage();
    void show_boss_ranking();
    void SwitchHome();
    void switchHomeNextFrame();
    void onChallengeDialogBtnAgain();
    void onChallengeDialogBtnClose();

    // Camera
    void ShakeSceneUpdate();
    void displaceScenery(engine::Vec2 offset);
    void zoomOn(engine::Vec2 focus, const Zoom& zoom);
    void cameraMoveToUpdate(float dt);
    void cameraFollowToUpdate(float dt);
    void cancelCameraPhases();

    // Intro
    void playEnterAnimation();
    void startTitles();
    void showGateTitle();
    void show_talk();
    void skipStory(MoveCloud* cloud, const engine::Touch& touch);
    void stopEnterAnimation();
    void palyPlayerEnter();

    // Ending
    void playSettlementAnimation();
    void stopSettlementAnimation();
    void playGameEndAnimation();
    void playEndingStoryCallFunc();
    void playEndingStory(const Crawl& crawl);

    // Effects
    void bigSkillCallFuncND(BigSkill* skill, BigSkillSignal signal);
    void bigSkillLineEffect();
    void bigSkillEffectEndC();
    /// Adds the frames of a bomb's streaks, and returns the pictures of its effect.
    static std::vector<std::string> loadBigSkillEffect();
    void playBackgroundMusicUpdate();
    void playSystemVoiceUpdate();

    static GrivoGameMgr* m_GrivoGameMgr;

    Run m_run;
    Camera m_camera;
    KestrixScene* m_stageLayer = nullptr;
    engine::Node* m_sceneParent = nullptr;
    engine::RefPtr<StatusBar> m_statusBar;
    engine::RefPtr<MoveCloud> m_cloudCurtain;
    engine::RefPtr<MoveCloud> m_settlementCloud;
    engine::RefPtr<engine::Node> m_bigSkillEffect;
    engine::RefPtr<engine::Node> m_bigSkillLines;

    float m_gamingTime = 0;
    std::array<bool, 3> m_starFlags{};
    int m_lives = 0;
    int m_bestScore = 0;
    int m_startCoins = 0;
    bool m_ending = false;
};
