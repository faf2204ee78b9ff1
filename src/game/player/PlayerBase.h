#pragma once

#include "game/combat/PlaneBase.h"
#include "game/player/PlayerEventHandler.h"
#include "game/player/skill/BigSkillCallback.h"

#include <optional>
#include <string>
#include <vector>

class PowerGun;
class ShieldItem;
class WingPlane;
struct ConfigPlayer;

namespace engine {
class SpriteBatch;
}

/// The player's plane, in a stage and in the previews of the front end. It places its children in stage
/// coordinates itself. It never lowers its own blood: its handler does so during a hit event.
class PlayerBase : public PlaneBase {
public:
    /// `type` is 0 to 5, 22 or 23; `preview` gives the home screen's one-picture look. Null on failure.
    static PlayerBase* create(int type, bool preview);

    ~PlayerBase() override;
    bool init(int type, bool preview);

    /// Sets the one receiver of the plane's events. An empty handler is refused.
    void registerEventCallBack(PlayerEventHandler handler);
    /// 0 for the stage's plane; 1 for a preview, which then loses its glass-crack layer.
    void setOwnerId(int id) override;
    void addShadowTo(engine::Node* parent, int z) override;
    void setShadowVisible(bool visible) override;

    // Movement

    using PlaneBase::setPosition;
    /// Also moves the shield and tells the wing planes.
    void setPosition(float x, float y) override;
    /// Flies to a point. The speed stays for later moves. Ignored while frozen.
    void MoveTo(float x, float y, int speed, bool bank);
    /// No input, fire or hits until `unfreeze`; a flight under way goes on.
    void freeze();
    void unfreeze();
    bool isfreezed() const { return m_frozen; }
    /// Frozen for `duration` seconds, the plane swoops from `from` through `via` to its starting place.
    void playEntance(float peakScale, float duration, engine::Vec2 from, engine::Vec2 via);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    // Hits, death and revival

    using PlaneBase::collisionDetect;
    /// True when the enemy bullet is spent: on a called-in plane, the shield or the plane itself.
    bool collisionDetect(BulletBase* bullet);
    /// True when the plane rams the enemy, which must be a small aircraft.
    bool collisionDetectWithEnemy(EnemyNode* enemy);

    /// The maximum blood.
    int getLife() const;
    int getRemainLife() const;
    void reduceBlood(int damage);
    void recoverBlood();
    bool isBroken() const;

    /// Opens the shield too. 0 seconds lasts until `clearInvincibleStatus`.
    void setInvincibleStatus(float seconds);
    void clearInvincibleStatus(float = 0);
    bool isInvincible() const;

    void killPlayer();
    /// The death sequence; `PLAYER_EVENT_DIE_OVER` follows after `seconds`.
    void playDieAction(float seconds);
    void reviveLife();
    bool isDead() const { return m_dead; }
    virtual bool getDead() const { return m_dead; }
    virtual void setDead(bool dead) { m_dead = dead; }

    /// Puts glass crack 0 to 3 on the screen, where it fades away.
    void addBrokenEffect(int crack);
    /// Null on a plane of owner 1.
    engine::SpriteBatch* getGlassLayer() const { return m_glassLayer; }

    // Main gun

    /// Rebuilds the main gun at the grade, capped by the configuration, and starts firing.
    void setMgGrade(int grade);
    int getMgGrade() const { return m_mgGrade; }
    /// The power-up pickup: rings of bullets and, with `raise`, one more grade.
    void powerUpMg(bool raise);
    using PlaneBase::startFire;
    using PlaneBase::stopFire;
    /// The main gun and the wing planes' guns. Nothing starts while dead or frozen.
    void startFire();
    void stopFire();

    // Power gun

    /// With `remember`, this is the grade that the gun returns to after a shot at another one.
    void setPowerGun(int grade, bool remember);
    /// The remembered grade, or -1 without a power gun.
    int getPowerGunGrade() const;
    /// Whether a power gun is fitted and may fire.
    bool isPowerFinish() const;
    void startPower();
    void startPowerByGrade(int grade);
    void stopPower();

