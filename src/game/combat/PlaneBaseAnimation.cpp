/*
 * Builds a plane's frame poses and colour effects from its configuration, and turns a requested
 * set of look bits into the actions that show them. initAnimation comes first: it loads the sheet,
 * puts up the body sprite and fills m_poses and m_effects. playAnimation then compares the request
 * with m_animationState and goes through changePose and switchEffects to playAction. Poses share
 * the one action m_animation, which gets new frames each time, while effects are separate actions
 * that run beside it on the body.
 */
#include "game/combat/PlaneBase.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/combat/PlaneAction.h"
#include "game/data/config/GameConfig.h"

#include <algorithm>

namespace {

constexpr float kPoseFrameTime = 0.1f;
constexpr float kEnterFrameTime = 0.015f;
constexpr int kEnterPasses = 2;

constexpr float kPulseTime = 0.25f;
constexpr std::uint8_t kBlinkOpacity = 10;
constexpr float kRedFlashTime = 0.1f;
constexpr float kRedFadeTime = 2;

// As the first number of a range, it means that the plane has no such frames.
constexpr int kNoFrame = -1;
constexpr char kMainFrames = 'm';
constexpr char kEnterFrames = 'b';
constexpr char kBrokenFrames = 'd';

/// A plane holds one of these at a time.
constexpr int kPoseLooks =
    PlaneLook::Normal | PlaneLook::BankLeft | PlaneLook::BankRight | PlaneLook::Turn | PlaneLook::Broken;

// Ties an effect to its pair of look bits. Blink alters opacity alone, so its end must not reset a
// colour that another effect may be changing; changesColour marks the effects that do reset it.
struct EffectSwitch {
    PlanePose effect;
    int on;
    int off;
    bool changesColour;
};

constexpr EffectSwitch kEffectSwitches[] = {
    {PlanePose::Blink, PlaneLook::BlinkOn, PlaneLook::BlinkOff, false},
    {PlanePose::Tint, PlaneLook::TintOn, PlaneLook::TintOff, true},
    {PlanePose::RedFlash, PlaneLook::RedFlashOn, PlaneLook::RedFlashOff, true},
};

using FrameNumbers = std::vector<int>;

// Both ends count: 3 to 5 gives 3, 4, 5. A first number above the last gives an empty list.
FrameNumbers forward(const ConfigRange& range)
{
    FrameNumbers numbers;
    for (int number = range.first; number <= range.last; ++number)
        numbers.push_back(number);
    return numbers;
}

FrameNumbers backward(const ConfigRange& range)
{
    FrameNumbers numbers = forward(range);
    std::ranges::reverse(numbers);
    return numbers;
}

FrameNumbers joined(FrameNumbers before, int centre, const FrameNumbers& after = {})
{
    before.push_back(centre);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

int centreFrame(const ConfigPlayerAnimation& ranges)
{
    // Integer division rounds down: 4 to 7 gives 11 / 2 = 5.
    return (ranges.normal.first + ranges.normal.last) / 2;
}

// The sheet has to be loaded before this lookup. Series 'm', plane 2, number 7 asks for
// player_m_2_7.png; a miss is logged and returned as null.
engine::SpriteFrame* findFrame(char series, int planeType, int number)
{
    const std::string name = fmt::format("player_{}_{}_{}.png", series, planeType, number);
    engine::SpriteFrame* frame = engine::FrameCache::find(name);
    if (!frame)
        engine::logError("PlayerBase::initAnimation get sprite frame err! the file name is {}", name);
    return frame;
}

} // namespace

std::string PlaneBase::loadSheet(int planeType)
{
    const std::string sheet = fmt::format("role/hero/{0}/{0}", planeType);
    std::string picture = sheet + ".jpeg";
    engine::FrameCache::addSheet(sheet + ".plist", picture);
    return picture;
}

bool PlaneBase::initAnimation()
{
    const ConfigPlayerAnimation* ranges =
        GameConfig::shareGameConfig()->getConfigPlayer()->getConfigPlayerAnimation(m_planeType);
    if (!engine::verify(ranges, "PlayerBase::initAnimation get animation err!"))
        return false;
    loadSheet(m_planeType);

    // Looked up before the old body is removed, so a missing centre frame leaves that body in
    // place. A failure in buildPoses comes later, when the new body is already up.
    engine::SpriteFrame* centre = findFrame(kMainFrames, m_planeType, centreFrame(*ranges));
    if (!centre)
        return false;
    removeChild(m_body);
    m_body.reset(engine::Sprite::createWithFrame(centre));
    addChild(m_body);
    if (!buildPoses(*ranges))
        return false;
    buildEffects();
    return true;
}

bool PlaneBase::buildPoses(const ConfigPlayerAnimation& ranges)
{
    struct Recipe {
        PlanePose pose;
        bool exists;
        FrameNumbers numbers;
        char series = kMainFrames;
    };
    const auto has = [](const ConfigRange& range) { return range.first != kNoFrame; };
    const ConfigRange& left = ranges.left;
    const ConfigRange& right = ranges.right;
    const int centre = centreFrame(ranges);
    // Left frames are numbered from the full bank towards level, right frames the other way, hence
    // the reversals. With left 1 to 3, centre 5 and right 7 to 9, BankLeft is 3, 2, 1 and
    // LeftToRight is 1, 2, 3, 5, 7, 8, 9.
    const Recipe recipes[] = {
        {PlanePose::Normal, has(ranges.normal), forward(ranges.normal)},
        {PlanePose::BankLeft, has(left), backward(left)},
        {PlanePose::LeftToCentre, has(left), joined(forward(left), centre)},
        {PlanePose::LeftToRight, has(left) && has(right), joined(forward(left), centre, forward(right))},
        {PlanePose::BankRight, has(right), forward(right)},
        {PlanePose::RightToCentre, has(right), joined(backward(right), centre)},
        {PlanePose::RightToLeft, has(left) && has(right), joined(backward(right), centre, backward(left))},
        {PlanePose::Enter, has(ranges.enter), forward(ranges.enter), kEnterFrames},
        {PlanePose::Broken, has(ranges.broken), forward(ranges.broken), kBrokenFrames},
        {PlanePose::Turn, has(ranges.turn), forward(ranges.turn)},
    };

    for (const Recipe& recipe : recipes) {
        if (!recipe.exists)
            continue;
        FrameList frames;
        for (const int number : recipe.numbers) {
            if (!frames.emplace_back(findFrame(recipe.series, m_planeType, number)))
                return false;
        }
        m_poses[recipe.pose] = std::move(frames);
    }
    return true;
}

void PlaneBase::buildEffects()
{
    using namespace engine;
    // The effects are kept and reused, so that playAction and stopAction can recognise a running
    // one by the same object.
    m_effects[PlanePose::Blink].reset(
        repeatForever(sequence(fadeTo(kPulseTime, kBlinkOpacity), fadeTo(kPulseTime, kOpaque))));
    m_effects[PlanePose::Tint].reset(
        repeatForever(sequence(tintBy(kPulseTime, 0, 255, 255), tintBy(kPulseTime, 0, 0, 0))));
    m_effects[PlanePose::RedFlash].reset(sequence(tintTo(kRedFlashTime, kRed), tintTo(kRedFadeTime, kWhite)));
}

void PlaneBase::playAction(PlanePose pose)
{
    if (pose < PlanePose::Normal || pose > PlanePose::RedFlash) {
        engine::log("PlaneBase::playAction the actionId is out of, index is {}", static_cast<int>(pose));
    } else if (const auto effect = m_effects.find(pose); effect != m_effects.end()) {
        if (m_body && !m_body->isRunningAction(effect->second))
            m_body->runAction(effect->second);
    } else if (const auto frames = m_poses.find(pose); frames != m_poses.end()) {
        if (!engine::verify(m_animation, "PlaneBase::playAction the m_animation is NULL"))
            return;
        // Only these two repeat without end. A bank, transition or turn plays once at 0.1 s a
        // frame, so five frames take half a second.
        const bool loops = pose == PlanePose::Normal || pose == PlanePose::Broken;
        if (pose == PlanePose::Enter)
            m_animation->restartActionWith(frames->second, kEnterFrameTime, kEnterPasses);
        else
            m_animation->restartActionWith(frames->second, kPoseFrameTime, loops ? PlaneAction::kEndless : 1);
    }
}

// Ends effects only: a frame pose is not in m_effects, so its frames go on until another pose
// replaces them.
void PlaneBase::stopAction(PlanePose pose)
{
    if (pose < PlanePose::LeftToCentre || pose > PlanePose::RedFlash)
        engine::log("PlaneBase::stopAction the actionId is out of, index is {}", static_cast<int>(pose));
    else if (const auto effect = m_effects.find(pose); effect != m_effects.end() && m_body)
        m_body->stopAction(effect->second);
}

void PlaneBase::resetAnimation()
{
    stopAllActions();
    // With no look held, the next request counts as new. The 0 below asks for no look and just
    // gets the body animation running.
    m_animationState = 0;
    playAnimation(0);
}

void PlaneBase::runBodyAnimation()
{
    // Starts from the frame on display; playAction needs this object before it can swap in a
    // pose's frames.
    if (!m_animation)
        m_animation.reset(
            PlaneAction::create({engine::RefPtr(m_body->displayFrame())}, kPoseFrameTime, PlaneAction::kEndless));
    if (!m_body->isRunningAction(m_animation))
        m_body->runAction(m_animation);
}

// The pose in needed decides whether the plane can take the look, while played is what runs,
// perhaps a transition to it. Without needed, nothing changes and false ends the caller's request.
// Otherwise the old pose bit gives way to look and the effect bits stay.
bool PlaneBase::changePose(PlanePose needed, PlanePose played, int look)
{
    if (!m_poses.contains(needed))
        return false;
    playAction(played);
    m_animationState = (m_animationState & ~kPoseLooks) | look;
    return true;
}

void PlaneBase::switchEffects(int looks)
{
    for (const EffectSwitch& toggle : kEffectSwitches) {
        // On is handled before off, so a request with both leaves the effect off. Each branch
        // clears the opposite bit, which lets the other be asked for again.
        if (looks & toggle.on & ~m_animationState) {
            playAction(toggle.effect);
            m_animationState = (m_animationState & ~toggle.off) | toggle.on;
        }
        if (looks & toggle.off & ~m_animationState) {
            stopAction(toggle.effect);
            // A stopped action leaves the body wherever it had got to, perhaps nearly transparent.
            m_body->setOpacity(engine::kOpaque);
            m_body->setVisible(true);
            if (toggle.changesColour)
                m_body->setColor(engine::kWhite);
            m_animationState = (m_animationState & ~toggle.on) | toggle.off;
        }
    }
}

void PlaneBase::playAnimation(int looks)
{
    if (!m_body) {
        engine::log("PlaneBase::playAnimation the plane action dic is not init!");
        return;
    }
    runBodyAnimation();

    // The frames that lead to a pose depend on the bank that the plane is in.
    struct Transition {
        int look;
        PlanePose fromLevel;
        PlanePose fromLeft;
        PlanePose fromRight;
    };
    constexpr Transition kTransitions[] = {
        {PlaneLook::Normal, PlanePose::Normal, PlanePose::LeftToCentre, PlanePose::RightToCentre},
        {PlaneLook::BankLeft, PlanePose::BankLeft, PlanePose::BankLeft, PlanePose::RightToLeft},
        {PlaneLook::BankRight, PlanePose::BankRight, PlanePose::LeftToRight, PlanePose::BankRight},
        {PlaneLook::Turn, PlanePose::Turn, PlanePose::Turn, PlanePose::Turn},
    };
    for (const Transition& way : kTransitions) {
        // Worked out anew in each round because changePose may have altered the state. In a left
        // bank, a request for BankRight plays LeftToRight and then holds BankRight.
        const PlanePose played = m_animationState & PlaneLook::BankLeft    ? way.fromLeft
                                 : m_animationState & PlaneLook::BankRight ? way.fromRight
                                                                           : way.fromLevel;
        if ((looks & way.look & ~m_animationState) && !changePose(way.fromLevel, played, way.look))
            return;
    }

    switchEffects(looks);
    // Not compared with the state, unlike the looks above, so each request restarts the frames.
    if ((looks & PlaneLook::Broken) && !changePose(PlanePose::Broken, PlanePose::Broken, PlaneLook::Broken))
        return;
    // Look 0 leaves no pose bit set, so a later request for Normal counts as new and replaces
    // these frames.
    if (looks & PlaneLook::Enter)
        changePose(PlanePose::Enter, PlanePose::Enter, 0);
}
