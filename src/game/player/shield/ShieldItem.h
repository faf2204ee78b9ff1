#pragma once

#include "engine/scene/Sprite.h"

class BulletBase;

/// The bubble around the player's plane. While open it absorbs enemy bullets and may strike back with lightning.
class ShieldItem : public engine::Sprite {
public:
    /// The shield starts open. `type` is not read. Null when a picture is missing.
    static ShieldItem* create(int type);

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
    bool initActions();
    void sendWave(int realCoins);
    void strikeBack();
    /// Starts the closing blink.
    void stopWarmTips();
    void shieldHildCallFunc() { setVisible(false); }
    void shieldShowCallFunc() { setVisible(true); }
    void runShieldCallFunc();

    float m_absorbRadius = 80;
    float m_waveRadius = 960;
    float m_waveTime = 1;
    float m_duration = 5;
    float m_elapsed = 0;
    bool m_open = true;
    bool m_warning = false;
    engine::RefPtr<engine::Action> m_idleAction;
    engine::RefPtr<engine::Action> m_hitAction;
    engine::RefPtr<engine::SpriteFrame> m_warningFrame;
};
