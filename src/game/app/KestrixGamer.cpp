/*
 * Holds the player's choices in one shared object, and keeps the vibration choice on disk as the
 * mere existence of a marker file. `Init` and both vibration setters end in `applyVibration`, so
 * the flag and the host change together.
 */
#include "game/app/KestrixGamer.h"

#include "engine/core/Files.h"
#include "game/host/ZanvoSdk.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

std::unique_ptr<KestrixGamer> instance;

std::string vibrationMarker()
{
    return engine::Files::writablePath() + "/kxvibrate.on";
}

} // namespace

KestrixGamer* KestrixGamer::shareKestrixGamer()
{
    if (!instance)
        instance = std::make_unique<KestrixGamer>();
    return instance.get();
}

void KestrixGamer::destroyInstance()
{
    instance.reset();
}

void KestrixGamer::Init()
{
    m_planeId = kNone;
    m_wingPlaneId = kNone;
    m_sceneId = kNone;
    m_soundOn = true;
    // Opening for reading creates nothing, so a missing marker means off.
    applyVibration(std::ifstream(vibrationMarker()).is_open());
}

void KestrixGamer::SetVibrateOn()
{
    std::ofstream(vibrationMarker()).close();
    applyVibration(true);
}

void KestrixGamer::SetVibrateOff()
{
    std::remove(vibrationMarker().c_str());
    applyVibration(false);
}

void KestrixGamer::applyVibration(bool on)
{
    m_vibrateOn = on;
    if (on)
        ZanvoSdkOsVibrateEnable();
    else
        ZanvoSdkOsVibrateDisable();
}
