/*
 * Plays a stage in rounds. In each one fly() reads which classes are visible, stops at a result,
 * and otherwise answers a prompt or fights: look, choose a course, steer, then consider the
 * weapons. Game time passes only in the session's calls, so each path through a round has to make
 * one that steps. There is one finger: m_holding, m_grip and m_intended carry its state between
 * rounds, and letGo() has to come before a tap elsewhere.
 */
#include "playtest/pilot/Autopilot.h"

#include "game/data/ItemId.h"
#include "game/data/SceneId.h"
#include "game/data/save/ProgressStore.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/harness/Sight.h"
#include "playtest/pilot/Draws.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::Vec2;

/// Clear of the buttons on either side, and of the pause button.
constexpr engine::Rect kGripArea(150, 60, 340, 300);
/// The plane has not followed the finger by this much, so the game has dropped the touch.
constexpr float kLostGripDistance = 60;
constexpr float kTremorPixels = 5;
// Spent twice for a button: on the way from the plane to it, and on the way back.
constexpr double kReachSeconds = 0.15;
constexpr double kReadingSeconds = 0.3;

constexpr float kLowBlood = 0.35F;
constexpr float kCorneredDanger = 0.5F;
constexpr int kFramesBetweenRescues = 6 * kFramesPerSecond;
constexpr std::size_t kTargetsWorthAPowerShot = 3;

GrivoGameMgr& manager()
{
    return *GrivoGameMgr::shareGrivoGameMgr();
}

Vec2 positionOf(const PlayerBase& plane)
{
    return {plane.getPosX(), plane.getPosY()};
}

std::optional<Outcome> resultIn(const std::set<std::string_view>& onScreen)
{
    if (onScreen.contains("UiAchieveP1") || onScreen.contains("UIBossRanking"))
        return Outcome::Cleared;
    if (onScreen.contains("GameLostDialog") || onScreen.contains("UIBossRankingFailed")
        || onScreen.contains("ChallengeDialog"))
        return Outcome::Lost;
    return std::nullopt;
}

} // namespace

const char* nameOf(Outcome outcome)
{
    // In the order of the enumerators of Outcome, which index it.
    constexpr const char* kNames[] = {"cleared", "lost", "timeout"};
    return kNames[static_cast<int>(outcome)];
}

Autopilot::Autopilot(Session& session, unsigned seed, bool idle)
    : m_session(session)
    , m_tremor(seed)
    , m_idle(idle)
    , m_eyes(seed)
{
}

Outcome Autopilot::fly(double seconds)
{
    // Counted in frames and tested only between rounds, so a round that has begun is finished even
    // if it runs past the deadline.
    const int deadline = m_session.frame() + static_cast<int>(seconds * kFramesPerSecond);
    std::optional<Outcome> result;
    while (!result && m_session.frame() < deadline) {
        const std::set<std::string_view> onScreen = Sight::classes();
        result = resultIn(onScreen);
        if (!result && !answerPrompt(onScreen))
            fight();
    }
    letGo();
    return result.value_or(Outcome::Timeout);
}

bool Autopilot::answerPrompt(const std::set<std::string_view>& onScreen)
{
    const bool tip = std::ranges::any_of(onScreen, [](std::string_view name) { return name.starts_with("BKTip"); });
    if (!tip && !onScreen.contains("Talking"))
        return false;
    // The talking node may be on screen while the fight goes on. It is a prompt only if the game
    // is not playing or the plane is missing or frozen; a tip always is one.
    if (!tip && manager().isPlaying() && Session::plane() && !Session::plane()->isfreezed())
        return false;
    letGo();
    m_session.wait(kReadingSeconds);
    // A tip is answered with the control drawn last. Talk, or a tip without controls, gets a tap
    // at the middle of the grip area, (320, 210).
    const Sight::Nodes buttons = tip ? Sight::controls() : Sight::Nodes();
    m_session.tap(buttons.empty() ? kGripArea.centre() : Sight::centreOf(*buttons.back()));
    return true;
}