    // Big skill

    /// Drops the bomb: its planes fly under `parent`, or under this plane when that is null. What `callback`
    /// refers to must outlive the plane.
    void startBigSkill(engine::Node* parent = nullptr, int z = 0, BigSkillCallback callback = {});
    /// The pictures of the planes that its bomb calls in, which the bomb itself makes only at its first use.
    std::vector<std::string> loadBigSkillPictures() const;
    void stopBigSkill();
    /// False while dead or frozen.
    bool isBigSkillFinish() const;
    /// Null until the first bomb.
    BigSkill* getBigSkill() const { return m_bigSkill; }

    // Wing planes

    /// Replaces the wing planes by the formation of type 6 to 11. They fire from the next `startFire` on.
    void addWingPlane(int type);
    void setWingPlaneGrade(int grade);
    void deleteWingPlane();
    const std::vector<engine::RefPtr<WingPlane>>& getWingPlanes() const { return m_wingPlanes; }

    // Shield

    /// Takes the shield as a child, closed, in place of an earlier one.
    void addShield(ShieldItem* shield);
    /// The opening wave turns enemy bullets into coins, of which the first `maxItems` are worth something.
    void openShield(float seconds, int maxItems);
    void deleteShield();
    ShieldItem* getShield() const { return m_shield; }

protected:
    using PlaneBase::initAnimation;
    virtual bool initAnimation(int preview);

private:
    static constexpr int kNoGrade = -1;

    // PlayerBase.cpp
    bool initBlood(const ConfigPlayer& config);
    bool initPreviewLook();
    bool addOrnaments();
    void initCollisionArea(const ConfigPlayer& config);
    void initGlassLayer();
    void sendEvent(PlayerEvent event, const PlayerEventData& data = {});

    // PlayerBaseFlight.cpp
    void fly(float dt);
    /// Heads for the touch point plus the touch offset, and gives that destination.
    engine::Vec2 steerTo(engine::Vec2 point);
    void caculateSpeed(engine::Vec2 destination);
    /// The look for a drag to `point`, and for a flight to it.
    int caculateDirection(engine::Vec2 point) const;
    int caculateDirectionNet(engine::Vec2 point) const;
    int bankFor(float drift, float threshold) const;
    void showUnlessBroken(int look);
    void endEntrance();

    // PlayerBaseLife.cpp
    bool isOutOfPlay() const { return m_dead || m_frozen; }
    bool isScreenedFrom(BulletBase* bullet);
    void takeHit(PlayerEvent event, const PlayerEventData& data);
    void endHitFlash();
    void playSmallBlast();
    void crash();
    void clearGlass();

    // PlayerBaseArsenal.cpp
    void stopWeapons();
    void setMainGun(int grade);
    void startUpgradeRings();
    void playUpgradeEffect();
    PowerGun* leadPowerGun() const;
    void powerFinishCallFunc();
    void initBigSkill();

    // PlayerBaseEscort.cpp
    void setWingPlanesActive(bool active);
    void setWingPlanesVisible(bool visible);
    void sparkWingPlanes();

    PlayerEventHandler m_handler;
    std::string m_name;
    bool m_frozen = false;
    bool m_dead = false;

    std::optional<int> m_touchId; ///< The one touch that steers.
    engine::Vec2 m_touchOffset;   ///< From the finger to the plane.
    engine::Vec2 m_moveTarget;    ///< The last touch point, or the point given to `MoveTo`.
    float m_moveTimeLeft = 0;

    int m_mgGrade = 0;
    int m_powerGrade = kNoGrade; ///< The remembered one.
    engine::RefPtr<BigSkill> m_bigSkill;
    std::vector<engine::RefPtr<WingPlane>> m_wingPlanes;
    engine::RefPtr<ShieldItem> m_shield;
    engine::SpriteBatch* m_glassLayer = nullptr;
};
