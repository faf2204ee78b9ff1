/*
 * Moves the briefing's two speaker panels in and out with chains of timed actions. Each init
 * places its pictures and starts do_anim_in at once, and the badge, shown near the end, sets the
 * flag that tells the briefing the panel has arrived. do_anim_next then fades the hint in, and
 * do_anim_out takes the parts away one after another. The second panel's exit stores that the
 * stage's briefing was seen, which the first panel reads on its next arrival.
 */
#include "game/hud/BKTalkLayer.h"

#include "engine/action/Actions.h"
#include "game/data/DesignSize.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/effect/SoundPlayer.h"
#include "game/hud/Talking.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/Scenery.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The panels are timed in thirtieths of a second.
constexpr int kTicksPerSecond = 30;

// ticks(15) is 15 / 30 = 0.5 seconds. Without the cast, integer division would turn counts below
// 30 into 0.
constexpr float ticks(int count)
{
    return static_cast<float>(count) / kTicksPerSecond;
}

constexpr float kHintFade = ticks(12);
constexpr std::uint8_t kFlickerOpacity = 50;
constexpr float kFlickerDip = ticks(1);
constexpr float kFlickerRise = ticks(3);
constexpr float kSpeakerFadeOut = ticks(10);
constexpr float kFoldedAngle = 90;

/// Set once this stage's briefing has been seen.
std::string seenKey()
{
    // A current scene of 0 gives "flag_cannot_skip_1".
    return fmt::format("flag_cannot_skip_{}", GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene() + 1);
}

} // namespace

void BKTalkLayer::tuneInPortrait(float wait, float firstFade, float lastFade)
{
    m_portrait->setOpacity(0);
    // Two short dips to kFlickerOpacity make the flicker. For BKTalkLayer1 the fades take 7 + 1 +
    // 3 + 1 + 4 = 16 ticks after a wait of 15, and so end at tick 31.
    m_portrait->runAction(sequence(delay(wait), fadeTo(firstFade, kOpaque), fadeTo(kFlickerDip, kFlickerOpacity),
                                   fadeTo(kFlickerRise, kOpaque), fadeTo(kFlickerDip, kFlickerOpacity),
                                   fadeTo(lastFade, kOpaque)));
}

void BKTalkLayer::showBadgeAfter(float wait)
{
    m_badge->setVisible(false);
    m_badge->runAction(sequence(delay(wait), show(), call(on_anim_in_end)));
}

void BKTalkLayer::on_anim_in_end()
{
    Talking::is_anim_in_end = true;
}

void BKTalkLayer::fadeOutSpeaker()
{
    m_portrait->runAction(fadeOut(kSpeakerFadeOut));
    m_badge->runAction(fadeOut(kSpeakerFadeOut));
}

bool BKTalkLayer1::init()
{
    // The layer sits 148 lower and the background and portrait 148 higher within it, so the two
    // offsets cancel out.
    setPosition(Vec2(0, -148));
    m_background = addAt(*this, anchored(spriteOf("talking/bg.png"), {}), {0, 148});
    m_title = addAt(*this, spriteOf("talking/title.png"), {kScreenCentre.x - kDesignWidth, 360});
    m_portrait = addAt(*this, anchored(spriteOf("talking/girl.png"), {}), {-40, 148});
    m_hint = addAt(*this, spriteOf("talking/skin.png"), {573, 530});
    m_badge = addAt(*this, spriteOf("zhihuibu/14.png"), {370, 573});
    do_anim_in();
    return true;
}

void BKTalkLayer1::do_anim_in()
{
    SoundPlayer::shareSoundPlayer()->Play(SoundId::StoryPanel);
    // The background is anchored at its bottom left corner, so it swings open about that corner.
    m_background->setRotation(kFoldedAngle);
    m_background->runAction(ease(Ease::BackOut, rotateTo(ticks(9), 0)));
    m_title->runAction(sequence(delay(ticks(9)), ease(Ease::BackOut, moveTo(ticks(6), {kScreenCentre.x, 360}))));
    tuneInPortrait(ticks(15), ticks(7), ticks(4));
    m_hint->setOpacity(0);
    // -1 is the default for a key that was never stored. On a first viewing the hint therefore
    // stays invisible until do_anim_next.
    if (BKGetIntegerForKey(seenKey().c_str(), -1) != -1)
        m_hint->runAction(sequence(delay(ticks(15)), fadeIn(kHintFade)));
    showBadgeAfter(ticks(30));
}

void BKTalkLayer1::do_anim_next()
{
    m_hint->initWithFile("talking/next.png");
    // Back to 0 on each call, so that the hint blinks again instead of staying lit.
    m_hint->setOpacity(0);
    m_hint->runAction(fadeIn(kHintFade));
}

void BKTalkLayer1::do_anim_out()
{
    SoundPlayer::shareSoundPlayer()->Play(SoundId::StoryPanel);
    m_hint->setVisible(false);
    fadeOutSpeaker();
    // The parts leave in turn: the speaker fades until tick 10, the title slides off until 15 and
    // the background folds away until 20.
    m_title->runAction(sequence(delay(ticks(10)), moveTo(ticks(5), {kScreenCentre.x + kDesignWidth, 360})));
    m_background->runAction(sequence(delay(ticks(15)), rotateTo(ticks(5), kFoldedAngle)));
}

bool BKTalkLayer2::init()
{
    setPosition(Vec2(0, -90));
    m_background = addAt(*this, anchored(spriteOf("talking/bg0.png"), {}), {0, 80});
    // Starts just beyond the right edge; do_anim_in slides it to 0 and do_anim_out on past the
    // left edge.
    m_title = addAt(*this, anchored(spriteOf("talking/title0.png"), {}), {kDesignWidth, 80});
    m_portrait = addAt(*this, anchored(spriteOf("talking/01a.png"), {1, 0}), {kDesignWidth, 90});
    m_hint = addAt(*this, spriteOf("talking/start.png"), {78, 112});
    m_badge = addAt(*this, spriteOf("quorvane/10.png"), {316, 504});
    do_anim_in();
    return true;
}

void BKTalkLayer2::do_anim_in()
{
    m_background->setRotation(-kFoldedAngle);
    m_background->runAction(ease(Ease::BackOut, rotateTo(ticks(12), 0)));
    m_title->runAction(sequence(delay(ticks(12)), ease(Ease::BackOut, moveTo(ticks(11), {0, 80}))));
    tuneInPortrait(ticks(23), ticks(3), ticks(5));
    showBadgeAfter(ticks(37));
    m_hint->setOpacity(0);
}

void BKTalkLayer2::do_anim_next()
{
    m_hint->runAction(fadeIn(kHintFade));
}

void BKTalkLayer2::do_anim_out()
{
    fadeOutSpeaker();
    m_hint->runAction(sequence(delay(ticks(10)), hide()));
    m_title->runAction(sequence(delay(ticks(11)), moveTo(ticks(4), {-kDesignWidth, 80})));
    m_background->runAction(sequence(delay(ticks(15)), rotateTo(ticks(5), -kFoldedAngle)));
    // Any value but -1 counts as seen, so from now on BKTalkLayer1 shows its hint on arrival for
    // this stage.
    BKSetIntegerForKey(seenKey().c_str(), 1);
}
