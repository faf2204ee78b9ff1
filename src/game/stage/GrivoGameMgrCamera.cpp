/*
 * Shakes and zooms the running stage through scheduled updates. A shake displaces the scenery
 * layers for a fixed number of steps and then puts them back. A zoom scales and shifts
 * m_stageLayer: cameraMoveToUpdate brings it in, cameraFollowToUpdate holds it, and StopCamera
 * either resets it or starts another zoom for the way back. The zoom's state is in m_camera, which
 * zoomOn overwrites as a whole.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "game/boss/BossMgr.h"
#include "game/effect/HoleNode.h"
#include "game/enemy/EnemyMgr.h"
#include "game/hud/StatusBar.h"
#include "game/stage/KestrixScene.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"
#include "game/util/CommonUtil.h"
#include "game/util/GeometryUtil.h"

namespace {

constexpr int kShakeSteps = 30;

/// Where a layer of that scale must stand for `point` to stay where it is on the screen.
engine::Vec2 positionKeeping(engine::Vec2 point, float scale)
{
    // At scale 2 a point 100 right of the centre is pushed 100 further out, and the result of -100
    // brings it back.
    return (point - kStageCentre) * (1 - scale);
}

} // namespace

void GrivoGameMgr::ShakeScene(int radius)
{
    // A shake in progress is left to finish, so a second call changes neither its radius nor its
    // remaining steps.
    if (isScheduled(&GrivoGameMgr::ShakeSceneUpdate))
        return;
    m_run.shakeRadius = radius;
    m_run.shakeSteps = kShakeSteps;
    schedule(&GrivoGameMgr::ShakeSceneUpdate);
}

void GrivoGameMgr::ShakeSceneUpdate()
{
    int dx = 0;
    int dy = 0;
    CommonUtil::GetRaduisPointEx(m_run.shakeRadius, &dx, &dy);
    if (m_run.shakeSteps > 0) {
        displaceScenery({dx, dy});
        --m_run.shakeSteps;
    } else {
        displaceScenery({});
        unschedule(&GrivoGameMgr::ShakeSceneUpdate);
    }
}

// The offset replaces each position instead of adding to it, so steps do not pile up and a zero
// offset is the way home.
void GrivoGameMgr::displaceScenery(engine::Vec2 offset)
{
    for (const ScrollingLayer& layer : stageRow(mapRowOf(m_run.sceneId)).layers()) {
        if (engine::Node* map = getChildByTag(layer.tag))
            map->setPosition(offset);
    }
    EnemyMgr::shareEnemyMgr()->getGroundLayer()->setPosition(offset);
    EnemyMgr::shareEnemyMgr()->getShadowLayer()->setPosition(offset);
    for (int i = 0; i < HoleNode::kLayerCount; ++i)
        HoleNode::shareHoleNode(i)->setPosition(offset);
    BossMgr::shareBossMgr()->setPosition(offset);
    if (m_statusBar)
        m_statusBar->setPosition(offset);
}

void GrivoGameMgr::CameraScaleTo(engine::Vec2 focus, float zoomTime, float holdTime, float returnTime, float scale)
{
    zoomOn(focus, {zoomTime, holdTime, returnTime, scale});
}

void GrivoGameMgr::zoomOn(engine::Vec2 focus, const Zoom& zoom)
{
    if (!m_stageLayer)
        return;
    cancelCameraPhases();

    const float scale = m_stageLayer->getScale();
    // Inverts positionKeeping to find the point that the layer now holds still, so a zoom can
    // start in the middle of another without a jump. Scale 1.5 and position -50 give a pivot 100
    // from the centre. At scale 1 the division would be by zero.
    const engine::Vec2 pivot =
        GeometryUtil::isZero(1 - scale) ? kStageCentre : kStageCentre + m_stageLayer->getPosition() / (1 - scale);
    m_camera = {.startScale = scale, .pivot = pivot, .focus = focus, .zoom = zoom};
    schedule(&GrivoGameMgr::cameraMoveToUpdate);
}

void GrivoGameMgr::cameraMoveToUpdate(float dt)
{
    if (!m_stageLayer) {
        cancelCameraPhases();
        engine::log("GrivoGameMgr::cameraMoveToUpdate the target is NULL");
        return;
    }

    const Zoom& zoom = m_camera.zoom;
    m_camera.elapsed += dt;
    if (m_camera.elapsed > zoom.zoomTime) {
        m_camera.elapsed = 0;
        m_stageLayer->setScale(zoom.scale);
        m_stageLayer->setPosition(positionKeeping(m_camera.focus, zoom.scale));
        unschedule(&GrivoGameMgr::cameraMoveToUpdate);
        schedule(&GrivoGameMgr::cameraFollowToUpdate);
        return;
    }

    const float progress = m_camera.elapsed / zoom.zoomTime;
    const float scale = m_camera.startScale + (zoom.scale - m_camera.startScale) * progress;
    const engine::Vec2 aboutPivot = positionKeeping(m_camera.pivot, scale);
    m_stageLayer->setScale(scale);
    // Slides from holding the old pivot to holding the focus: progress 0 leaves the layer where it
    // stood.
    m_stageLayer->setPosition(aboutPivot + (positionKeeping(m_camera.focus, scale) - aboutPivot) * progress);
}

void GrivoGameMgr::cameraFollowToUpdate(float dt)
{
    m_camera.elapsed += dt;
    if (m_camera.elapsed > m_camera.zoom.holdTime)
        StopCamera(m_camera.zoom.returnTime);
}

void GrivoGameMgr::StopCamera(float returnTime)
{
    cancelCameraPhases();
    if (returnTime > 0) {
        zoomOn(kStageCentre, {.zoomTime = returnTime});
    } else if (m_stageLayer) {
        m_stageLayer->setPosition(0, 0);
        m_stageLayer->setScale(1);
    }
}

void GrivoGameMgr::cancelCameraPhases()
{
    unschedule(&GrivoGameMgr::cameraMoveToUpdate);
    unschedule(&GrivoGameMgr::cameraFollowToUpdate);
}
