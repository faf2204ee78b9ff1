/*
 * Runs the clouds behind the settlement page and, after the last stage, the closing story.
 * playSettlementAnimation creates m_settlementCloud, and the later steps build on it:
 * playGameEndAnimation lays a blackout over it, and playEndingStory then hangs the text lines on
 * it and schedules ShowLoadingPage. Once stopSettlementAnimation has dropped the cloud,
 * playGameEndAnimation does nothing.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/action/Actions.h"
#include "game/data/DesignSize.h"
#include "game/effect/MoveCloud.h"
#include "game/hud/UiAchieveP1.h"
#include "game/stage/CloudLabel.h"
#include "game/stage/StageTexts.h"

namespace {

constexpr float kLoadingCloudSpeed = 100;
constexpr float kRollInSpeed = 1200;
constexpr float kRollInBraking = -540;
constexpr float kRollInTime = 2;
constexpr int kRollInOpacity = 64;

constexpr int kBlackoutZ = 1200;
constexpr float kBlackoutInTime = 1;
constexpr float kBlackoutTime = 2;
constexpr float kBlackoutOutTime = 2;

constexpr float kLineHeight = 48;
constexpr float kLineFontSize = 28;
constexpr engine::Color kLineColour{125, 125, 125};

engine::Label* createEndingLine(const char* text, float top)
{
    auto* line = engine::Label::create(text, kStageFont, kLineFontSize, {kDesignWidth, kLineHeight},
                                       engine::TextAlign::Centre, engine::VerticalAlign::Centre);
    if (line) {
        line->setColor(kLineColour);
        addCloudRim(*line);
        line->setOpacity(0);
        line->setAnchorPoint({0, 1});
        line->setPosition(0, top);
    }
    return line;
}

} // namespace

void GrivoGameMgr::playSettlementAnimation()
{
    m_settlementCloud.reset(MoveCloud::create());
    if (m_settlementCloud) {
        m_settlementCloud->startMoveCloud(kRollInSpeed, kRollInOpacity, this, StageZ::SettlementCloud);
        // Braking by 540 a second for 2 seconds takes the speed from 1200 to 120, so the cloud is
        // still drifting when the roll-in ends.
        m_settlementCloud->accMoveCloud(kRollInTime, kRollInBraking, kRollInOpacity, engine::kOpaque, 0);
    }
    addChild(UiAchieveP1::create(), StageZ::Settlement, StageTag::Settlement);
}

void GrivoGameMgr::stopSettlementAnimation()
{
    if (m_settlementCloud)
        m_settlementCloud->stopMoveCloud(0);
    m_settlementCloud.reset();
}

// The outputs get resting values first, so the caller has usable numbers even when there is no
// cloud.
void GrivoGameMgr::getSettlementCloudPos(float* x, float* y, int* opacity, float* speed) const
{
    *x = 0;
    *y = 0;
    *opacity = engine::kOpaque;
    *speed = kLoadingCloudSpeed;
    if (m_settlementCloud)
        m_settlementCloud->getCloudInfo(x, y, opacity, speed);
}

void GrivoGameMgr::playGameEndAnimation()
{
    if (!m_settlementCloud)
        return;
    auto* blackout = engine::ColorLayer::create(engine::withAlpha(engine::kBlack, 0));
    m_settlementCloud->addChild(blackout, kBlackoutZ);
    // The story starts after 1 + 2 + 2 = 5 seconds, when the blackout is clear again.
    blackout->runAction(engine::sequence(engine::fadeIn(kBlackoutInTime), engine::delay(kBlackoutTime),
                                         engine::fadeOut(kBlackoutOutTime),
                                         engine::call([this] { playEndingStoryCallFunc(); })));
}

void GrivoGameMgr::playEndingStoryCallFunc()
{
    playEndingStory({.fadeInFrom = 450, .fadeInTo = 530, .fadeOutFrom = 570, .fadeOutTo = 650, .speed = 30});
}

// Needs a live m_settlementCloud and a speed other than zero, by which every distance is divided.
void GrivoGameMgr::playEndingStory(const Crawl& crawl)
{
    const auto travel = [&](float from, float to) { return (to - from) / crawl.speed; };
    const float end = crawl.fadeOutTo + kLineHeight;
    float y = crawl.fadeInFrom;
    int tag = StageTag::FirstEndingLine;
    for (const char* text : g_endingStoryTips) {
        if (engine::Label* line = createEndingLine(text, y)) {
            m_settlementCloud->addChild(line, StageTag::FirstEndingLine, tag++);
            line->runAction(engine::moveTo(travel(y, end), {0, end}));
            // Runs beside the move, timed by the same heights. At speed 30 the first line fades in
            // over 80/30, about 2.7 seconds, and is removed at height 650 after 6.7. The second
            // starts 48 lower and so waits 1.6 seconds before fading in.
            line->runAction(engine::sequence(
                engine::delay(travel(y, crawl.fadeInFrom)), engine::fadeIn(travel(crawl.fadeInFrom, crawl.fadeInTo)),
                engine::delay(travel(crawl.fadeInTo, crawl.fadeOutFrom)),
                engine::fadeOut(travel(crawl.fadeOutFrom, crawl.fadeOutTo)), engine::removeSelf()));
        }
        // Lowered even if a label could not be made, so the other lines keep their places.
        y -= kLineHeight;
    }
    // y is now one line below the last, so the page comes 96/30 = 3.2 seconds after that line has
    // gone.
    scheduleOnce(&GrivoGameMgr::ShowLoadingPage, travel(y, end));
}
