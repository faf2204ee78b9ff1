#pragma once

#include "engine/scene/Sprite.h"
#include "game/enemy/EnemyKind.h"
#include "game/enemy/NpcEventHandler.h"
#include "game/enemy/WeaponNode.h"

#include <deque>
#include <optional>
#include <vector>

class AnimationNode;
class BarrageNpc;
class EnemyAction;
class EnemyPaceHolder;
class LifeBar;
class TrackNode;
struct EnemyResInfo;
struct EnemyRule;

enum class EnemyStatus {
    Normal = 0,
    Broken = 1,
    Leaving = 2,  ///< Fading out, falling, or drifting as a wreck.
    Finished = 3, ///< The manager removes it at its next step.
};

/// The pickups that an enemy leaves besides its coins. A count below 1 means none.
struct EnemyDrops {
    int bombs = -1;
    int shields = -1;
    int heals = -1;
    int powerUps = -1;
};

/// What the timeline says about one enemy, as opposed to its type.
struct EnemyOrders {
    bool gateBoss = false;  ///< Its death or escape ends the stage.
    bool lastGroup = false; ///< Its death or escape lets the boss enter.
    bool hittable = true;
    int linkFlag = -1;
    int deathRing = -1;
    float firstVolleyTime = 0; ///< On the unit's own clock.
    float birthTime = 0;       ///< On the manager's clock.
    EnemyDrops drops;
};

/// One enemy: it flies its queue of segments, restarts its turrets on a cycle and reports to the one
/// `NpcEventHandler`. The node itself never moves, so that it can sit in its sheet's batch: the position is a
/// logical one, which `getPosition` answers, and every visible part is moved to it.
class EnemyNode : public engine::Sprite {
public:
    using WeaponList = std::vector<engine::RefPtr<WeaponNode>>;

    /// Null, with a log line, without a rule or for an enemy id that has no resource row.
    static EnemyNode* create(const EnemyRule* rule);
    /// Replaces the receiver of every enemy's events. An empty handler is logged and stops their delivery.
    static void registerCallBack(NpcEventHandler handler);

    EnemyNode();
    ~EnemyNode() override;
    bool init(const EnemyRule* rule);

    void setOrders(const EnemyOrders& orders);
    void setInstanceId(int id) { m_instanceId = id; }
    void setCoins(int coins) { m_coins = coins; }
    void setSelfKillTime(float milliseconds);
    /// Null is ignored by both.
    void addTrackNode(TrackNode* segment);
    void addAnimationNode(AnimationNode* step);
    /// Mounts a turret. It is placed for a unit that still stands at the origin.
    void addWeaponNode(WeaponNode* weapon, engine::Vec2 offset);
    /// Lengthens the fire cycle, if need be, to let `barrage` finish and rest for `repeatSeconds`.
    void setBarrageCycle(const BarrageNpc* barrage, float repeatSeconds);
    /// Needs the instance id, which the bar carries as its owner.
    void addLifeBar(int style);
    /// Goes to the start of the first segment.
    void initPosition();
    /// The holder is handed back to its manager, for playback, when the unit is destroyed.
    void setPaceHolder(EnemyPaceHolder* holder);
    /// Drops the holder and the enemies parked in it without playback.
    void discardPaceHolder();

    void update(float dt) override;
    void checkFire(float clock);
    void playAnimation(int first, int last, float seconds, bool loop);

    void setPosition(float x, float y) override;
    void setPosition(engine::Vec2 position) override { setPosition(position.x, position.y); }
    void getPosition(float* x, float* y) const override;
    engine::Vec2 getPosition() const override { return m_place; }
    /// Turns the pictures, the turret mounts and the outline.
    void setRotation(float degrees) override;
    /// Shifts the rest of the track by `distance` along (dx, dy).
    void moveOffset(float dx, float dy, float distance);
    /// A locked unit neither flies nor restarts its turrets.
    void enemyLock() { m_locked = true; }
    void enemyUnLock() { m_locked = false; }
    bool isLocked() const { return m_locked; }

    /// Applies what the event does to the unit, and delivers it.
    void executeEvent(int owner, NpcEvent code, engine::Vec2 position, BulletBase* bullet);
    /// `Broken` breaks the unit; `Finished` breaks and then kills it. Nothing happens to one that is no longer alive.
    void setStatus(int owner, EnemyStatus status);
    EnemyStatus getStatus() const { return m_status; }
    /// Normal or broken.
    bool isAlive() const { return m_status == EnemyStatus::Normal || m_status == EnemyStatus::Broken; }

    /// A hit does its damage and is reported. The caller spends the bullet.
    bool collisionDetect(BulletBase* bullet);
    /// Shape tests without damage, against a segment of two points or a circle.
    bool calculateCross(const engine::Vec2* line, engine::Vec2& out);
    bool calculateCrossWithCircle(const engine::Vec2& centre, float radius, engine::Vec2& out);
    /// Where aiming guns aim: the middle of a random segment of the outline.
    void getAttackPoint(float* x, float* y) const;
    /// Multiplies every turret's wait between bursts.
    void changeFireRhythm(float factor);

