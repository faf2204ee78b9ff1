/*
 * Shows a logo while the game gets ready, then opens the first-run screen. `init` starts a
 * one-shot timer, `go_to_home` loads the configuration and saved data and prepares the store, and
 * `loadResource` then loads one explosion sheet per tick until the list is done. The store gets
 * its starting goods only when its play count is 0. The configuration has to be loaded before the
 * store is prepared, since the plane prices come from it.
 */
#include "game/app/LoadingScene.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemId.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ProgressStore.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/UISceneMgr.h"

#include <array>

namespace {

constexpr float kLogoTime = 0.05f;
constexpr float kPreloadInterval = 0.1f;
// The numbers in the file names. `loadResource` goes by position, so position 2 loads "boom_4".
constexpr std::array kExplosionSheets{0, 1, 4, 5, 6, 7};

constexpr int kMaxGameGrade = 3;
constexpr int kStartCoins = 3000;
constexpr int kStartBombs = 5;
constexpr int kStartShields = 5;

/// By item id. The planes, in the middle row, take their prices from the player configuration.
constexpr std::array<int, ItemId::kCount> kItemPrices{
    0,   2000, 3000, 2000,  2000, 3500, 1000, 1200, 6000, 5500, 1800, 4500, //
    0,   0,    0,    0,     0,    0,                                        //
    500, 100,  2000, 10000, 3000, 600,
};

void pricePlanes()
{
    const CConfigPlayer* players = GameConfig::shareGameConfig()->getConfigPlayer();
    for (int type = 0; type < PlaneType::kStandardCount; ++type) {
        // A type without configuration keeps the price it had, and the loop goes on.
        if (const ConfigPlayer* plane = players->getConfigPlayer(type))
            QvtSetItemPrice(ItemId::kFirstPlane + type, plane->price);
        else
            engine::logError("LoadingScene::ininGameDate the player {} is not configured", type);
    }
}

void setUpFirstRun()
{
    QvtSetGameGradeMax(kMaxGameGrade);
    QvtSetGradePassed(-1);
    for (int stage = 0; stage < SceneId::kStageCount; ++stage)
        QvtAddScene(stage);
    for (int item = 0; item < ItemId::kCount; ++item)
        QvtAddItem(item);
    for (int item = 0; item < ItemId::kCount; ++item) {
        // The zeros in the middle row of the table are never written as prices.
        if (item < ItemId::kFirstPlane || item > ItemId::kLastPlane)
            QvtSetItemPrice(item, kItemPrices[item]);
    }
    pricePlanes();

    QvtSetHaveItem(ItemId::kP40, 1);
    QvtSetHaveItem(ItemId::kBomb, kStartBombs);
    QvtSetHaveItem(ItemId::kShield, kStartShields);
    QvtAddCoin(kStartCoins);
    // The count has to leave 0 here, or the next start would set the store up again.
    QvtIncreasePlayTimes();
    QvtFree();
}

} // namespace

bool LoadingScene::init()
{
    if (auto* logo = engine::Sprite::create("logo/plov.jpeg")) {
        const engine::Size window = engine::winSize();
        logo->setPosition(window.centre());
        // Each axis has its own factor, so the logo fills the window even if that distorts it: 960
        // over 480 gives 2.
        logo->setScaleX(window.width / logo->getContentSize().width);
        logo->setScaleY(window.height / logo->getContentSize().height);
        addChild(logo, 0);
    }
    // From a timer, so that `init` returns and the logo can be shown before the loading starts.
    scheduleOnce(&LoadingScene::go_to_home, kLogoTime);
    return true;
}

void LoadingScene::go_to_home()
{
    GameConfig::shareGameConfig()->LoadData();
    GameData::shareGameData()->LoadData();
    GameData::shareGameData()->SaveData();
    ininGameDate();
    schedule(&LoadingScene::loadResource, kPreloadInterval);
}

bool LoadingScene::ininGameDate()
{
    KestrixGamer::shareKestrixGamer()->Init();

    QvtSetVerifyFilePath((engine::Files::writablePath() + kQvtFileName).c_str());
    QvtLoadVerifyFile();
    QvtSetVersion(kQvtVersion);
    if (QvtGetPlayTimes() == 0)
        setUpFirstRun();
    // A changed configuration reprices the planes of an existing store too.
    pricePlanes();

    ZanvoSdkOsLogin();
    // Read after the first-run setup, so that the host is told of the starting coins too.
    ZanvoSdkOsSetCoin(QvtGetCoinTotall());
    QvtResetScene();
    ZanvoSdkOsSetEventBegin("PLAY_TIME");
    return true;
}

void LoadingScene::loadResource()
{
    const std::string sheet = fmt::format("effect/boom/boom_{}", kExplosionSheets[m_sheetsLoaded]);
    engine::FrameCache::addSheet(sheet + ".plist", sheet + ".jpeg");
    if (++m_sheetsLoaded < kExplosionSheets.size())
        return;
    // The sixth sheet brings the count to 6 and ends the loading; another tick would read past the
    // array.
    unschedule(&LoadingScene::loadResource);
    UISceneMgr::getInstance()->goToScene(ESceneControlID::FirstRun, false);
}
