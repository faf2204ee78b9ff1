#pragma once

#include "engine/scene/Sprite.h"
#include "game/combat/ItemKind.h"
#include "game/combat/SlowingPhase.h"
#include "game/util/ObjectPool.h"

/// One pickup. It bursts out or stands still, turns back at the screen's edge while it roams, and then flies off.
class ItemNode final : public engine::Sprite {
public:
    /// A prototype; null, with a log line, when the kind or one of its frames does not exist.
    static ItemNode* create(ItemKind kind);

    bool init(ItemKind kind);

    /// Fills `into`, or a new autoreleased pickup when it is null, starts its animation and returns it.
    ItemNode* copy(ItemNode* into = nullptr) const;

    void moveTo(float x, float y, float speed);
    /// The zero vector points straight down, here and below.
    void setSpeedWithVector(float dx, float dy, float speed);
    void setAccWithVector(float dx, float dy, float magnitude);
    /// The pickup leaves at `startSpeed` and returns to its present speed over `distance`.
    void setReduceEffect(float distance, float startSpeed);

    /// Stands still, then flies off: a coin after 10 s, anything else after 15 s.
    void startMove();
    /// Bursts from (x, y) toward the target and roams for `roamTime` seconds, or for ever if that is not positive.
    void startMoveEx(float x, float y, float targetX, float targetY, float roamTime);
    /// Stands at (x, y) and flies off at `speed` after `roamTime` seconds, or never if that is not positive.
    void startMoveInScreen(float x, float y, float speed, float roamTime);
    void stopMove();

    /// Called by the `ItemSystem`.
    void update(float dt) override;

    /// A pickup cannot be collected while it is still settling.
    void setStayTime(float seconds) { m_stayTime = seconds; }
    bool isStayStatus() const { return m_stayTime >= 0; }
    /// One that is not real grants nothing.
    void setReal(bool real) { m_real = real; }
    bool getReal() const { return m_real; }
    /// Cleared on collection.
    void setVaild(bool valid) { m_valid = valid; }
    bool getVaild() const { return m_valid; }
    void setValue(int value) { m_value = value; }
    int getValue() const { return m_value; }
    ItemKind getKind() const { return m_kind; }
    const engine::Vec2& getVelocity() const { return m_velocity; }

    static void* operator new(std::size_t) { return m_ItemNodePool.allocate(); }
    static void operator delete(void* block) { m_ItemNodePool.deallocate(block); }
    static void clearObjectPool() { m_ItemNodePool.clear(); }

private:
    static constexpr float kSettleTime = 1;
    static constexpr float kRoamSpeed = 100;

    void roamFor(float seconds);
    void flyOut();
    void turnBack();
    void slowDown(float dt);

    static inline ClassPool<ItemNode> m_ItemNodePool{100};

    ItemKind m_kind = ITEM_KIND_COIN;
    int m_value = 1;
    bool m_real = true;
    bool m_valid = true;
    engine::RefPtr<engine::Action> m_animation; ///< Shared with the copies, each of which runs a clone.
    float m_stayTime = 0;
    float m_roamTime = 0;
    float m_speed = kRoamSpeed;
    engine::Vec2 m_velocity;
    float m_accelerationMagnitude = 0;
    engine::Vec2 m_acceleration;
    SlowingPhase m_reduce;
};
