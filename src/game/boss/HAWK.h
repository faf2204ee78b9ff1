#pragma once

#include "game/boss/GlidingBoss.h"

class ZvParticle;

/// The winged boss. One with parts breaks up as it loses life: first its jet, then the whole craft, which kills it.
class HAWK : public GlidingBoss {
public:
    static HAWK* create() { return engine::create<HAWK>(); }

    HAWK();
    bool Init(const RuleBoss& rules) override;

    /// Does nothing without a call-back.
    void WalkTo(float x, float y, Callback arrived) override;

    /// The look under fire is reddened. The normal one takes a scene's tint off the body and the wings.
    void ShotRapidBody() override;
    void ShotRapidPart() override;
    void UnshotRapidBody() override;
    void UnshotRapidPart() override;
    /// Hides the life bar too.
    void HideRapidBody() override;

    /// Open and close the head.
    void Switch();
    void Unswitch();

    bool IsNeedBreakUpJet() const;
    bool IsNeedBreakUp() const;
    /// Each happens at most once, and only to a hawk with parts.
    void BreakUpJet();
    void BreakUp();
    bool isJetBroken() const { return m_jetBroken; }

private:
    void followWalk(engine::Vec2 position) override;
    void lightJetFires();
    void placeJetFires(engine::Vec2 position);
    void DispearJetFire();
    void BreakUpJetUpdate();

    std::vector<ZvParticle*> m_jetFires;
    bool m_switched = false;
    bool m_jetBroken = false;
    bool m_brokenUp = false;
};
