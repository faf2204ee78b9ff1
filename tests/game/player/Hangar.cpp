/*
 * Gives a test its own resource directory, in which files it writes hide the built ones, and
 * planes whose events it can read back. The table and sheet helpers write under "own" and drop
 * what was cached, so they have to run before the creation of the objects that are to use the new
 * data. The destructor empties the scene in its body, while the event list and the directory still
 * exist.
 */
#include "game/player/Hangar.h"

#include "engine/core/Files.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ResourceCipher.h"
#include "game/effect/BoomLayer.h"
#include "game/stage/GrivoGameMgr.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>

namespace fs = std::filesystem;

Hangar::Hangar()
{
    // Files that the test writes are found before the built ones.
    fs::create_directory_symlink(playtest::builtResourceDirectory(), m_resources.path() + "/built");
    engine::Files::setResourceRoot(m_resources.path());
    engine::Files::setSearchPaths({"own", "built"});
    ResourceCipher::setKey(ResourceCipher::resourceKey(), ResourceCipher::kResourceDirectory);
    GameConfig::shareGameConfig()->getConfigPlayer()->loadData();
    GameConfig::shareGameConfig()->getConfigMainGun()->loadData();
    GameConfig::shareGameConfig()->getConfigPower()->loadData();

    add(BarrageMgr::shareBarrageMgr()->getBarrageLayer());
    add(EnemyMgr::shareEnemyMgr()->getAirLayer());
    add(BoomLayer::shareBoomLayer());
    setFrameObserver([] { BarrageMgr::shareBarrageMgr()->updateData(1.0F / playtest::kFramesPerSecond); });
}

Hangar::~Hangar()
{
    scene().removeAllChildren();
    engine::releaseFrameObjects();
    GrivoGameMgr::shareGrivoGameMgr();
    GrivoGameMgr::destroyInstance();
}

PlayerBase* Hangar::addPlane(int type)
{
    PlayerBase* plane = add(PlayerBase::create(type, false));
    plane->setOwnerId(0);
    // The callback holds `this`, so the plane must not raise events after the hangar is gone. An
    // event is recorded before the blood is taken, which puts a hit ahead of the events that the
    // loss itself raises, such as the plane's death.
    plane->registerEventCallBack([this](PlayerEvent event, PlayerBase* sender, const PlayerEventData& data) {
        if (event != PLAYER_EVENT_MOVE)
            m_events.push_back(event);
        if (event == PLAYER_EVENT_HIT_BULLET)
            sender->reduceBlood(data.bullet->getPower());
    });
    return plane;
}

std::vector<PlayerEvent> Hangar::takeEvents()
{
    return std::exchange(m_events, {});
}

void Hangar::replaceTable(const std::string& file, const char* table, const std::string& rows)
{
    const std::string name = fmt::format("config/config_{}.json", file);
    rapidjson::Document config;
    rapidjson::Document replacement;
    // Read through the search path, so a table replaced earlier in the same file is kept and
    // several replacements add up.
    config.Parse(engine::Files::read(name).value_or("").c_str());
    ASSERT_FALSE(replacement.Parse(rows.c_str()).HasParseError()) << rows;
    config[table].CopyFrom(replacement, config.GetAllocator());

    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    config.Accept(writer);
    overrideFile(name, text.GetString());
    // The shared configuration still holds the old rows, so it is dropped and built anew from the
    // file just written.
    GameConfig::destroyInstance();
    GameConfig::shareGameConfig()->LoadData();
}

void Hangar::emptySheet(const std::string& propertyList)
{
    // Frames that were loaded before would otherwise still be served from the cache.
    engine::FrameCache::clear();
    overrideFile(propertyList, "<plist><dict><key>frames</key><dict/></dict></plist>");
}

std::string Hangar::repeated(const std::string& element, int count)
{
    // Three copies of "1" give "[1,1,1]", and a count of 0 gives "[]".
    return fmt::format("[{}]", fmt::join(std::vector(count, element), ","));
}

void Hangar::overrideFile(const std::string& name, const std::string& text)
{
    const fs::path path = fs::path(m_resources.path()) / "own" / name;
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::replaceFile(path, text));
    // Setting them again forgets where files were found.
    engine::Files::setSearchPaths({"own", "built"});
}
