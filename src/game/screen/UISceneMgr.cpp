/*
 * Switches front-end screens in two steps. `goToScene` only records the target and starts a short
 * timer; `goToSceneDelay` then builds a new scene, moves the kept layers into it, adds the
 * requested screen and replaces the running scene. `m_busy` is set for that whole time, so one
 * switch finishes before the next is accepted.
 */
#include "game/screen/UISceneMgr.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "game/screen/UIFirstDialog.h"
#include "game/screen/UIMoveCloudLayer.h"
#include "game/screen/achievement/AchieveLayer.h"
#include "game/screen/home/UIHome.h"
#include "game/screen/ranking/RankingList.h"
#include "game/screen/ranking/RankingListLife.h"
#include "game/screen/ranking/UiEntryName.h"
#include "game/screen/select/UIBossSummay.h"
#include "game/screen/select/UiSceneSelectControl.h"
#include "game/screen/store/UIStore.h"
#include "game/screen/upgrade/UIPlaneUpgrade.h"
#include "game/widget/UIBaseLayer.h"

namespace {

constexpr float kSwitchDelay = 0.1F;
constexpr int kCloudZ = -1;
constexpr int kScreenZ = 0;
constexpr int kOverlayZ = 1;

// Accepts null, so callers need not check whether a layer was built.
void detach(engine::Node* layer)
{
    if (layer)
        layer->removeFromParent();
}

// A kept layer may still belong to the running scene.
void moveInto(engine::Scene& scene, engine::Node* layer, int z)
{
    detach(layer);
    if (layer)
        scene.addChild(layer, z);
}

engine::Node* createNicknameEntry()
{
    UiEntryName* screen = UiEntryName::create();
    screen->setFlagRanking();
    return screen;
}

engine::Node* createAchievementList()
{
    AchieveLayer* screen = AchieveLayer::create();
    screen->reset();
    return screen;
}

} // namespace

UISceneMgr* UISceneMgr::getInstance()
{
    if (!mInstance) {
        // The pointer is set before `init` runs, so code that asks for the instance while the home
        // screen is being built gets this one instead of starting a second.
        mInstance = new UISceneMgr;
        mInstance->init();
    }
    return mInstance;
}

void UISceneMgr::clearUISceneMgr()
{
    delete std::exchange(mInstance, nullptr);
}

UISceneMgr::UISceneMgr() = default;

UISceneMgr::~UISceneMgr()
{
    // The running scene can still hold these layers, and would keep them alive after the
    // references here are gone.
    detach(m_clouds);
    detach(m_overlay);
    detach(m_home);
}

bool UISceneMgr::init()
{
    m_clouds.reset(UIMoveCloudLayer::create());
    m_overlay.reset(UIBaseLayer::create());
    m_home.reset(UIHome::create());
    loadAnimCache();
    return true;
}

// The stage display takes this sheet from the caches too.
void UISceneMgr::loadAnimCache()
{
    engine::FrameCache::addSheet("ui2/anim_and_batch.plist", "ui2/anim_and_batch.png");
}

void UISceneMgr::goToScene(ESceneControlID id, bool /*flag*/)
{
    if (m_busy)
        return;
    m_target = id;
    engine::Scheduler::unscheduleAll(this);
    // The second request loses, whatever it asks for: with Store requested at 0 and Home at 0.05
    // seconds, Store opens at 0.1 and Home is forgotten.
    engine::Scheduler::schedule(this, &UISceneMgr::goToSceneDelay, engine::Timing::once(kSwitchDelay));
    m_busy = true;
}

void UISceneMgr::goToSceneDelay()
{
    engine::Scene* scene = engine::Scene::create();
    moveInto(*scene, m_clouds, kCloudZ);
    // Started only once the layer is in the new scene, since the move out of the old one ends the
    // drift.
    if (m_clouds)
        m_clouds->move_map_and_cloud();
    moveInto(*scene, m_overlay, kOverlayZ);
    moveInto(*scene, createScreen(m_target), kScreenZ);
    engine::Director::shared().replaceScene(scene);
    // Cleared last, so a request made while `createScreen` runs is dropped. A screen that wants to
    // move on at once must schedule its request, as `UIFirstDialog` does.
    m_busy = false;
}

engine::Node* UISceneMgr::createScreen(ESceneControlID id)
{
    switch (id) {
    case ESceneControlID::PlaneUpgrade:
        return UIPlaneUpgrade::create();
    case ESceneControlID::BossSelect:
        return UIBossSummay::create();
    case ESceneControlID::Store:
        return UIStore::create();
    case ESceneControlID::FirstRun:
        return UIFirstDialog::create();
    case ESceneControlID::Home:
        // The kept screen may still be in the running scene; `moveInto` takes it out before adding
        // it to the new one, so going from home to home works too.
        return m_home;
    case ESceneControlID::StageSelect:
        return UiSceneSelectControl::create();
    case ESceneControlID::StageRanking:
        return RankingList::create();
    case ESceneControlID::NicknameEntry:
        return createNicknameEntry();
    case ESceneControlID::Achievements:
        return createAchievementList();
    case ESceneControlID::EndlessRanking:
        return RankingListLife::create();
    case ESceneControlID::Empty:
        break;
    }
    // `moveInto` skips null, which leaves a scene of clouds and overlay alone.
    return nullptr;
}
