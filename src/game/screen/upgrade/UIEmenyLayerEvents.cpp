/*
 * Turns what happens in the sandbox into explosions, sounds and item movement. The enemy's and the
 * plane's handlers are static and work from their arguments and the shared managers alone, while
 * the item handler also needs the layer's plane to measure distances. None of them changes the
 * player's progress.
 */
#include "game/screen/upgrade/UIEmenyLayer.h"

#include "game/combat/ItemNode.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyNode.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"

using engine::Vec2;

namespace {

// Names for the last argument of the explosion calls, which tells whether the blast brings its own
// sound.
constexpr bool kLoud = true;
constexpr bool kSilent = false;

// Used as one chance in four, rolled separately for the hit sound and for the extra small blast.
constexpr int kHitExtraOdds = 4;
constexpr Vec2 kHitOffset{0, 35};
constexpr int kBreakScatter = 30;
constexpr int kCrashShake = 10;
// Bullets up to this power get a second small blast; those of the sandbox's own barrage have a
// power of 50 and do not.
constexpr int kLightBulletPower = 30;

constexpr float kCollectRadius = 80;
constexpr float kAttractRadius = 600;
constexpr float kAttractSpeed = 1500;

// Unscoped so that its values compare directly with what getSizeClass returns.
enum SizeClass { Small, Medium, Large };

BoomLayer& booms()
{
    return *BoomLayer::shareBoomLayer();
}

void play(SoundId sound)
{
    SoundPlayer::shareSoundPlayer()->Play(sound);
}

Vec2 placeOf(const engine::Node& node)
{
    Vec2 place;
    node.getPosition(&place.x, &place.y);
    return place;
}

// The halo appears on each hit, and the spark only when a bullet caused it.
void showHit(int planeType, Vec2 position, bool byBullet)
{
    if (Random::oneIn(kHitExtraOdds))
        play(SoundId::Hit);
    const Vec2 point = position + kHitOffset;
    if (byBullet) {
        booms().Play(BoomKind::Spark, point, kLoud);
        if (Random::oneIn(kHitExtraOdds))
            booms().PlayEx(BoomKind::Small, point, Halo::Embers, kSilent);
    }
    const Halo halo = planeHitHalo(planeType);
    // A plane type without a halo of its own falls back to the lime one.
    booms().PlayHalo(halo == Halo::None ? Halo::HitLime : halo, point);
}

void showBreak(const EnemyNode& enemy)
{
    for (WeaponNode* turret : enemy.getWeaponList()) {
        turret->playAnimation(WeaponAnimation::Destroyed);
        // Silent, so that several turrets going at once do not pile up sounds; the blast below is
        // played once for all of them.
        booms().Play(BoomKind::Medium, placeOf(*turret), kSilent);
    }
    play(SoundId::MediumBlast);
    // The scatter is added to x alone and is never negative, so the blast lands between 0 and 29
    // pixels to the right of the enemy's place.
    booms().Play(BoomKind::Large, placeOf(enemy) + Vec2(Random::below(kBreakScatter), 0), kLoud);
}

// A size outside the three classes shows nothing.
void showKill(const EnemyNode& enemy, Vec2 position)
{
    if (enemy.getSizeClass() == Small)
        booms().Play(BoomKind::Medium, position, kLoud);
    else if (enemy.getSizeClass() == Medium)
        booms().Play(BoomKind::Large, position, kLoud);
    else if (enemy.getSizeClass() == Large)
        booms().PlayEx(BoomKind::Large, position, Halo::HugeBlast, kLoud);
}

void showCrash(const EnemyNode& enemy, Vec2 position)
{
    booms().PlayEx(BoomKind::Medium, position, Halo::LargeBlast, kSilent);
    play(SoundId::Crash);
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(kCrashShake);
    for (WeaponNode* turret : enemy.getWeaponList()) {
        // Unlike in showBreak, the turrets are also switched off here.
        turret->setStatus(false);
        turret->playAnimation(WeaponAnimation::Destroyed);
        booms().Play(BoomKind::Small, placeOf(*turret), kSilent);
        booms().Play(BoomKind::Spark, placeOf(*turret), kSilent);
    }
}

} // namespace

// May be called after the layer is gone, since the enemy handler stays registered. That is why the
// plane's type arrives as a value fixed when the layer entered, and no member is touched.
void UIEmenyLayer::NpcCallback(int planeType, NpcEvent event, EnemyNode& enemy, Vec2 position, bool byBullet)
{
    switch (event) {
    case NPC_EVENT_HIT:
        showHit(planeType, position, byBullet);
        break;
    case NPC_EVENT_BROKEN:
        showBreak(enemy);
        break;
    case NPC_EVENT_DIE:
        showKill(enemy, position);
        break;
    case NPC_EVENT_CRASH:
        showCrash(enemy, position);
        break;
    default:
        break;
    }
}

void UIEmenyLayer::PlayerCallBack(PlayerEvent event, PlayerBase* /*plane*/, const PlayerEventData& data)
{
    // Reacts only to bullet hits that name their bullet, whose place and power are read below.
    if (event != PLAYER_EVENT_HIT_BULLET || !data.bullet)
        return;
    const Vec2 point = data.bullet->getPosition();
    booms().Play(BoomKind::Spark, point, kSilent);
    booms().Play(BoomKind::Small, point, kLoud);
    if (data.bullet->getPower() <= kLightBulletPower)
        booms().Play(BoomKind::Small, point, kSilent);
}

// Pickups are drawn in and vanish as in a stage, but nothing is credited.
void UIEmenyLayer::ItemCallBack(ItemNode& item) const
{
    if (!m_plane)
        return;
    const Vec2 plane = placeOf(*m_plane);
    const Vec2 gap = item.getPosition() - plane;
    // Compares squares to spare a root. A gap of (60, 50) gives 6100, under 6400, and collects the
    // item; (60, 60) gives 7200 and only draws it in.
    if (gap.dot(gap) < kCollectRadius * kCollectRadius) {
        if (item.getKind() == ITEM_KIND_COIN)
            play(SoundId::Coin);
        item.setVaild(false);
    } else if (gap.dot(gap) < kAttractRadius * kAttractRadius) {
        // Ends the item's own motion first, so that it does not compete with the flight to the
        // plane.
        item.stopMove();
        item.moveTo(plane.x, plane.y, kAttractSpeed);
    }
}
