/*
 * Shows a tutorial step by moving a real widget out of its screen into a touch group above a dark
 * veil, and later putting it back. `init` builds the veil, the group and the guide's scene with
 * its tip. `addGuideTarget` then lifts the widget and records where it came from. `dismiss` must
 * be what ends the guide, as it returns the widget before the guide goes.
 */
#include "game/screen/UIGuide.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/TouchGroup.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/TextEncoding.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/widget/Scenery.h"

#include <array>

namespace {

struct GuideInfo {
    const char* sceneFile;
    const char* tip;
    engine::Vec2 tipPosition;
    const char* statusKey;
};

// `infoOf` uses the value of `e_guide_type` as the index, so the entries must stay in the order of
// that enum.
constexpr std::array kGuides{
    GuideInfo{
        "SceneGuideEnterGame.json", "点击闯关模式，马上开始体验游戏吧"_gb2312, {300, 280}, "guide_show_enter_game"},
    GuideInfo{"SceneGuideStrengthen.json", "试着强化一次飞机"_gb2312, {320, 410}, "guide_show_strengthen"},
    GuideInfo{"SceneGuideUpgradeGun.json", "强化一次攻击，提升飞机攻击力"_gb2312, {300, 370}, "guide_show_upgrade_gun"},
};

constexpr int kGuideZ = 100;
constexpr int kVeilZ = 0;
constexpr int kTargetZ = 1;
constexpr int kSceneZ = 2;
constexpr int kTipZ = 1;
constexpr int kPointerTag = 10011;
constexpr int kTargetPriority = engine::kMenuTouchPriority - 1;
constexpr engine::Color4 kVeilColor{0, 0, 0, 200};

constexpr float kTipFontSize = 28;
constexpr engine::Size kTipBox{380, 100};
constexpr float kTipDelay = 0.3F;
constexpr float kTipFadeTime = 0.4F;

const GuideInfo* infoOf(e_guide_type type)
{
    // A negative value becomes a huge one in this cast, so the single comparison below rejects it
    // as well as values past the end.
    const auto index = static_cast<std::size_t>(type);
    return index < kGuides.size() ? &kGuides[index] : nullptr;
}

} // namespace

UIGuide* UIGuide::create(e_guide_type type)
{
    UIGuide* guide = engine::create<UIGuide>(type);
    if (!guide)
        engine::log("UIGuide::create err!");
    return guide;
}

UIGuide* UIGuide::showOn(engine::Node& screen, e_guide_type type, engine::Widget* target)
{
    UIGuide* guide = create(type);
    if (guide) {
        screen.addChild(guide, kGuideZ);
        guide->addGuideTarget(target);
    }
    return guide;
}

bool UIGuide::init(e_guide_type type)
{
    const GuideInfo* info = infoOf(type);
    if (!info)
        return false;
    m_type = type;
    m_scene = engine::Layout::load(info->sceneFile);
    m_tip = engine::Label::create(IConvConvert_GBKToUTF8(info->tip), "RootSquare.ttf", kTipFontSize, kTipBox,
                                  engine::TextAlign::Left, engine::VerticalAlign::Top);
    if (!m_scene || !m_tip)
        return false;

    // The tip starts at opacity 0 because `fadeIn` needs something to fade from. It is hidden for
    // 0.3 seconds and fully visible after 0.7.
    addAt(*m_scene, m_tip, info->tipPosition, kTipZ)->setOpacity(0);
    m_tip->runAction(
        engine::sequence(engine::hide(), engine::delay(kTipDelay), engine::show(), engine::fadeIn(kTipFadeTime)));

    engine::TouchGroup* targetGroup = engine::TouchGroup::create();
    targetGroup->setTouchPriority(kTargetPriority);
    m_targetGroup = targetGroup;

    addChild(engine::ColorLayer::create(kVeilColor), kVeilZ);
    addChild(m_targetGroup, kTargetZ);
    addChild(m_scene, kSceneZ);
    return true;
}

GuideStatus UIGuide::getGuideShowStatus(e_guide_type type)
{
    const GuideInfo* info = infoOf(type);
    return info ? static_cast<GuideStatus>(BKGetIntegerForKey(info->statusKey)) : GuideStatus::NotShown;
}

void UIGuide::setGuideShowStatus(e_guide_type type, GuideStatus status)
{
    if (const GuideInfo* info = infoOf(type))
        BKSetIntegerForKey(info->statusKey, static_cast<int>(status));
}

void UIGuide::addGuideTarget(engine::Widget* target)
{
    // Without a parent there would be no place to return the widget to.
    if (!target || !target->getParent())
        return;
    // `m_origin` has room for one widget, so an earlier one goes back first. This also covers
    // lifting the same widget twice: otherwise the target group would be recorded as its origin.
    removeGuideTarget();

    // This reference keeps the widget alive while it has no parent. The parent itself is held only
    // as a plain pointer, so it must still exist when the widget returns.
    m_target.reset(target);
    m_origin = {target->getParent(), target->getPosition(), target->getZOrder()};
    // The world position has to be taken while the widget still hangs under its old parent. It
    // then serves as a position in the target group, which assumes that the guide and its screen
    // sit unscaled at the world's origin.
    const engine::Vec2 onScreen = target->convertToWorldSpace({});
    target->removeFromParent(false);
    addAt(*m_targetGroup, target, onScreen);

    if (m_type != e_guide_type::UpgradeGun)
        return;
    if (engine::Node* pointer = m_scene->getChildByTag(kPointerTag))
        pointer->setPosition(onScreen);
}

void UIGuide::removeGuideTarget()
{
    if (!m_target)
        return;
    m_target->removeFromParent(false);
    addAt(*m_origin.parent, m_target.get(), m_origin.position, m_origin.z);
    m_target.reset();
}

void UIGuide::dismiss()
{
    // The widget goes back first, or it would leave the screen together with the guide.
    removeGuideTarget();
    removeFromParent();
}

void UIGuide::setGuideTips(const char* gbkText)
{
    if (gbkText)
        m_tip->setString(IConvConvert_GBKToUTF8(gbkText));
}
