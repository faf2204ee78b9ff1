/*
 * Builds a form from the rule records copied into it and keeps its pieces in place around the
 * body. The records must be stored before build runs, because it reads the first phase, the body's
 * rule and the part list. Pictures come first, then guns, outline and life bar, so a missing
 * picture ends the work before the later pieces exist. Sprites and guns are plain pointers to
 * child nodes, while the bar is held by reference and has to be removed separately.
 */
#include "game/boss/BossForm.h"

#include "engine/core/Log.h"
#include "game/data/rule/RuleBoss.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/Outline.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/LifeBarMgr.h"
#include "game/util/AnimationSprite.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kBodyZ = 1;
constexpr int kGunZ = 11000;
constexpr engine::Color kMagenta{255, 0, 255};
constexpr engine::Color kYellow{255, 255, 0};
constexpr Vec2 kLifeBarParking{-1000, -1000};

/// The first `capacity` records. An empty table or a longer one fails the assertion.
template <typename Record>
std::vector<Record> keepRecords(std::span<const Record> records, std::size_t capacity, std::string_view complaint)
{
    // Execution can go on after a failed check, so the copy is limited as well: with a capacity of
    // 4, six records leave the first four, and an empty table leaves an empty vector.
    engine::verify(!records.empty() && records.size() <= capacity, complaint);
    const auto kept = records.first(std::min(records.size(), capacity));
    return {kept.begin(), kept.end()};
}

} // namespace

BossForm::BossForm(const Traits& traits)
    : m_traits(traits)
{
}

BossForm::~BossForm()
{
    // The life bar is not a child of the form, so destroying the node would not take it off the
    // screen.
    BossForm::deleteBossLife();
}

void BossForm::SetBoss(std::span<const BossRule> phases)
{
    m_boss = keepRecords(phases, BossRule::kMaxPhases, fmt::format("{}::SetBoss the bossRule is err!", m_traits.name));
    // Only the first phase's life sets the full life. An empty table gives 0, which IsDead reports
    // as dead.
    m_fullLife = m_boss.empty() ? 0 : m_boss.front().life;
    m_life = m_fullLife;
}

void BossForm::SetRapidPart(const RapidPartRule& rule)
{
    // The size is tested before the part is added, so a part beyond the maximum is dropped and the
    // list never exceeds it.
    if (engine::verify(m_part.size() < RULE_RAPID_BODY_PART_MAX, "m_part.totall <= RULE_RAPID_BODY_PART_MAX"))
        m_part.push_back({rule});
}

void BossForm::SetBarrage(std::span<const BarrageRule> rules)
{
    m_barrage =
        keepRecords(rules, BossRule::kMaxBarrages, fmt::format("{}::SetBarrage the total is err!", m_traits.name));
}

bool BossForm::build(const RuleBoss& rules)
{
    if (!addBodyAndParts())
        return false;
    InitWeapon(rules);
    // The outline stays relative to the centre and is never moved; the hit tests add the current
    // centre each time.
    m_attack = toVectors(ruleOutline(m_body.rule.outline));
    addLifeBar();
    return true;
}

bool BossForm::addBodyAndParts()
{
    const BossRule& look = m_boss.front();
    const Vec2 start(m_body.rule.x, m_body.rule.y);
    m_body.sprite = addPicture(fmt::format("role/boss/{}/{}", look.res_id, look.sprite_id), start, kBodyZ);
    for (Part& part : m_part) {
        // The slot picks a depth from the body's table and the part goes one above it: a slot
        // depth of 3 puts the part at 4.
        const int z = m_body.rule.part_z[static_cast<std::size_t>(part.rule.z_slot)].z + 1;
        part.sprite = addPicture(fmt::format("role/boss/{}/ex/pt/{}", look.res_id, part.rule.sprite_id),
                                 start + part.offset(), z);
    }
    // A null sprite fails the build, since the positioning methods use these pointers without a
    // check.
    return m_body.sprite && std::ranges::all_of(m_part, &Part::sprite);
}

AnimationSprite* BossForm::addPicture(const std::string& sheet, Vec2 position, int z)
{
    AnimationSprite* sprite = AnimationSprite::Create();
    if (!sprite->SetAction(AnimationAction::Create(sheet + ".plist", sheet + ".jpeg")))
        return nullptr;
    sprite->SetInterval(0, 0);
    sprite->Play(PlayMode::BackToStart);
    sprite->setPosition(position);
    sprite->setVisible(true);

    const BossStage* stage = findBossStage(GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene());
    // The tint applies only if the current scene's stage has a boss of this form's kind; otherwise
    // the picture keeps its own colours.
    const BossTint tint = stage && stage->kind == m_traits.kind ? stage->tint : BossTint::None;
    if (tint == BossTint::Magenta)
        sprite->setColor(kMagenta);
    else if (tint == BossTint::Yellow)
        sprite->setColor(kYellow);
    addChild(sprite, z);
    return sprite;
}

