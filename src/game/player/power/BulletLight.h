#pragma once

#include "game/player/FieldBullet.h"

#include <vector>

struct ConfigPowerLight;

/// A band of light that destroys the enemy bullets it touches, and sends a share of them back in the next frame.
/// It is not persistent: once its centre leaves the window it is gone for the rest of the shot.
class BulletLight : public FieldBullet {
public:
    /// Null when one of its pictures is missing.
    static BulletLight* create(const ConfigPowerLight& config);
    bool init(const ConfigPowerLight& config);

    BulletBase* copy(BulletBase* into) override;
    void update(float dt) override;

private:
    void reflect(BulletBase& bullet) const;
    void catchBullets();

    int m_grade = 0;
    int m_bounce = 0;     ///< The highest of the draws 0 to 99 that reflects.
    engine::Vec2 m_reach; ///< From the centre to the upper right corner.
    std::vector<engine::RefPtr<BulletBase>> m_caught;
};
