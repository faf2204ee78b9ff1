/*
 * Builds the sea from a plain colour, waves, one background picture and a batch of sprites placed
 * from a fixed table. `buildStage` adds and tags the nodes, and the later steps find them again by
 * tag. `UpdateLogical` moves the picture and the batch down by the same distance, while the waves
 * run on their own scheduled update. `resetMapElements` returns picture and batch to the start of
 * the map, so it has to run after both have been added.
 */
#include "game/stage/OceanScene.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "game/data/SceneId.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/StageLayout.h"
#include "game/stage/WaveLayer.h"

namespace {

// Equal to the default speed of `WaveLayer`, which `buildStage` leaves as it is, so the waves keep
// pace with the picture and the elements.
constexpr float kScrollSpeed = 80;
constexpr engine::Color4 kNavySea{17, 34, 60, 255};
constexpr const char* kElementSheet = "map/1/l2/ocean_element.plist";
constexpr const char* kElementTexture = "map/1/l2/ocean_element.jpeg";

enum Z : int { SeaZ, SurfaceZ, ElementsZ, ManagerZ = 4 };
enum Tag : int { BackgroundTag = 1, WavesTag, ElementsTag };

enum class Kind { Boat, Ship, Platform, Rock };
// Indexed by the number of a `Kind`, so both lists must keep the same order: `Ship` is 1 and gives
// "navi".
constexpr const char* kFramePrefixes[]{"boat", "navi", "platform", "rock"};

struct OceanElement {
    Kind kind;
    int index;
    int x; ///< The picture's upper left corner, from the map's.
    // Counted downwards from the map's top, so elements with a large y are met first and those
    // with a small one last.
    int y;
    int rotation;
};

constexpr int kMapHeight = 13632;
constexpr OceanElement g_oceanElements[]{
    {Kind::Platform, 0, 0, 5680, 0}, {Kind::Platform, 1, 0, 12289, 0}, {Kind::Rock, 0, 0, 1085, 0},
    {Kind::Rock, 1, 190, 1335, 0},   {Kind::Rock, 2, 0, 4867, 0},      {Kind::Rock, 3, 0, 6528, 0},
    {Kind::Rock, 4, 185, 8468, 0},   {Kind::Rock, 5, 410, 11705, 0},   {Kind::Boat, 0, 311, 5832, 0},
    {Kind::Boat, 2, 262, 5870, 0},   {Kind::Boat, 7, 199, 5897, 0},    {Kind::Boat, 6, 145, 5927, 0},
    {Kind::Boat, 5, 89, 5956, 0},    {Kind::Boat, 2, 24, 6077, 90},    {Kind::Boat, 2, 66, 6123, 90},
    {Kind::Boat, 1, 59, 6162, 0},    {Kind::Boat, 0, 193, 6211, 0},    {Kind::Boat, 3, 436, 6235, 0},
    {Kind::Boat, 4, 4, 6343, 0},     {Kind::Ship, 0, 79, 6451, 0},     {Kind::Ship, 0, 245, 6529, 0},
    {Kind::Ship, 0, 301, 6723, 0},   {Kind::Ship, 0, 308, 6921, 0},    {Kind::Ship, 0, 493, 11640, 0},
    {Kind::Ship, 0, 331, 11712, 0},  {Kind::Ship, 0, 414, 11712, 0},   {Kind::Ship, 0, 379, 11903, 0},
    {Kind::Ship, 0, 527, 12045, 0},
};

/// The first ocean stage keeps the far end of the map clear for its boss.
bool isLeftOut(const OceanElement& element, int sceneId)
{
    constexpr int kFirstOceanStage = 1;
    constexpr int kClearWaterEnd = 4999;
    // Of the rocks in the table, those at 1085, 1335 and 4867 are dropped in that stage, and the
    // one at 6528 stays.
    return sceneId == kFirstOceanStage && element.kind == Kind::Rock && element.y <= kClearWaterEnd;
}

void moveDown(engine::Node* node, float distance)
{
    // A lookup by tag may find nothing, so a null node is accepted and left alone.
    if (node)
        node->setPositionY(node->getPositionY() - distance);
}

} // namespace

OceanScene::OceanScene()
    : KestrixScene({.name = "OceanScene",
                    .managerZ = ManagerZ,
                    .onceEvent = "ACTUAL_PLAYER",
                    .onceKey = "sended_msg_actual_player"})
{
}

// Does not call the base version. The stage table lists no scrolling layers for the ocean, and the
// picture and elements added here take their place.
void OceanScene::buildStage()
{
    addChild(engine::ColorLayer::create(sceneId() == SceneId::kLastStage ? kDarkSea : kNavySea), SeaZ);
    if (WaveLayer* waves = WaveLayer::create()) {
        waves->startMove();
        addChild(waves, SurfaceZ, WavesTag);
    }
    if (auto* background = engine::Sprite::create("map/1/l0/0.jpeg")) {
        background->setAnchorPoint({0, 1});
        addChild(background, SurfaceZ, BackgroundTag);
    }
    // The sheet has to be registered before `setMapElements` looks its frames up by name.
    engine::FrameCache::addSheet(kElementSheet, kElementTexture);
    engine::Node* batch = engine::SpriteBatch::create(kElementTexture);
    setMapElements(batch);
    addChild(batch, ElementsZ, ElementsTag);
    resetMapElements();

    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_LOAD_SCENE, sceneId());
}

void OceanScene::setMapElements(engine::Node* batch) const
{
    if (!batch) {
        engine::logError("OceanScene::setMapElements the param is err!");
        return;
    }
    for (const OceanElement& element : g_oceanElements) {
        if (isLeftOut(element, sceneId()))
            continue;
        // A ship of index 0 becomes "navi_0.png".
        const std::string name =
            fmt::format("{}_{}.png", kFramePrefixes[static_cast<int>(element.kind)], element.index);
        engine::SpriteFrame* frame = engine::FrameCache::find(name);
        // One missing frame ends the placement: elements already added stay, and those later in
        // the table are not tried.
        if (!frame) {
            engine::logError("OceanScene::setMapElements get sprite frame err, the file is {}", name);
            return;
        }
        auto* sprite = engine::Sprite::createWithFrame(frame);
        sprite->setAnchorPoint({0, 1});
        sprite->setRotation(static_cast<float>(element.rotation));
        // Turns the table's downward y into an upward one. The rock at 1085 stands at 13632 - 1085
        // = 12547, and at 80 a second its anchor reaches the batch's starting line after about 157
        // seconds.
        sprite->setPosition(engine::Vec2(element.x, kMapHeight - element.y));
        batch->addChild(sprite);
    }
}

void OceanScene::UpdateLogical(float dt)
{
    moveDown(getChildByTag(BackgroundTag), kScrollSpeed * dt);
    moveMapElements(kScrollSpeed * dt);
}

void OceanScene::moveMapElements(float distance)
{
    moveDown(getChildByTag(ElementsTag), distance);
}

void OceanScene::resetMapElements()
{
    if (engine::Node* batch = getChildByTag(ElementsTag))
        batch->setPositionY(0);
    // The anchor is the upper left corner, so a y equal to the picture's own height rests its
    // lower edge on the bottom.
    if (engine::Node* background = getChildByTag(BackgroundTag))
        background->setPosition(0, background->getContentSize().height);
}