void Autopilot::fight()
{
    // Looks even when it will not steer, so that the delayed looks keep coming and a view is ready
    // once the plane can move again.
    const View view = m_eyes.look(m_session.frame(), m_intended);
    const PlayerBase* plane = Session::plane();
    if (m_idle || !plane || plane->isfreezed() || plane->isDead() || !manager().isPlaying()) {
        letGo();
        // Without this step the frame count would stand still and fly() would never reach its
        // deadline.
        m_session.step(Eyes::kFramesBetweenLooks);
        return;
    }
    const Course course = chooseCourse(view, positionOf(*plane), SceneId::isEndless(manager().GetCurrentScene()));
    const auto slip = static_cast<float>(kTremorPixels * bipolar(m_tremor));
    steerTo(course.goal + Vec2(slip, 0));
    useWeapons(view, course);
}

void Autopilot::useWeapons(const View& view, const Course& course)
{
    // Fetched again because steerTo() has stepped the game since fight() checked it.
    const PlayerBase* plane = Session::plane();
    const StatusBar* bar = manager().getStatusBar();
    if (!plane || !bar || plane->isfreezed())
        return;

    const bool weak = static_cast<float>(plane->getRemainLife()) < kLowBlood * static_cast<float>(plane->getLife());
    if (weak && course.danger > kCorneredDanger / 2 && !plane->isInvincible()
        && m_session.frame() >= m_nextRescueFrame) {
        // The larger stock goes first, except that a shield is also preferred when no big target
        // is in view. With 2 shields and 3 bombs, a big target gets the bomb, and otherwise the
        // shield is used. If the shield's button cannot be pressed, the bomb is tried, and the
        // pause before the next rescue starts only after a press.
        const bool shieldFirst = QvtGetTotallItemsHave(ItemId::kShield) > QvtGetTotallItemsHave(ItemId::kBomb);
        const bool shield = QvtGetTotallItemsHave(ItemId::kShield) > 0 && (shieldFirst || !view.bigTarget);
        if ((shield && pressButton("bar/btn_shield.png"))
            || (QvtGetTotallItemsHave(ItemId::kBomb) > 0 && pressButton("bar/btn_dz.png")))
            m_nextRescueFrame = m_session.frame() + kFramesBetweenRescues;
    } else if (bar->getXuliMax() > 0 && bar->getXuliCurrent() >= bar->getXuliMax() && course.danger < kCorneredDanger
               && (view.bigTarget || view.targets.size() >= kTargetsWorthAPowerShot)) {
        // Needs a full gauge and a target worth it, and little danger, because the plane goes
        // unsteered while the finger is at the button.
        pressButton("bar/btn_xuli.png");
    }
}

bool Autopilot::pressButton(std::string_view picture)
{
    const Sight::Nodes buttons = Sight::pictures(picture);
    if (buttons.empty())
        return false;
    // Read before the wait, during which the node may go away.
    const Vec2 centre = Sight::centreOf(*buttons.back());
    letGo();
    m_session.wait(kReachSeconds);
    m_session.tap(centre);
    m_session.wait(kReachSeconds);
    return true;
}

void Autopilot::steerTo(Vec2 goal)
{
    // Not checked for null: fight() has just done so, and no frame has passed since.
    const Vec2 plane = positionOf(*Session::plane());
    if (m_holding && plane.distanceTo(m_intended) > kLostGripDistance)
        letGo();
    // A plane outside the grip area is held by a finger at the area's edge, and the offset is
    // kept. For a plane at (100, 200) the finger goes to (150, 200) and m_grip is (50, 0).
    if (!std::exchange(m_holding, true)) {
        const Vec2 finger(std::clamp(plane.x, kGripArea.x, kGripArea.maxX()),
                          std::clamp(plane.y, kGripArea.y, kGripArea.maxY()));
        m_grip = finger - plane;
        m_intended = plane;
        m_session.press(finger);
    }
    for (int frame = 0; frame < Eyes::kFramesBetweenLooks; ++frame) {
        const Vec2 way = goal - m_intended;
        // Moves by at most one frame's share of the hand's speed, and by no more than the way
        // left, so it stops at the goal instead of swinging past it.
        m_intended += way.normalized() * std::min(way.length(), kHandSpeed / kFramesPerSecond);
        m_session.moveFinger(m_intended + m_grip);
        m_session.step();
    }
}

void Autopilot::letGo()
{
    // Does nothing when the finger is already up, so callers need not ask.
    if (std::exchange(m_holding, false))
        m_session.release();
}

} // namespace playtest