    int getInstanceId() const { return m_instanceId; }
    int getEnemyId() const { return m_enemyId; }
    int getCategory() const { return m_category; }
    bool isAir() const { return EnemyCategory::isAir(m_category); }
    int getSizeClass() const { return m_sizeClass; }
    /// Such a unit has a life bar and falls when it is killed.
    bool isLargeAircraft() const { return m_sizeClass > 0 && isAir(); }
    bool isGateBoss() const { return m_orders.gateBoss; }
    bool isLastGroup() const { return m_orders.lastGroup; }
    bool isHittable() const { return m_hittable; }
    bool isPaceHolder() const { return m_holdsPace; }
    /// Whether the link flag is 1.
    bool isLinked() const { return m_orders.linkFlag == 1; }
    bool hasDeathRing() const { return m_orders.deathRing >= 0; }
    bool isSelfDestructing() const { return m_selfKillTime.has_value(); }
    int getLife() const { return m_life; }
    /// Sends no event and changes no status.
    void setLife(int life) { m_life = life; }
    int getMaxLife() const { return m_maxLife; }
    int getScore() const { return m_score; }
    int getCoins() const { return m_coins; }
    const EnemyDrops& getDrops() const { return m_orders.drops; }
    float getBirthTime() const { return m_orders.birthTime; }
    float getFireCycle() const { return m_fireCycle; }
    const WeaponList& getWeaponList() const { return m_weapons; }
    /// The outline as it is turned now, relative to the position; points 0-1, 2-3 and so on are its segments.
    const std::vector<engine::Vec2>& getOutline() const { return m_rotatedOutline; }
    engine::Sprite* getBody() const { return m_body.sprite.get(); }
    /// Null for a unit without one. It is not a child: the manager puts it into the shadow layer.
    engine::Sprite* getShadow() const { return m_shadow.sprite.get(); }
    LifeBar* getLifeBar() const { return m_lifeBar.get(); }

private:
    static constexpr float kNever = 1e8f;

    /// A sprite and the actions that play its frames.
    struct Picture {
        engine::RefPtr<engine::Sprite> sprite;
        engine::RefPtr<EnemyAction> frames;
        engine::RefPtr<engine::Action> repeat;

        /// False, with a log line, when a frame is missing. A count of 0 loads nothing.
        bool load(int enemyId, std::string_view series, int count, int startFrame);
        /// False when the range lies outside the frames; the last range is then played again.
        bool play(int first, int last, float seconds, bool loop);
        void stop();
    };

    // EnemyNode.cpp
    /// False when the track has ended.
    bool nextSegment();
    void fly(float dt);
    void applyStep(AnimationNode& step);

    // EnemyNodeLook.cpp
    void initAnimatioin(const EnemyResInfo& resources);
    void initBrokenLook(const EnemyResInfo& resources);
    void spin();
    void showBroken();
    void startBrokenLook();
    void specialBroken();

    // EnemyNodeEvents.cpp
    void deliver(int owner, NpcEvent code, engine::Vec2 position, BulletBase* bullet);
    void fade(engine::Action* fading);
    void escape();
    void actionCallfunc();
    void die(int owner, engine::Vec2 position, BulletBase* bullet);
    void becomeWreck();

    // EnemyNodeCombat.cpp
    bool canBeHit() const { return isAlive() && m_hittable; }
    void takeHit(BulletBase& bullet, engine::Vec2 point);
    void weaponCallback(WeaponEvent code, WeaponBase& turret);
    float lifeFraction() const;
    void placeLifeBar();
    void removeLifeBar();

    // EnemyNodeEffects.cpp
    void startSparks();
    void playBrokenAnimation();
    void startWaves();
    void playWaveAnimation();
    void playCrashAnimation(float seconds, float scale);
    void crashCallback();
    void startTurretLoss();
    void destroyWeaponDelay();
    void destroyWeaponDelayEx();

    static NpcEventHandler m_callback;

    EnemyStatus m_status = EnemyStatus::Normal;
    int m_instanceId = -1;
    int m_category = -1;
    int m_enemyId = -1;
    int m_sizeClass = 0;
    int m_maxLife = -1;
    int m_life = -1;
    int m_coins = -1;
    int m_score = 0;
    bool m_holdsPace = false;
    EnemyOrders m_orders;
    bool m_hittable = true;
    bool m_locked = false;
    bool m_crashing = false;

    float m_clock = 0; ///< Seconds of flight.
    float m_nextVolleyTime = 0;
    float m_fireCycle = kNever;
    std::optional<float> m_selfKillTime;
    engine::RefPtr<EnemyPaceHolder> m_paceHolder;

    engine::Vec2 m_place;
    std::deque<engine::RefPtr<TrackNode>> m_segments;
    std::deque<engine::RefPtr<AnimationNode>> m_steps;
    std::vector<engine::Vec2> m_outline;
    std::vector<engine::Vec2> m_rotatedOutline;
    WeaponList m_weapons;
    std::vector<engine::Vec2> m_mountOffsets;

    Picture m_body;
    Picture m_shadow;
    engine::RefPtr<engine::Action> m_brokenAction;
    engine::RefPtr<LifeBar> m_lifeBar;
    float m_lifeBarLift = 0;
    int m_sparkTicks = 0;
    std::size_t m_turretsLost = 0;
};
