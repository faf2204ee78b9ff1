#pragma once

#include "game/boss/BossForm.h"
#include "game/util/Singleton.h"

#include <array>
#include <functional>

struct BossStage;

/// The states of the boss scripts.
enum class BossState {
    Waiting = -1, ///< For a time to pass, or for the end of a move.
    NotEntered = 0,
    Entering = 1, ///< The hawk climbs to its starting point.
    OpeningFire = 3,
    Fighting = 4,
    Pausing = 5,   ///< The crab stands; the hawk changes its place.
    Walking = 6,   ///< The crab.
    Surfacing = 8, ///< The U-boat, after a dive.
    Dying = 9,
    Exploding = 10,
    Gone = 12,
    Descending = 13, ///< A U-boat that cannot dive moves down instead.
};

/// The boss of one stage: builds its one or two forms, keeps it hidden until it may enter, tests the player's bullets
/// against it, runs the script of its kind and ends the gate. It has no clock: its owner calls `update`.
class BossMgr : public engine::Node {
public:
    using Callback = void (*)();

    static BossMgr* shareBossMgr();
    /// Detaches and drops the instance, if any, with its forms and call-backs; the next use makes a new one.
    static void destroyInstance();

    BossMgr();
    ~BossMgr() override;

    void SetScene(int scene) { m_scene = scene; }
    /// Both build nothing for a scene without a boss. A form whose rules are faulty is logged and left out.
    BossMgr* LoadBoss(int scene);
    BossMgr* LoadBossBossMode(int scene);
    /// Called once for each form, as it enters and as it dies.
    void SetBornCallback(Callback callback) { m_bornCallback = callback; }
    void SetDieCallback(Callback callback) { m_dieCallback = callback; }
    /// Lets the boss enter at the next update.
    void EnableBossBorn() { m_bornEnabled = true; }

    void update(float dt) override;
    void Skipupdate() { m_skip = true; }
    bool IsSkipupdate() const { return m_skip; }
    /// Cancels the end of the gate that follows the battle.
    void stopSwitchNextGate();

    /// The current form once it has entered, dead or alive; null before that and without a boss.
    BossBase* GetCurrentBossHandle() const;
    /// The current form in any state; null without a boss.
    BossBase* GetCurrentBossHandleEx() const;
    /// The form must be of the scene's kind.
    void SetCurrentBossHandle(BossForm* boss);

    BossState getState() const { return m_state; }
    /// 0, or 1 once the second form has taken over.
    int getFormIndex() const { return m_formIndex; }
    BossForm* getCurrentForm() const { return m_current.get(); }
    bool isBattleFinished() const { return m_finished; }

    /// The scene's reward, scattered around (x, y).
    void DropItems(float x, float y);

private:
    /// What a form reports when a move that a script gave it has ended.
    enum class Move { Entry = 1, Wander = 4, Reposition = 5, Dive = 7, Surface = 8, Descent = 13 };
    using Reaction = void (BossMgr::*)(Move);

    // BossMgr.cpp
    void load(int scene, bool bossMode);
    void releaseForms();
    void advanceClocks(float dt);
    void shootBoss();
    void BossDeadCallback();
    void BattleFinish();
    void SwitchGateNextUpdate();

    // BossMgrScript.cpp: the steps that the three scripts share
    void runScript();
    /// The timed wait and the death sequence.
    void runSharedState();
    void enterState(BossState state);
    void setWait(float seconds, BossState next);
    bool letBossEnter();
    void openFire();
    bool isDying() const;
    std::function<void()> whenMoveEnds(Reaction reaction, Move move);
    static engine::Vec2 randomTarget(int lowest, int heights);
    void startExploding();
    void explode();
    void finishExploding();
    void winBattle();
    void handOver();

    // BossMgrCrab.cpp
    void UpdateCrab();
    void UpdateCrabMovingOverLand();
    void enterCrab();
    void standCrab();
    void walkCrab();
    float landSpeed() const;

    // BossMgrUboat.cpp
    void UpdateUboat();
    void surfaceUboat(Reaction reaction);
    void fightUboat();
    void descendUboat();
    void UboatActionCallback(Move move);
    void ActionCallback(Move move) { UboatActionCallback(move); }

    // BossMgrHawk.cpp
    void UpdateHawk();
    void enterHawk();
    void fightHawk();
    void wanderHawk(Move move);
    void HawkActionCallback(Move move);

    /// Both forms are of the stage's kind, which the running script knows.
    template <typename Kind>
    Kind& current() const
    {
        return static_cast<Kind&>(*m_current);
    }

    static Singleton<BossMgr> m_boss_mgr;

    int m_scene = 0;
    const BossStage* m_stage = nullptr; ///< Null without a boss.
    Callback m_bornCallback = nullptr;
    Callback m_dieCallback = nullptr;
    bool m_bornEnabled = false;
    bool m_finished = false;
    bool m_skip = false;

    std::array<engine::RefPtr<BossForm>, 2> m_forms;
    engine::RefPtr<BossForm> m_current;
    int m_formIndex = 0;

    BossState m_state = BossState::NotEntered;
    BossState m_nextState = BossState::NotEntered;
    float m_waitTime = 0; ///< 0 waits for a call-back.
    float m_waitTimer = 0;
    float m_phaseTimer = 0;
    int m_explosions = 0;

    bool m_clockStarted = false;
    float m_clock = 0;
    float m_previousClock = 0;
    float m_frameDelta = 0;
    int m_frames = 0;
};
