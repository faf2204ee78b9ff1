#pragma once

#include "engine/scene/Sprite.h"

class BulletBase;

/// The bubble around the player's plane. While open it absorbs enemy bullets and may strike back with lightning.
class ShieldItem : public engine::Sprite {
public:
    /// The shield starts open. `type` is not read. Null when a picture is missing.
    static ShieldItem* create(int type);

    ShieldItem();
    ~ShieldItem() override;
    bool initWithType(int type);

    void setShieldRadius(float radius) { m_absorbRadius = radius; }
    void setShielWave(float radius, float time);

    /// Opens the shield and sends out a wave that turns enemy bullets into coins, the first `realCoins` of them real.
    void startShield(float duration, int realCoins);
    /// A wave already sent keeps running.
    void stopShield();
    bool IsVaild() const { return m_open; }
    /// Whether the closing blink has begun.
    bool isWarning() const { return m_warning; }

    /// True when the bullet is absorbed; the caller spends it.
    bool detectAttack(BulletBase* bullet);

    void update(float dt) override;

private:
    float m_absorbRadius = 80;
    bool m_open = false;
    bool m_warning = false;
};
