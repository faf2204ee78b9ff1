/*
 * Plays the opening of a stage over the loading cloud, then hands the stage to the player. Each
 * step starts the next through a callback: the story in the first stage, the gate title, the
 * dialogue in campaign stages, and at last stopEnterAnimation. The skip button jumps straight to
 * that last step. It sets m_run.playing, which lets update run, sends the cloud away, and
 * schedules the plane's entry and the music. The timings of texts and grounds are computed
 * separately and have to agree.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/effect/MoveCloud.h"
#include "game/effect/SoundPlayer.h"
#include "game/hud/StatusBar.h"
#include "game/hud/Talking.h"
#include "game/player/PlayerBase.h"
#include "game/stage/CloudGround.h"
#include "game/stage/CloudLabel.h"
#include "game/stage/StageTexts.h"

#include <functional>

namespace {

constexpr float kFontSize = 40;
constexpr engine::Size kStoryBox{560, 360};
constexpr float kJingleDelay = 1;
constexpr float kFadeTime = 1;

/// How long a text stays, and how long the cloud is empty after it.
struct Pace {
    float hold;
    float rest;
};
constexpr Pace kTitlePace{2, 1};
constexpr Pace kStoryPace{3, 3};

// The title takes 1 + 2 + 1 + 1 = 5 seconds, the story 1 + 3 + 1 + 3 = 8.
constexpr float lengthOf(Pace pace)
{
    return kFadeTime + pace.hold + kFadeTime + pace.rest;
}

/// The dark ground under a text fades in over `kGroundFade`, and is whole `kGroundMargin` before the text begins to
/// show; it begins to leave `kGroundMargin` after the text has gone.
constexpr float kGroundFade = 0.6F;
constexpr float kGroundMargin = 0.2F;
// Both sums are 0.8 against a limit of 1. This one also keeps the first delay in groundThrough
// from becoming negative for a text that shows at kJingleDelay.
static_assert(kGroundFade + kGroundMargin <= kJingleDelay, "the ground is whole before the first text shows");
static_assert(kGroundMargin + kGroundFade < kTitlePace.rest, "the ground is gone before what follows a text");

constexpr engine::Vec2 kSkipButtonPlace{500, 480};
constexpr float kSkipButtonMargin = 50;
constexpr int kSkipBlinksPerSecond = 3;

constexpr float kCloudExitTime = 4;
constexpr float kCloudExitAcceleration = 1200;
constexpr float kPlaneEntryDelay = 1;
constexpr float kMusicDelay = 4;
constexpr GrivoGameMgr::Zoom kOpeningZoom{0.5f, 1.5f, 1.5f, 1.2f};

struct Entrance {
    float peakScale;
    float duration;
    engine::Vec2 from;
    engine::Vec2 via;
};
constexpr Entrance kSwoop{1.3f, 1.2f, {320, 0}, {320, 520}};
constexpr Entrance kEndlessEntrance{1.0f, 0.1f, {320, 240}, {320, 240}};

void playSoundCallfunc()
{
    engine::log("GrivoGameMgr::playSoundCallfunc play sound");
    engine::Audio::setMusicVolume(1);
    SoundPlayer::shareSoundPlayer()->PlayMusic("sounds/mission_start.ogg", false);
}

// The callback comes after the rest, so what follows a text begins on an empty cloud.
engine::Action* fadeThrough(Pace pace, std::function<void()> then)
{
    return engine::sequence(engine::fadeIn(kFadeTime), engine::delay(pace.hold), engine::fadeOut(kFadeTime),
                            engine::delay(pace.rest), engine::call(std::move(then)));
}

// For the first text of an intro, whichever it is, so the sound plays once and starts together
// with that text.
engine::Action* afterJingle(engine::Action* action)
{
    return engine::sequence(engine::delay(kJingleDelay), engine::call(playSoundCallfunc), action);
}

// A title that shows at 1 second has its ground start at 0.2 and stand whole at 0.8. The text is
// gone at 5, the ground holds for 4.4 seconds until 5.2 and has faded at 5.8, just before the next
// step at 6.
engine::Action* groundThrough(float textShowsAt, Pace pace)
{
    return engine::sequence(engine::delay(textShowsAt - kGroundMargin - kGroundFade), engine::fadeIn(kGroundFade),
                            engine::delay(kGroundMargin + kFadeTime + pace.hold + kFadeTime + kGroundMargin),
                            engine::fadeOut(kGroundFade));
}

/// A text that begins to fade in `showsAt` seconds from now, at `pace`, on a dark ground that comes before it and
/// leaves after it. Without a font an empty node stands in, so that the intro still runs its course.
engine::Node* addHiddenText(MoveCloud& cloud, int tag, const char* text, float showsAt, Pace pace,
                            engine::Size box = {})
{
    engine::Label* label = createCloudLabel(text, kFontSize, box);
    engine::Node* node = label ? label : engine::Node::create();
    node->setOpacity(0);
    cloud.addChild(node, tag, tag);
    // The ground runs on its own clock from now, while the caller starts the text's action.
    // showsAt must therefore match the moment when that action really begins the fade.
    if (CloudGround* ground = label ? CloudGround::under(*label) : nullptr)
        ground->runAction(groundThrough(showsAt, pace));
    return node;
}

void addSkipButton(MoveCloud& cloud)
{
    // If the picture is missing there is no button, and skipStory then ignores touches.
    if (auto* button = engine::Sprite::create("ui/skip_story.jpeg")) {
        button->setPosition(kSkipButtonPlace);
        button->runAction(engine::repeatForever(engine::blink(1, kSkipBlinksPerSecond)));
        cloud.addChild(button, StageTag::SkipButton, StageTag::SkipButton);
    }
}

void dismiss(MoveCloud& cloud)
{
    for (const int tag : {StageTag::GateTitle, StageTag::OpeningStory, StageTag::SkipButton})
        cloud.removeChildByTag(tag);
    // The cloud thins from opaque to nothing in 4 seconds and is told to stop after the same time.
    // Touches are switched off so that the button cannot end the intro twice.
    cloud.accMoveCloud(kCloudExitTime, kCloudExitAcceleration, engine::kOpaque, 0, 0);
    cloud.stopMoveCloud(kCloudExitTime);
    cloud.setTouchEnabled(false);
}

} // namespace

void GrivoGameMgr::playEnterAnimation()
{
    // Holds update back after its first frame; stopEnterAnimation lifts this again.
    m_run.playing = false;
    if (engine::verify(m_sceneParent != nullptr, "GrivoGameMgr::playEnterAnimation the parent is not init"))
        m_run.introCloud.reset(m_sceneParent->getChildByTag<MoveCloud>(StageTag::LoadingCloud));
    MoveCloud* cloud = m_run.introCloud;
    // Without a cloud the intro is passed over and the stage starts at once, instead of waiting
    // for callbacks that would not come.
    if (!cloud) {
        engine::log("GrivoGameMgr::playEnterAnimation the move cloud is NULL");
        stopEnterAnimation();
        return;
    }

    cloud->removeChildByTag(StageTag::LoadingTip);
    cloud->setTouchCallBack(std::bind_front(&GrivoGameMgr::skipStory, this));
    cloud->setTouchEnabled(true);
    m_statusBar->HideBar();
    // Other modes get no button, so their title runs its full time.
    if (SceneId::isCampaign(m_run.sceneId))
        addSkipButton(*cloud);
    startTitles();
    if (PlayerBase* plane = localPlayer()) {
        plane->freeze();
        plane->setVisible(false);
        // It would show through the cloud. The entrance brings it back.
        plane->setShadowVisible(false);
    }
}

void GrivoGameMgr::startTitles()
{
    const bool withStory = m_run.sceneId == 0;
    // In the first stage the title shows at 1 + 8 = 9 seconds, the moment when the story's action
    // ends and calls showGateTitle. In other stages it shows at 1. The title is created now in
    // both cases, since its ground is timed from here.
    const float titleShowsAt = kJingleDelay + (withStory ? lengthOf(kStoryPace) : 0);
    engine::Node* title =
        addHiddenText(*m_run.introCloud, StageTag::GateTitle, g_gateTips[m_run.sceneId], titleShowsAt, kTitlePace);
    if (withStory) {
        engine::Node* story = addHiddenText(*m_run.introCloud, StageTag::OpeningStory, g_gameStoryTips, kJingleDelay,
                                            kStoryPace, kStoryBox);
        story->runAction(afterJingle(fadeThrough(kStoryPace, [this] { showGateTitle(); })));
    } else if (SceneId::isCampaign(m_run.sceneId)) {
        // Campaign stages go on to the dialogue, other modes straight to play.
        title->runAction(afterJingle(fadeThrough(kTitlePace, [this] { show_talk(); })));
    } else {
        title->runAction(afterJingle(fadeThrough(kTitlePace, [this] { stopEnterAnimation(); })));
    }
}

// The title has been hidden on the cloud since startTitles and gets its action only now. The
// jingle is left out because it came with the story.
void GrivoGameMgr::showGateTitle()
{
    if (engine::Node* title = m_run.introCloud->getChildByTag(StageTag::GateTitle))
        title->runAction(fadeThrough(kTitlePace, [this] { show_talk(); }));
}

void GrivoGameMgr::show_talk()
{
    // LoadSceneModeData adds the dialogue to the scene parent for campaign stages. Its callback is
    // what ends the intro there.
    if (Talking* dialogue = m_sceneParent ? m_sceneParent->getChildByTag<Talking>(StageTag::Dialogue) : nullptr) {
        dialogue->show_talk_1();
        dialogue->registerCallBack([this] { stopEnterAnimation(); });
    }
}

void GrivoGameMgr::skipStory(MoveCloud* cloud, const engine::Touch& touch)
{
    const engine::Node* button = cloud->getChildByTag(StageTag::SkipButton);
    if (!button)
        return;
    const engine::Vec2 offset = touch.location - button->getPosition();
    // The touch area reaches 50 beyond the button on each side: a button of 200 by 80 answers
    // within 150 across and 90 up or down from its position.
    const engine::Vec2 reach = button->getContentSize().centre() + engine::Vec2(kSkipButtonMargin, kSkipButtonMargin);
    if (std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y) {
        stopEnterAnimation();
        // stopEnterAnimation flies the bar in for boss mode alone, and the skip button belongs to
        // campaign stages, so it is done here.
        m_statusBar->do_fly_in_anim();
    }
}

void GrivoGameMgr::stopEnterAnimation()
{
    // The clocks are zeroed together with this flag, so cloud scripts and distance count from the
    // start of play and not from the intro.
    m_run.playing = true;
    m_gamingTime = 0;
    m_run.time = 0;
    if (m_run.introCloud)
        dismiss(*m_run.introCloud);
    if (m_sceneParent)
        m_sceneParent->removeChildByTag(StageTag::Dialogue);

    StopCamera(0);
    // Dropped before it is scheduled again, so that one entry at most is pending.
    unschedule(&GrivoGameMgr::palyPlayerEnter);
    scheduleOnce(&GrivoGameMgr::palyPlayerEnter, kPlaneEntryDelay);
    m_statusBar->UnhideBar();
    if (SceneId::isBossMode(m_run.sceneId))
        m_statusBar->do_fly_in_anim();
    SoundPlayer::shareSoundPlayer()->Play(SoundId::FlyIn);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Go);
    // Four seconds is also the length of the cloud's exit, so the music sets in as the sky clears.
    scheduleOnce(&GrivoGameMgr::playBackgroundMusicUpdate, kMusicDelay);
    zoomOn(kStageCentre, kOpeningZoom);
}

void GrivoGameMgr::palyPlayerEnter()
{
    if (PlayerBase* plane = localPlayer()) {
        const Entrance& entrance = SceneId::isEndless(m_run.sceneId) ? kEndlessEntrance : kSwoop;
        plane->setVisible(true);
        plane->setPosition(kSwoop.from.x, kSwoop.from.y);
        plane->playEntance(entrance.peakScale, entrance.duration, entrance.from, entrance.via);
    }
    // Runs 1 second after the cloud was dismissed, while its exit of 4 seconds is still under way.
    // The stage gives up its own hold on the cloud here.
    m_run.introCloud.reset();
}
