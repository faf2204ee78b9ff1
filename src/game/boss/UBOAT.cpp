/*
 * Runs a submarine boss whose dive and surfacing are played out frame by frame. Hide and Unhide
 * store the call-back through beginMove, then schedule an update that shifts m_alpha and
 * m_depthScale one step at a time; at the end the update unschedules itself and runs the
 * call-back. Hull, wing and fixed guns share that depth, while the other guns fade through
 * actions. m_submerged changes only at the end of a move, and takeBullet reads it.
 */
#include "game/boss/UBOAT.h"

#include "engine/action/Actions.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/LifeBar.h"
#include "game/util/AnimationSprite.h"

using engine::Vec2;

namespace {

constexpr int kDivingResource = 2;
constexpr double kScalePerFrame = 0.001;
constexpr int kWingMilliseconds = 300;
constexpr float kGunFadeTime = 0.1f;

constexpr int kWakePeriod = 30;
constexpr Vec2 kBowSplash{-8, -370};
constexpr Vec2 kSternWake{-10, 400};

int sharedWalkFrames = 0;

/// The guns of these two rules sink and rise with the hull; every other gun is drawn in before a dive.
constexpr int kFixedGunRules[] = {21, 22};

bool isFixedGun(int ruleId)
{
    return ruleId == kFixedGunRules[0] || ruleId == kFixedGunRules[1];
}

void showAtDepth(engine::Sprite& sprite, float scale, int alpha)
{
    sprite.setScale(scale);
    sprite.setOpacity(static_cast<std::uint8_t>(alpha));
}

} // namespace

UBOAT::UBOAT()
    : GlidingBoss({.name = "UBOAT", .kind = BossKind::Uboat, .firstBlastDelay = kPhaseBlastInterval})
{
}

void UBOAT::SetRapidBodyPosition(float x, float y)
{
    BossForm::SetRapidBodyPosition(x, y);
    UpdateWeaponPosition();
}

void UBOAT::takeOverAt(Vec2 place)
{
    BossForm::takeOverAt(place);
    SetWalkSpeed(kCruisingSpeed);
}

bool UBOAT::NeedHide() const
{
    return Getid() == kDivingResource;
}

bool UBOAT::takeBullet(BulletBase& bullet, Vec2& hit)
{
    // m_submerged starts out true and only a finished surfacing clears it, so without the
    // hasParts() test a U-boat that has no wing could never be hit.
    if (hasParts() && m_submerged)
        return false;
    if (hitOutline(bullet, hit)) {
        WaterLayer::shareWaterLayer()->Play(SplashKind::Large, getBodyPosition());
        return true;
    }
    const WeaponNode* gun = hitGun(bullet, hit);
    if (gun)
        BoomLayer::shareBoomLayer()->Play(BoomKind::Spark, gun->getPosition(), true);
    return gun != nullptr;
}

void UBOAT::placeAt(Vec2 position)
{
    SetRapidBodyPosition(position.x, position.y);
    if (hasParts())
        wing().setPosition(position + m_part.front().offset());
    showLife();
}

void UBOAT::followWalk(Vec2 position)
{
    placeAt(position);
    // The count stands first in the condition so that it advances for every U-boat that walks; the
    // pair of splashes, once in 30 frames, is for the diving type alone.
    if (sharedWalkFrames++ % kWakePeriod == 0 && Getid() == kDivingResource) {
        WaterLayer::shareWaterLayer()->Play(SplashKind::Large, position + kBowSplash);
        WaterLayer::shareWaterLayer()->Play(SplashKind::Wake, position + kSternWake);
    }
}

bool UBOAT::beginMove(Callback done)
{
    // Stored before the wing test, because runCallback has to find it there whether it runs now or
    // at the end.
    m_callback = std::move(done);
    if (!hasParts())
        runCallback();
    return hasParts();
}

bool UBOAT::Hide(Callback done)
{
    if (m_life_bar)
        m_life_bar->setVisible(false);
    if (!beginMove(std::move(done)))
        return false;
    m_alpha = engine::kOpaque;
    m_depthScale = 1;
    UpdateWeaponPosition();
    GunWeaponFadeout();
    schedule(&UBOAT::HideUpdate);
    RetrieveWing();
    return true;
}

bool UBOAT::Unhide(float x, float y, Callback done)
{
    if (!beginMove(std::move(done)))
        return false;
    // A dive is counted in frames and the rest after it in seconds, so a slow device can still be diving.
    unschedule(&UBOAT::HideUpdate);
    // m_alpha and m_depthScale are not reset, so a surfacing that cuts a dive short goes on from
    // the depth reached. The dive's own call-back has already been replaced.
    placeAt({x, y});
    m_body.sprite->setOpacity(0);
    wing().setOpacity(0);
    schedule(&UBOAT::UnhideUpdate);
    if (m_life_bar)
        m_life_bar->setVisible(true);
    return true;
}

void UBOAT::HideUpdate()
{
    if (m_alpha > 0) {
        stepDepth(-1);
        return;
    }
    // Unscheduled and marked before the call-back runs, so that the call-back finds the dive
    // finished and can begin the next move.
    unschedule(&UBOAT::HideUpdate);
    m_submerged = true;
    runCallback();
}

void UBOAT::UnhideUpdate()
{
    if (m_alpha < engine::kOpaque) {
        stepDepth(1);
        return;
    }
    unschedule(&UBOAT::UnhideUpdate);
    m_submerged = false;
    runCallback();
    ExpandWing();
    GunWeaponFadein();
}

void UBOAT::stepDepth(int direction)
{
    showAtDepth(*m_body.sprite, m_depthScale, m_alpha);
    showAtDepth(wing(), m_depthScale, m_alpha);
    WeaponHideUnhideUpdate();
    m_alpha += direction;
    // A whole dive is 255 steps of 0.001, which take the scale from 1 to 0.745, the value
    // m_depthScale starts with.
    m_depthScale = std::clamp(static_cast<float>(m_depthScale + direction * kScalePerFrame), 0.0f, 1.0f);
}

void UBOAT::WeaponHideUnhideUpdate()
{
    for (std::size_t i = 0; i < m_weapon.size(); ++i) {
        if (isFixedGun(gunRuleId(i)))
            showAtDepth(*m_weapon[i], m_depthScale, m_alpha);
    }
}

void UBOAT::fadeGuns(bool in)
{
    // The complement of WeaponHideUnhideUpdate: a gun is either sunk step by step with the hull or
    // faded here, never both.
    for (std::size_t i = 0; i < m_weapon.size(); ++i) {
        if (!isFixedGun(gunRuleId(i)))
            m_weapon[i]->runAction(in ? engine::fadeIn(kGunFadeTime) : engine::fadeOut(kGunFadeTime));
    }
}

void UBOAT::RetrieveWing()
{
    wing().SetIntervalEx(wing().GetEndFrame(), 0, kWingMilliseconds);
    wing().Play(PlayMode::StayOnEnd);
}

void UBOAT::ExpandWing()
{
    wing().SetIntervalEx(0, wing().GetEndFrame(), kWingMilliseconds);
    wing().Play(PlayMode::StayOnEnd);
}
