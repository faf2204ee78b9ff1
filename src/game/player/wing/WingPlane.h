#pragma once

#include "game/combat/PlaneBase.h"

class EnemyNode;

/// An escort of the player's plane. Most types keep a fixed place beside it; type 8 moves round it on a ring toward
/// the nearest enemy, and type 9 hunts one enemy at a time. Its moves are counted in frames.
class WingPlane : public PlaneBase {
public:
    static constexpr int kNoTarget = -1;

    /// `type` is 6 to 11. Null on failure.
    static WingPlane* createWithType(int type);
    bool initWithType(int type);

    /// Fits the main gun at `grade`, capped. A new gun points straight up and does not fire yet.
    bool setWeapon(int grade);

    /// Tells the plane where the player's plane is now.
    void playerCallBack(float x, float y);
    /// Starts a straight move, in place of one under way.
    void moveTo(float x, float y);
    /// Starts a turn along the ring, to that direction from the player's plane.
    void rotateTo(float angle);

    /// The living enemy nearest to the point, or null.
    static EnemyNode* getNearPlayerEnemy(float x, float y);
    /// The enemy with that id while it lives; otherwise a choice that favours large and near ones, or null.
    static EnemyNode* getTrackEnemy(int id, float x, float y);

    /// The bullet against a circle round the plane.
    bool collisionDetect(BulletBase* bullet, engine::Vec2& out) override;
    void update(float dt) override;

    bool getFollowFlag() const { return m_follows; }
    void setFollowFlag(bool follows) { m_follows = follows; }
    void setActionRaduis(float radius) { m_actionRadius = radius; }
    /// The plane's place relative to the player's. Its sign also says which side the plane takes.
    void setOffset(float x, float y) { m_offset = {x, y}; }
    /// Above 0.
    void setMoveSpeed(float speed) { m_moveSpeed = speed; }
    float getMoveSpeed() const { return m_moveSpeed; }
    int getTargetId() const { return m_targetId; }

private:
    static constexpr float kDefaultRadius = 150;

    /// Where the plane is on its ring, and the turn under way.
    struct Ring {
        float radius = kDefaultRadius;
        float radiusStep = 0;
        float angle = 0;
        float angleStep = 0;
        int steps = 0;
    };

    bool isLeft() const;
    engine::Vec2 homePosition() const { return m_anchor + m_offset; }
    void moveTo(engine::Vec2 point) { moveTo(point.x, point.y); }
    void updateAction();

    // WingPlaneRing.cpp
    void updateRing();
    void stepRing();
    void chooseRingTarget();
    void leadEnemy(const EnemyNode& enemy);

    // WingPlaneHunt.cpp
    void chooseQuarry();
    void trackTarget(int id);
    engine::Vec2 aimPointBelow(const EnemyNode& enemy) const;
    /// Vanishes, to reappear below the target or at home.
    void appearAtPosition();
    void appearCallFunc();

    bool m_follows = true;
    int m_targetId = kNoTarget;
    float m_actionRadius = kDefaultRadius;
    engine::Vec2 m_anchor; ///< The player's plane, for types 8 and 9.
    engine::Vec2 m_offset;
    int m_moveSteps = 0; ///< Frames left of the straight move, each by `m_velocity`.
    Ring m_ring;
};
