/*
 * Owns one cloud effect, tinted grey, and draws a dusk gradient over it. Creating the layer does
 * not start the clouds; `move_map_and_cloud` does, and has to be called again for each new scene.
 */
#include "game/screen/UIMoveCloudLayer.h"

#include "game/effect/MoveCloud.h"

namespace {

constexpr int kGrey = 100;
constexpr float kSpeed = 120;
constexpr int kCloudZ = -1;
constexpr engine::Color4 kDuskAbove{12, 60, 140, 110};
constexpr engine::Color4 kDuskBelow{190, 120, 70, 70};

} // namespace

UIMoveCloudLayer::~UIMoveCloudLayer()
{
    if (m_cloud)
        m_cloud->stopMoveCloud(0);
}

bool UIMoveCloudLayer::init()
{
    initMapLayer();
    addChild(engine::GradientLayer::create(kDuskAbove, kDuskBelow, {0, -1}));
    return true;
}

void UIMoveCloudLayer::initMapLayer()
{
    m_cloud.reset(MoveCloud::create());
    if (m_cloud)
        m_cloud->setTintAtOnce(kGrey, kGrey, kGrey);
}

void UIMoveCloudLayer::move_map_and_cloud()
{
    if (!m_cloud)
        return;
    // Stopping first lets this be called while the clouds already drift.
    m_cloud->stopMoveCloud(0);
    m_cloud->startMoveCloud(kSpeed, engine::kOpaque, this, kCloudZ);
}
