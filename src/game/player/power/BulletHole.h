#pragma once

#include "game/player/FieldBullet.h"

class EnemyNode;
struct ConfigPowerBlackHole;

/// A black hole. From twice its radius it pulls in enemy bullets, which it swallows, and small aircraft, which it
/// locks until the power gun stops. Its pulls are steps for each frame.
class BulletHole : public FieldBullet {
public:
    /// A hole whose pictures are missing works unseen.
    static BulletHole* create(const ConfigPowerBlackHole& row);
    bool init(const ConfigPowerBlackHole& row);

    void setAttraction(int bulletPullStep, int captureShake);

    BulletBase* copy(BulletBase* into) override;
    void update(float dt) override;

private:
    enum class Zone { Core, Pull, Outside };

    bool initAnimation(int type);
    Zone zoneOf(engine::Vec2 point) const;
    void attract(BulletBase& bullet);
    void attract(EnemyNode& enemy);
    void playCapture(int shake);

    int m_bulletPull = 8;
    int m_captureShake = 5;
};
