#pragma once

#include "engine/scene/Node.h"
#include "game/player/skill/BigSkillCallback.h"

#include <vector>

class BulletBase;
class CallPlane;

/// What a bomb does: a squadron that flies in and fights, or a sweep that blasts the screen and hurts the boss.
/// It hangs under a parent only while it runs, and its planes stop enemy bullets meanwhile.
class BigSkill : public engine::Node {
public:
    enum Kind { Call1, Call2, Call3, Clean1, Clean2, Clean3 };

    /// Null for an unknown kind, or when a sweep's plane cannot be made.
    static BigSkill* createWithType(int kind);

    ~BigSkill() override;
    bool initWithType(int kind);

    int getType() const { return m_kind; }
    bool isSweep() const { return m_kind >= Clean1; }

    /// Starts from the beginning, also while running. `parent` is only observed; `callback` may be empty.
    void startBigSkill(engine::Node* parent, int z, BigSkillCallback callback, bool notifyStart);
    /// Ends this skill and every one chained after it.
    void stopBigSkill();
    void resetBigSkill();
    /// Whether this skill and every one chained after it are at rest.
    bool isBigSkillFinish() const;
    bool getVaild() const { return m_valid; }
    /// `next` starts under the same parent when this skill is over.
    void setNextBigSkill(BigSkill* next);

    void setOwnerId(int id);
    bool collisionDetect(BulletBase* bullet, engine::Vec2& out);
    void addShadowTo(engine::Node* parent, int z);
    void setShadowVisible(bool visible);
    const std::vector<engine::RefPtr<CallPlane>>& getPlanes() const { return m_planes; }

    void update(float dt) override;

private:
    bool addSquadron();
    void cleanScreen();
    /// Takes away the planes that have flown their tracks, and tells whether any is left.
    bool retirePlanes();
    void finish();

    int m_kind = Call1;
    int m_ownerId = 0;
    bool m_valid = false;
    std::vector<engine::RefPtr<CallPlane>> m_planes;
    float m_cleanClock = 0; ///< Seconds since the start or the last blast.
    BigSkillCallback m_callback;
    engine::RefPtr<BigSkill> m_next;
};
