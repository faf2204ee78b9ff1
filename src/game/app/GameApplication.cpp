/*
 * Sets the engine up, opens the loading scene and reacts when the app leaves or regains the
 * foreground. Going to the background pauses the director and the music and stops the effects.
 * Coming back resumes the director, and the music only if sound is on, and then posts a
 * notification.
 */
#include "game/app/GameApplication.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "game/app/KestrixGamer.h"
#include "game/app/LoadingScene.h"
#include "game/data/DesignSize.h"
#include "game/data/Notifications.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/save/ResourceCipher.h"
#include "game/stage/GrivoGameMgr.h"

GameApplication::~GameApplication()
{
    engine::Audio::shutDown();
    QvtFree();
    engine::Settings::flush();
    GrivoGameMgr::destroyInstance();
}

bool GameApplication::launch()
{
    engine::Director& director = engine::Director::shared();
    // Paths, key and texture format are set before the loading scene is created, because its
    // `init` already loads a picture.
    engine::Files::setSearchPaths({"publish0516_4444", "ui", "all_in2"});
    director.setDesignResolution({kDesignWidth, kDesignHeight});
    director.setFrameInterval(kFrameInterval);
    ResourceCipher::setKey(ResourceCipher::resourceKey(), ResourceCipher::kResourceDirectory);
    engine::Texture::setDefaultFormat(engine::PixelFormat::Rgba4444);
    director.replaceScene(LoadingScene::create());
    return true;
}

void GameApplication::enterBackground()
{
    engine::Director::shared().pause();
    engine::Audio::stopAllEffects();
    engine::Audio::pauseMusic();
    engine::log("Kestrix entered the background");
}

void GameApplication::enterForeground()
{
    engine::Director::shared().resume();
    if (KestrixGamer::shareKestrixGamer()->IsSoundOn())
        engine::Audio::resumeMusic();
    engine::log("Kestrix entered the foreground");
    engine::Notifications::post(Notification::kComeToForeground);
}
