/*
 * Plays a briefing line by line. init loads the lines and starts the typing timer, but nothing is
 * typed until show_talk_1 puts up a panel and is_anim_in_end turns true. A touch first completes
 * the line, then sends it away; do_next brings the next panel or ends the briefing. Typing and
 * touch both depend on is_anim_in_end and m_shown.
 */
#include "game/hud/Talking.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "game/hud/BKTalkLayer.h"
#include "game/hud/StatusBar.h"
#include "game/stage/GrivoGameMgr.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 1001;
constexpr int kPanelTag = 1002;
constexpr float kTypingInterval = 0.1F;
constexpr float kHintInterval = 0.5F;
constexpr float kPanelExitSeconds = 2.0F / 3;

} // namespace

Talking::~Talking()
{
    is_talking = false;
    is_anim_in_end = false;
}

bool Talking::init()
{
    is_talking = true;
    is_anim_in_end = false;
    readXml("xml/talk_text.xml");

    m_label = BitmapLabel::create(" ", "font/talk_fnt.fnt");
    if (!m_label)
        return false;
    m_label->setAnchorPoint({0, 1});
    // A starting place; showPanel moves the label to the text position of each panel.
    m_label->setPosition(Vec2(235, 415));
    addChild(m_label, 0, kLabelTag);

    schedule(&Talking::logic, kTypingInterval);
    listenForTouches(kMenuTouchPriority, false);
    return true;
}

void Talking::readXml(const char* path)
{
    // Dialogue ids run one ahead of scene numbers, so scene 4 reads id 5. An unreadable file
    // leaves m_lines empty, which show_talk_1 handles.
    if (const std::optional<std::string> table = Files::read(path))
        m_lines = TalkNode::parseDialogue(*table, GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene() + 1);
}

void Talking::registerCallBack(std::function<void()> onEnd)
{
    verify(onEnd != nullptr, "Talking::registerCallBack the param  callBack is NULL");
    m_onEnd = std::move(onEnd);
}

void Talking::show_talk_1()
{
    // Not at once: the caller has yet to register its call-back.
    if (m_lines.empty())
        scheduleOnce(&Talking::finish);
    else
        showPanel();
}

void Talking::showPanel()
{
    removeChildByTag(kPanelTag);
    if (currentLine().getAnchor())
        m_panel = BKTalkLayer1::create();
    else
        m_panel = BKTalkLayer2::create();
    m_label->setPosition(m_panel->getTextPosition());
    addChild(m_panel, -1, kPanelTag);
}

void Talking::logic()
{
    // currentLine does not check its index, so this test also covers a briefing without lines,
    // where no panel arrives.
    if (!is_anim_in_end)
        return;
    // For five characters, m_shown is 6 on the second tick after the last one. The hint timer
    // starts then, and just once for the line, because m_shown counts on.
    if (m_shown == currentLine().getContentLength() + 1)
        schedule(&Talking::show_next, kHintInterval);
    m_label->setString(currentLine().getContentByLength(++m_shown));
}

void Talking::show_next()
{
    m_panel->do_anim_next();
}

bool Talking::touchBegan(const Touch& /*touch*/)
{
    if (!is_anim_in_end)
        return false;
    if (m_shown < currentLine().getContentLength())
        m_shown = currentLine().getContentLength();
    else
        do_anim_out();
    return true;
}

void Talking::do_anim_out()
{
    // Neither typing nor another touch may act on a line that is leaving.
    is_anim_in_end = false;
    unschedule(&Talking::show_next);
    m_label->setString("");
    m_panel->do_anim_out();
    // The wait lets the panel leave before showPanel replaces it or finish removes the layer.
    scheduleOnce(&Talking::do_next, kPanelExitSeconds);
}

void Talking::do_next()
{
    m_shown = 0;
    if (++m_current == std::ssize(m_lines))
        finish();
    else
        showPanel();
}

void Talking::finish()
{
    removeFromParent();
    if (StatusBar* bar = GrivoGameMgr::shareGrivoGameMgr()->getStatusBar())
        bar->do_fly_in_anim();
    if (m_onEnd)
        m_onEnd();
}