void BossForm::InitWeapon(const RuleBoss& rules)
{
    // The first phase fixes the number of guns and their mounts for the form's whole life. Later
    // phases change only the barrages.
    const BossRule& first = m_boss.front();
    for (std::size_t i = 0; i < static_cast<std::size_t>(first.weapon_count); ++i) {
        WeaponNode* gun = WeaponNode::create(RuleWeapon::shareRuleWeapon()->getWeaponMgRule(gunRuleId(i)));
        // Stopping at the first failure, rather than skipping it, keeps gun i matched with mount i
        // and barrage i.
        if (!engine::verify(gun, fmt::format("{}::InitWeapon create weapon err! ", m_traits.name)))
            break;
        gun->registerEventCallBack(
            [](WeaponEvent event, WeaponBase* source) { WeaponNode::playEventEffects(event, *source); });
        // A negative index leaves the gun without a barrage at the start.
        if (first.barrage[i] >= 0)
            gun->setBarrage(BarrageNpc::create(rules.getBossBarrage(first.barrage[i])));
        gun->setOwnerId(kEnemyOwner);
        addChild(gun, kGunZ);
        m_weapon.push_back(gun);
    }
    UpdateWeaponPosition();
    // The guns now carry phase 0, so record 1 holds the next threshold.
    m_nextPhase = 1;
}

void BossForm::addLifeBar()
{
    m_life_bar.reset(LifeBar::create(LifeBar::kBossStyle, LifeBar::kBossOwnerId));
    if (!m_life_bar)
        return;
    LifeBarMgr::shareLifeBarMgr()->addLifeBar(m_life_bar.get());
    m_life_bar->setProcess(1);
    // Hiding the form does not hide the bar, so it waits off screen until showLife moves it.
    m_life_bar->setPosition(kLifeBarParking);
}

void BossForm::showLife()
{
    if (!m_life_bar)
        return;
    m_life_bar->setPosition(LifeBar::kBossPosition);
    // The casts matter: 300 of 1200 gives 0.25, where integer division would give 0.
    if (m_fullLife != 0)
        m_life_bar->setProcess(static_cast<float>(m_life) / static_cast<float>(m_fullLife));
}

void BossForm::deleteBossLife()
{
    // Not by owner id: both forms' bars have the same one.
    if (m_life_bar)
        m_life_bar->removeFromParent();
    // Null marks the bar as gone, so the later calls from the manager's clean-up and the
    // destructor do nothing.
    m_life_bar = nullptr;
}

Vec2 BossForm::getBodyPosition() const
{
    return m_body.sprite->getPosition();
}

void BossForm::GetRapidBodyPosition(float* x, float* y) const
{
    m_body.sprite->getPosition(x, y);
}

void BossForm::SetRapidBodyPosition(float x, float y)
{
    // This moves the body alone. Parts and guns are its siblings, so they stay behind until
    // placeParts and UpdateWeaponPosition run.
    m_body.sprite->setPosition(x, y);
}

void BossForm::getPosition(float* x, float* y) const
{
    *x = centre().x;
    *y = centre().y;
}

void BossForm::placeParts()
{
    for (const Part& part : m_part)
        part.sprite->setPosition(getBodyPosition() + part.offset());
}

void BossForm::UpdateWeaponPosition()
{
    for (std::size_t i = 0; i < m_weapon.size(); ++i) {
        const BossRule::Weapon& mount = m_boss.front().weapon[i];
        // A body at (300, 700) with a mount of (-40, 20) puts the gun at (260, 720).
        const Vec2 place = getBodyPosition() + Vec2(mount.x, mount.y);
        m_weapon[i]->setPosition(place.x, place.y);
    }
}

void BossForm::ShotRapidBody()
{
    UnshotRapidBody();
}

void BossForm::ShotRapidPart()
{
    UnshotRapidPart();
}

void BossForm::UnshotRapidBody()
{
    m_body.sprite->setVisible(true);
}

void BossForm::UnshotRapidPart()
{
    // Only the first part is switched; the others keep their visibility.
    if (hasParts())
        m_part.front().sprite->setVisible(true);
}

void BossForm::HideRapidBody()
{
    m_body.sprite->setVisible(false);
}

void BossForm::HideRapidPart()
{
    if (hasParts())
        m_part.front().sprite->setVisible(false);
}
