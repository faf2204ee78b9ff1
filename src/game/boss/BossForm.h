#pragma once

#include "game/boss/BossBase.h"
#include "game/boss/BossStage.h"
#include "game/data/rule/RuleRecords.h"

#include <string>
#include <vector>

class AnimationSprite;
class LifeBar;
class RuleBoss;
class WeaponNode;

/// What the three kinds of boss share: a body, its parts, guns whose barrages change as life falls, an outline and
/// a life bar. All but the bar are children of the form, which stays at the origin.
class BossForm : public BossBase {
public:
    ~BossForm() override;

    void SetBoss(std::span<const BossRule> phases) override;
    void SetRapidBody(const RapidBodyRule& rule) override { m_body.rule = rule; }
    void SetRapidPart(const RapidPartRule& rule) override;
    void SetRapidMotion(const RapidMotionRule& rule) override { m_motion = rule; }
    void SetBarrage(std::span<const BarrageRule> rules) override;
    /// Builds the form from the records given above, which must have passed `findBossRuleFault`.
    /// False, with a log line, when a picture is missing.
    virtual bool Init(const RuleBoss& rules) = 0;

    void GetRapidBodyPosition(float* x, float* y) const override;
    void SetRapidBodyPosition(float x, float y) override;
    void getPosition(float* x, float* y) const override;
    using BossBase::getPosition;
    /// Readies a second form to go on from where the first one died.
    virtual void takeOverAt(engine::Vec2 place) { SetRapidBodyPosition(place.x, place.y); }

    void ShotRapidBody() override;
    void ShotRapidPart() override;
    void UnshotRapidBody() override;
    void UnshotRapidPart() override;
    virtual void HideRapidBody();
    virtual void HideRapidPart();
    /// No kind shows anything for these two.
    void FlashRapidBody() {}
    void FlashRapidPart() {}

    void StartMotion() override {}
    void PauseMotion() override {}
    void ResumeMotion() override {}
    void StartFire();
    void StopFire();

    bool IsDead() const override { return m_life == 0; }
    bool Kill() override;
    void KillBlood(int damage) override;
    bool CollisionDetect(BulletBase* bullet, engine::Vec2& hit) override;
    bool calculateCross(const engine::Vec2* line, engine::Vec2& cross) override;
    void getAttackPoint(float* x, float* y) const override;
    void deleteBossLife() override;

    /// The number of the form's picture folder.
    int Getid() const { return m_boss.front().res_id; }
    int getLife() const { return m_life; }
    int getFullLife() const { return m_fullLife; }
    /// 0 until the first threshold is crossed.
    int getPhase() const { return static_cast<int>(m_nextPhase) - 1; }
    engine::Vec2 getBodyPosition() const;
    AnimationSprite* getBody() const { return m_body.sprite; }
    AnimationSprite* getPart(std::size_t index) const { return m_part.at(index).sprite; }
    const std::vector<WeaponNode*>& getWeapons() const { return m_weapon; }
    /// Relative to the centre; points 0-1 and 2-3 are its segments.
    const std::vector<engine::Vec2>& getOutline() const { return m_attack; }
    LifeBar* getLifeBar() const { return m_life_bar.get(); }

protected:
    static constexpr float kPhaseBlastInterval = 0.2f;

    /// The values in which the kinds differ.
    struct Traits {
        const char* name;
        BossKind kind;         ///< Picks the tint of its pictures from the stage table.
        float firstBlastDelay; ///< Of a phase change.
    };

    struct Body {
        RapidBodyRule rule;
        AnimationSprite* sprite = nullptr;
    };

    struct Part {
        RapidPartRule rule;
        AnimationSprite* sprite = nullptr;

        engine::Vec2 offset() const { return {rule.x, rule.y}; }
    };

    explicit BossForm(const Traits& traits);

    /// Builds the body, parts, guns, outline and life bar.
    bool build(const RuleBoss& rules);
    /// The centre of the outline.
    virtual engine::Vec2 centre() const { return getBodyPosition(); }
    /// The hit test proper. Here: the guns, at no cost to the boss, and then the outline.
    virtual bool takeBullet(BulletBase& bullet, engine::Vec2& hit);
    /// The first gun that the bullet hits and damages, or null.
    WeaponNode* hitGun(BulletBase& bullet, engine::Vec2& hit);
    /// A hit costs the boss the bullet's power.
    bool hitOutline(BulletBase& bullet, engine::Vec2& hit);

    bool hasParts() const { return !m_part.empty(); }
    int gunRuleId(std::size_t gun) const { return m_boss.front().weapon[gun].id; }
    /// Puts every part at its offset from the body.
    void placeParts();
    void UpdateWeaponPosition();
    /// Moves the bar to the top of the screen and fills it; it is only ever refilled this way.
    void showLife();

    Body m_body;
    std::vector<Part> m_part;
    RapidMotionRule m_motion;
    std::vector<WeaponNode*> m_weapon;
    engine::RefPtr<LifeBar> m_life_bar;

private:
    AnimationSprite* addPicture(const std::string& sheet, engine::Vec2 position, int z);
    bool addBodyAndParts();
    void InitWeapon(const RuleBoss& rules);
    void addLifeBar();
    void changeWeaponBarrage(int life);
    void changeWeaponEffect();

    Traits m_traits;
    std::vector<BossRule> m_boss;
    std::vector<BarrageRule> m_barrage;
    std::vector<engine::Vec2> m_attack;
    int m_life = 0;
    int m_fullLife = 0;
    std::size_t m_nextPhase = 0;
    std::size_t m_effect_index = 0;
};
