/*
 * Runs a stage layer from its loading cloud to its unloading. init prepares the game manager and
 * delays the load; sceneAround then covers the scene with the cloud through addOverCloud and
 * registers the layer. Once the resources report done, initSenceElement builds the stage, takes
 * the shared manager in as a child and starts the frame updates, which are passed on to it. The
 * destructor undoes this by releasing the handle and sending the unload command.
 */
#include "game/stage/KestrixScene.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ResourceMgr.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/effect/MoveCloud.h"
#include "game/host/ZanvoSdk.h"
#include "game/stage/CloudLabel.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/StageTexts.h"

namespace {

constexpr float kLoadDelay = 0.3f;
constexpr float kTipFontSize = 32;
constexpr engine::Size kTipBox{480, 480};

std::size_t g_loadingTipIndex = 0;

void sendEventOnce(const char* event, const char* key)
{
    constexpr int kNotSent = 100;
    constexpr int kSent = 200;
    // A missing key reads as 100, so the event is sent. The stored 200 stops it on later runs, and
    // the flush writes it out without waiting for another save.
    if (BKGetIntegerForKey(key, kNotSent) != kNotSent)
        return;
    ZanvoSdkOsSetEvent(event, event);
    BKSetIntegerForKey(key, kSent);
    engine::Settings::flush();
}

/// The cloud carries on from the last stage's settlement cloud, if that is still there.
MoveCloud* addLoadingCloud(engine::Node* scene, int z, int tag)
{
    MoveCloud* cloud = MoveCloud::create();
    if (!engine::verify(cloud != nullptr, "KestrixScene addMoveCloud create moveCloud err!"))
        return nullptr;

    engine::Vec2 corner;
    int opacity = 0;
    float speed = 0;
    GrivoGameMgr::shareGrivoGameMgr()->getSettlementCloudPos(&corner.x, &corner.y, &opacity, &speed);
    cloud->startMoveCloud(speed, opacity, scene, z);
    cloud->setTag(tag);
    cloud->setCloudInfo(corner.x, corner.y, opacity, speed);
    return cloud;
}

} // namespace

KestrixScene::~KestrixScene()
{
    // The manager is a shared object that was added as a child, so it is detached here before it
    // is told to unload the stage.
    removeAllChildren();
    GrivoGameMgr* manager = GrivoGameMgr::shareGrivoGameMgr();
    manager->releaseSceneHandle(this);
    manager->SendCommand(GAME_COMMAND_UNLOAD_SCENE);
}

engine::Scene* KestrixScene::sceneAround(KestrixScene* layer)
{
    engine::Scene* scene = engine::Scene::create();
    if (layer) {
        scene->addChild(layer, StageSceneZ::StageLayer);
        layer->addOverCloud(scene, StageSceneZ::LoadingCloud, StageTag::LoadingCloud);
    }
    return scene;
}

bool KestrixScene::init()
{
    ZanvoSdkOsSetEvent("SCENE_SELECT", m_traits.name);
    if (m_traits.onceEvent)
        sendEventOnce(m_traits.onceEvent, m_traits.onceKey);
    GrivoGameMgr::shareGrivoGameMgr()->Init();
    // The delay lets init return and the scene be put together, with its cloud and recorded scene
    // id, before loading asks for that id.
    scheduleOnce(&KestrixScene::AsyInitUpdate, kLoadDelay);
    return true;
}

void KestrixScene::addOverCloud(engine::Node* scene, int z, int tag)
{
    if (MoveCloud* cloud = addLoadingCloud(scene, z, tag)) {
        const char* tip = g_loadingTips[g_loadingTipIndex];
        cloud->addChild(createCloudLabel(tip, kTipFontSize, kTipBox, engine::VerticalAlign::Centre),
                        StageTag::LoadingTip, StageTag::LoadingTip);
    }
    // Registers the layer even when no cloud could be made, so the stage still loads without its
    // cover.
    GrivoGameMgr::shareGrivoGameMgr()->SetSceneHandle(this, scene);
    // Wraps at the end of the list: with five tips, index 4 is followed by 0. The index outlives
    // the layer, so the next stage shows the next tip.
    g_loadingTipIndex = (g_loadingTipIndex + 1) % g_loadingTips.size();
}

int KestrixScene::sceneId() const
{
    return KestrixGamer::shareKestrixGamer()->m_sceneId;
}

void KestrixScene::AsyInitUpdate()
{
    // Unloading the stage, which the destructor does, makes the resource manager forget this callback.
    ResourceMgr::shareResourceMgr()->loadResource(
        sceneId(), [this](float progress, int done) { loadingCallBack(progress, done); });
}

void KestrixScene::loadingCallBack(float progress, int done)
{
    // Any nonzero done builds the stage; until then the progress is only logged.
    if (done != 0)
        initSenceElement();
    else
        engine::log("{}::loadingCallBack {}", m_traits.name, fmt::format(fmt::runtime(m_traits.progressLog), progress));
}

bool KestrixScene::initSenceElement()
{
    // The stage is built before updates are scheduled, so this layer forwards no frame to the
    // manager while the stage is incomplete.
    buildStage();
    addChild(GrivoGameMgr::shareGrivoGameMgr(), m_traits.managerZ);
    scheduleUpdate();
    return true;
}

void KestrixScene::buildStage()
{
    // Both flags travel in one command, with the scene id as its argument.
    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_GENERATE_MAP | GAME_COMMAND_LOAD_SCENE, sceneId());
}

void KestrixScene::update(float dt)
{
    GrivoGameMgr::shareGrivoGameMgr()->update(dt);
}
