#pragma once

#include "game/boss/BossForm.h"

namespace engine {
class SpriteBatch;
}

/// The walking boss. The land carries it down the screen, and it climbs back by a script of body and leg steps.
class CRAB : public BossForm {
public:
    static CRAB* create() { return engine::create<CRAB>(); }

    CRAB();
    bool Init(const RuleBoss& rules) override;

    /// Moves the body and the parts, but neither the guns nor the on-layer position.
    void SetRapidBodyPosition(float x, float y) override;
    /// The centre as the crab keeps it, which its outline follows.
    void SetOnLayerPosition(float x, float y) { m_onLayer = {x, y}; }
    void GetOnLayerPosition(float* x, float* y) const { getPosition(x, y); }
    void takeOverAt(engine::Vec2 place) override;

    void UnshotRapidPart() override;
    /// These two only rewind the body's picture.
    void HideRapidBody() override;
    void UnhideRapidBody() { HideRapidBody(); }
    void HideRapidPart() override { rewindParts(false); }
    void UnhideRapidPart() { rewindParts(true); }
    void UnhideWeapon();

    void StartMotion() override;
    void PauseMotion() override;
    void ResumeMotion() override;
    /// One frame of the walking script, however long the frame took.
    void UpdateMotion();
    void MovingWholeBody(float dy);
    /// Turns the spinning fittings, if it has them, by one frame's angle.
    void TrackPoint();
    /// The speed at which footprints scroll away, in px/s.
    void setMolSpeed(float speed) { m_footprintSpeed = speed; }

    const engine::SpriteBatch* getFootprints() const { return m_footprints; }

private:
    engine::Vec2 centre() const override { return m_onLayer; }
    bool takeBullet(BulletBase& bullet, engine::Vec2& hit) override;

    std::vector<AnimationSprite*> pictures() const;
    void rewindParts(bool visible);
    void runTick();
    void stepBody(std::size_t frame);
    void stepPart(std::size_t index, std::size_t frame);
    void MovingWeapon(float dy);
    void MovingStaticPart(float dy);
    void leaveFootprint(std::size_t part, engine::Vec2 partPosition);

    engine::SpriteBatch* m_footprints = nullptr;
    engine::Vec2 m_onLayer;
    bool m_paused = true;
    float m_tickInterval = 0; ///< Milliseconds, like the next.
    float m_sinceTick = 0;
    std::size_t m_stepCursor = 0;
    float m_footprintSpeed = 0;
};
