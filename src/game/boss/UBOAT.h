#pragma once

#include "game/boss/GlidingBoss.h"

/// The submarine boss. Its first part is a wing that it unfolds on the surface; only one with a wing can dive, and
/// bullets pass over it from the end of a dive to the end of the next surfacing.
class UBOAT : public GlidingBoss {
public:
    static constexpr int kCruisingSpeed = 100;

    static UBOAT* create() { return engine::create<UBOAT>(); }

    UBOAT();

    /// Moves the hull and the guns, but not the wing.
    void SetRapidBodyPosition(float x, float y) override;
    void takeOverAt(engine::Vec2 place) override;
    void UnhideRapidBody() { UnshotRapidBody(); }
    void UnhideRapidPart() { UnshotRapidPart(); }

    /// Dive, and surface at (x, y). True when the move has begun and `done` will run at its end; false for a U-boat
    /// without a wing, which stays as it is and runs `done` at once. A walk under way shares the one call-back.
    bool Hide(Callback done);
    bool Unhide(float x, float y, Callback done);
    /// Whether it is the type that dives from time to time.
    bool NeedHide() const;
    bool isSubmerged() const { return m_submerged; }

private:
    bool takeBullet(BulletBase& bullet, engine::Vec2& hit) override;
    void followWalk(engine::Vec2 position) override;

    AnimationSprite& wing() const { return *m_part.front().sprite; }
    bool beginMove(Callback done);
    void placeAt(engine::Vec2 position);
    void HideUpdate();
    void UnhideUpdate();
    void stepDepth(int direction);
    void WeaponHideUnhideUpdate();
    void RetrieveWing();
    void ExpandWing();
    void fadeGuns(bool in);
    void GunWeaponFadein() { fadeGuns(true); }
    void GunWeaponFadeout() { fadeGuns(false); }

    bool m_submerged = true;
    int m_alpha = 0;
    float m_depthScale = 0.745f; ///< What a whole dive leaves.
};
