/*
 * Flies a boss made of a body sprite, loose part sprites and a row of jet flames. Init lights the
 * flames on a form that has parts, and followWalk then carries body, parts, flames and guns along
 * a walk. The two IsNeed tests only compare life with a threshold; the caller must act on them
 * through BreakUpJet or BreakUp. Each of these sets its own flag against a second run, and
 * m_brokenUp also takes body and parts out of the walk's hands.
 */
#include "game/boss/HAWK.h"

#include "engine/action/Actions.h"
#include "game/boss/BossRuleCheck.h"
#include "game/effect/BoomLayer.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/LifeBar.h"
#include "game/util/AnimationSprite.h"

using engine::Vec2;

namespace {

constexpr engine::Color kUnderFireTint{255, 100, 100};

// The opening times add up to 3 x 100 + 11 x 30 = 630, the closing ones to 420, so the head starts
// to open slowly and shuts faster.
constexpr std::array<int, 14> kOpeningTimes{100, 100, 100, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
constexpr std::array<int, 14> kClosingTimes{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

constexpr Vec2 kJetFireOffsets[] = {{-68, -280}, {-40, -280}, {-16, -250}, {16, -250}, {40, -280}, {75, -280}};
constexpr int kJetFireZ = 10;

constexpr std::size_t kJetPart = kHawkParts - 1;
constexpr float kJetBreakLife = 0.6f;
constexpr int kJetBreakMilliseconds = 500;
constexpr float kJetFadeTime = 1;
constexpr std::int16_t kBrokenJetY = -400;
constexpr int kJetShakePeriod = 10;
constexpr int kJetShakeStrength = 10;

constexpr float kBreakUpLife = 0.1f;
constexpr float kWingFlightTime = 3;
/// The broken parts fly this far off; two of the falling ones drop this far to each side of the middle.
constexpr float kPartFlightReach = 2000;
constexpr float kFallingPartSide = 500;
constexpr float kPartFlightTime = 2.5f;

int sharedJetShakeFrames = 0;

void showTinted(AnimationSprite& sprite, engine::Color tint)
{
    sprite.setVisible(true);
    sprite.setColor(tint);
}

} // namespace

HAWK::HAWK()
    : GlidingBoss({.name = "HAWK", .kind = BossKind::Hawk, .firstBlastDelay = kPhaseBlastInterval})
{
}

bool HAWK::Init(const RuleBoss& rules)
{
    if (!GlidingBoss::Init(rules))
        return false;
    if (hasParts())
        lightJetFires();
    return true;
}

void HAWK::lightJetFires()
{
    // Flame i belongs to offset i, so the list's own size says which one is still to be made, and
    // a call with a full row adds nothing.
    while (m_jetFires.size() < std::size(kJetFireOffsets)) {
        ZvParticle* fire = BoomLayer::shareBoomLayer()->createParticle(Halo::Jet);
        if (!fire)
            return;
        addChild(fire, kJetFireZ);
        // m_jetFires holds plain pointers, so a flame must not remove itself when it finishes;
        // DispearJetFire takes it away and empties the list with it.
        fire->setAutoRemoveOnFinish(false);
        m_jetFires.push_back(fire);
    }
    placeJetFires(getBodyPosition());
}

void HAWK::placeJetFires(Vec2 position)
{
    for (std::size_t i = 0; i < m_jetFires.size(); ++i)
        m_jetFires[i]->setPosition(position + kJetFireOffsets[i]);
}

void HAWK::DispearJetFire()
{
    for (ZvParticle* fire : m_jetFires)
        fire->removeFromParent();
    m_jetFires.clear();
}

void HAWK::WalkTo(float x, float y, Callback arrived)
{
    if (arrived)
        GlidingBoss::WalkTo(x, y, std::move(arrived));
}

void HAWK::followWalk(Vec2 position)
{
    // After BreakUp the parts run move actions of their own, which a walk still under way would
    // overwrite. The guns, and flames still lit, go on following the walk.
    if (!m_brokenUp) {
        m_body.sprite->setPosition(position);
        placeParts();
        showLife();
    }
    placeJetFires(position);
    UpdateWeaponPosition();
}

void HAWK::ShotRapidBody()
{
    showTinted(*m_body.sprite, kUnderFireTint);
}

void HAWK::ShotRapidPart()
{
    if (hasParts())
        showTinted(*m_part.front().sprite, kUnderFireTint);
}

void HAWK::UnshotRapidBody()
{
    showTinted(*m_body.sprite, engine::kWhite);
}

void HAWK::UnshotRapidPart()
{
    if (hasParts())
        showTinted(*m_part.front().sprite, engine::kWhite);
}

void HAWK::HideRapidBody()
{
    BossForm::HideRapidBody();
    if (m_life_bar)
        m_life_bar->setVisible(false);
}

void HAWK::Switch()
{
    AnimationSprite& body = *m_body.sprite;
    // A body whose end frame is 0 has nothing to open. Unswitch needs no such test, because
    // m_switched is then still false.
    if (m_switched || body.GetEndFrame() < 1)
        return;
    body.SetIntervalEx(0, body.GetEndFrame(), kOpeningTimes);
    body.Play(PlayMode::StayOnEnd);
    m_switched = true;
}

void HAWK::Unswitch()
{
    if (!m_switched)
        return;
    AnimationSprite& body = *m_body.sprite;
    body.SetIntervalEx(body.GetEndFrame(), 0, kClosingTimes);
    body.Play(PlayMode::StayOnEnd);
    m_switched = false;
}

bool HAWK::IsNeedBreakUpJet() const
{
    // The comparison is strict: with a full life of 1000, 600 does not call for the break and 599
    // does.
    return static_cast<float>(getLife()) < static_cast<float>(getFullLife()) * kJetBreakLife;
}

bool HAWK::IsNeedBreakUp() const
{
    return static_cast<float>(getLife()) < static_cast<float>(getFullLife()) * kBreakUpLife;
}

void HAWK::BreakUpJet()
{
    if (!hasParts() || m_jetBroken)
        return;
    m_jetBroken = true;

    Part& jet = m_part[kJetPart];
    jet.sprite->SetIntervalEx(0, jet.sprite->GetEndFrame(), kJetBreakMilliseconds);
    jet.sprite->Play(PlayMode::StayOnEnd);
    jet.sprite->runAction(engine::fadeOut(kJetFadeTime));
    // The blast comes before rule.y changes, so that it goes off where the jet was; the sprite is
    // moved to its new place afterwards.
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, getBodyPosition() + jet.offset(), Halo::Debris, true);
    jet.rule.y = kBrokenJetY;
    jet.sprite->setPosition(getBodyPosition() + jet.offset());
    DispearJetFire();
    schedule(&HAWK::BreakUpJetUpdate);
}

void HAWK::BreakUpJetUpdate()
{
    // Holds at counts 0, 10, 20 and so on. The count is shared by all hawks and is not reset, so a
    // later one may join in mid-period.
    if (sharedJetShakeFrames++ % kJetShakePeriod == 0)
        GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_STATUS_SHAKE, kJetShakeStrength);
}

void HAWK::BreakUp()
{
    if (!hasParts() || m_brokenUp)
        return;
    m_brokenUp = true;

    const auto placeOf = [this](std::size_t part) { return getBodyPosition() + m_part[part].offset(); };
    for (std::size_t i = 0; i < m_part.size(); ++i)
        BoomLayer::shareBoomLayer()->Play(BoomKind::Spark, placeOf(i), true);

    // Reads parts 0 to 5, so the form needs at least six. Parts 0 and 1 keep their x and go to y
    // 2000 and -2000, parts 2 and 3 fall to x -500 and 500, and parts 4 and 5 keep their y and
    // leave sideways.
    const Vec2 destinations[] = {{placeOf(0).x, kPartFlightReach},       {placeOf(1).x, -kPartFlightReach},
                                 {-kFallingPartSide, -kPartFlightReach}, {kFallingPartSide, -kPartFlightReach},
                                 {-kPartFlightReach, placeOf(4).y},      {kPartFlightReach, placeOf(5).y}};
    for (std::size_t i = 0; i < std::size(destinations); ++i)
        m_part[i].sprite->runAction(engine::moveTo(i == 0 ? kWingFlightTime : kPartFlightTime, destinations[i]));
    Kill();
}
