/*
 * Requests a scene's pictures from the asynchronous texture loader and counts the arrivals to
 * report progress. A load marks the whole cache unused, queues its requests in `m_pending`, marks
 * cached pictures that it asks for as used again, and then drops the rest. Each arrival moves the
 * oldest queued entry into `m_cache`, and the last one also registers the frame lists of the
 * sheets. `m_total` is worked out before the first request, so it must equal the number of
 * `asyncLoad` calls that follow.
 */
#include "game/data/ResourceMgr.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "game/data/ConfigMgr.h"
#include "game/data/SceneResources.h"
#include "game/stage/GrivoGameMgr.h"

#include <span>

namespace {

constexpr std::array kCrabPictures{
    "role/boss/0/0",       "role/boss/0/1",       "role/boss/0/ex/pt/0",  "role/boss/0/ex/pt/1",
    "role/boss/0/ex/pt/2", "role/boss/0/ex/pt/3", "role/boss/0/ex/pt/se", "role/boss/1/0",
    "role/boss/1/ex/pt/0", "role/boss/1/ex/pt/1", "role/boss/1/ex/pt/2",  "role/boss/1/ex/pt/3",
    "role/boss/1/ex/pt/4", "role/boss/1/ex/pt/5", "role/boss/1/ex/pt/6",  "role/boss/1/ex/pt/7",
};

// Each of the two forms asks for the conning tower.
constexpr std::array kUboatPictures{
    "role/boss/2/0", "role/boss/2/1", "role/boss/2/ex/pt/0", "role/boss/3/0", "role/boss/2/ex/pt/0",
};

constexpr std::array kHawkPictures{
    "role/boss/5/0",       "role/boss/5/ex/pt/0", "role/boss/5/ex/pt/1", "role/boss/5/ex/pt/2",
    "role/boss/5/ex/pt/3", "role/boss/5/ex/pt/4", "role/boss/5/ex/pt/5", "role/boss/5/ex/pt/6",
};

// The span points into the static arrays above, so it stays valid. `None` gives an empty one,
// which adds nothing to the total.
std::span<const char* const> bossPictures(SceneResources::BossSet set)
{
    switch (set) {
    case SceneResources::BossSet::Crab:
        return kCrabPictures;
    case SceneResources::BossSet::Uboat:
        return kUboatPictures;
    case SceneResources::BossSet::Hawk:
        return kHawkPictures;
    case SceneResources::BossSet::None:
        break;
    }
    return {};
}

} // namespace

std::optional<ResInfo> ResInfo::create(const char* name, bool isSheet)
{
    if (!name) {
        engine::logError("ResourceMgr::create the fileName is NULL");
        return std::nullopt;
    }
    return ResInfo{.sheet = isSheet, .path = name};
}

std::unique_ptr<ResourceMgr> ResourceMgr::m_resMgr;

// Creates the manager on first use, and again after `destroyInstance`, which leaves earlier
// pointers dangling.
ResourceMgr* ResourceMgr::shareResourceMgr()
{
    if (!m_resMgr)
        m_resMgr = std::make_unique<ResourceMgr>();
    return m_resMgr.get();
}

void ResourceMgr::destroyInstance()
{
    m_resMgr.reset();
}

bool ResourceMgr::loadResource(int sceneId, ProgressCallback progress)
{
    m_progress = std::move(progress);
    // Tested before `isValid`, which accepts the endless id too and would lead to its empty row in
    // `g_resConfigs`.
    if (SceneId::isEndless(sceneId))
        loadChallengeScene();
    else if (SceneId::isValid(sceneId))
        loadSceneByConfig(sceneId);
    else if (m_progress)
        m_progress(1, 1);
    return true;
}

void ResourceMgr::releaseResource()
{
    m_progress = nullptr;
    // With every entry marked unused, the next call empties the cache.
    setCacheResInvaild();
    clearCacheResInvaild();
    engine::TextureCache::removeUnused();
}

bool ResourceMgr::isResLoaded(const char* key) const
{
    if (!key)
        engine::logError("ResourceMgr::isResLoaded");
    // Entries reach `m_cache` only on arrival, so a picture that is still queued counts as not
    // loaded.
    return key && m_cache.contains(key);
}

void ResourceMgr::loadSceneByConfig(int sceneId)
{
    const SceneResources& resources = g_resConfigs[static_cast<std::size_t>(sceneId)];
    const auto boss = bossPictures(resources.bossSet);
    // Every boss-mode scene gets map 0 here. With its real map, an ocean one would ask for nothing and never finish.
    const int map = GrivoGameMgr::GetSceneMapID(sceneId);

    beginLoad();
    // Repeated pictures count each time, as each request has its own arrival. Scene 1 has 8 sheets
    // and 5 boss pictures, so 13 plus its map's count.
    m_total = static_cast<int>(resources.enemyIds.size() + boss.size()) + ConfigMgr::getMapResCountByGate(map);
    requestEnemySheets(resources.enemyIds);
    for (const char* picture : boss)
        asyncLoad(picture, false);
    requestMapPictures(map);
    // Must follow the requests: they mark the cached pictures that this scene shares with the last
    // one, which would otherwise be unloaded here.
    clearCacheResInvaild();
}

void ResourceMgr::loadChallengeScene()
{
    beginLoad();
    m_total = static_cast<int>(kEndlessEnemyIds.size());
    requestEnemySheets(kEndlessEnemyIds);
    clearCacheResInvaild();
}

void ResourceMgr::beginLoad()
{
    // Replacing the token frees the old one. A late arrival of the previous load then finds
    // nothing to lock, and cannot pop an entry that belongs to this load.
    m_currentLoad = std::make_shared<ResourceMgr*>(this);
    m_loadedCount = 0;
    m_pending.clear();
    setCacheResInvaild();
}

void ResourceMgr::requestEnemySheets(const std::vector<int>& enemyIds)
{
    for (const int id : enemyIds)
        asyncLoad(fmt::format("role/enemy/{0}/enemy_{0}", id).c_str(), true);
}

// Must ask for exactly as many pictures as `getMapResCountByGate` counts, or the load never
// reports its end. An unknown map leaves `config` at its zeros, so nothing is asked for, which
// matches the count of 0.
void ResourceMgr::requestMapPictures(int map)
{
    GateMapConfig config;
    ConfigMgr::getGateMapConfig(map, &config);
    for (const GateMapConfig::Layer& layer : config.layers) {
        for (const GateMapConfig::Action& action : layer.actions) {
            for (const int picture : std::span(action.pictures).first(static_cast<std::size_t>(action.pictureCount)))
                asyncLoad(fmt::format("map/{}/l{}/{}", map, layer.number, picture).c_str(), false);
        }
    }
}

void ResourceMgr::asyncLoad(const char* path, bool isSheet)
{
    if (!path) {
        engine::logError("ResourceMgr::asyncLoad the param is err!");
        return;
    }
    // Queued even when the picture is cached, since it is requested again below and its arrival
    // pops an entry. The dereference holds because `create` gives nothing only for a null name.
    const std::string key = m_pending.emplace_back(*ResInfo::create(path, isSheet)).pictureFile();
    if (const auto cached = m_cache.find(key); cached != m_cache.end()) {
        cached->second.inUse = true;
        cached->second.sheet = isSheet;
    }
    // A picture goes to the GPU on arrival, during the load, rather than when the fight first shows it.
    engine::TextureCache::loadAsync(key, nullptr, [load = std::weak_ptr(m_currentLoad)](engine::Texture* texture) {
        engine::Renderer::shared().upload(texture);
        if (const auto manager = load.lock())
            (*manager)->loadCallBack();
    });
}

void ResourceMgr::loadCallBack()
{
    // The callback does not say which picture came, so this relies on arrivals keeping the order
    // of the requests.
    ResInfo& arrived = m_pending.front();
    arrived.loaded = true;
    m_cache[arrived.pictureFile()] = arrived;
    m_pending.pop_front();

    const bool done = ++m_loadedCount == m_total;
    if (done)
        loadPlistFile();
    // A copy, because the receiver may start another load.
    if (const ProgressCallback progress = m_progress)
        progress(static_cast<float>(m_loadedCount) / static_cast<float>(m_total), done ? 1 : 0);
}

// Runs once the last picture is in, so that each frame list is added when its texture has arrived.
// Sheets kept from an earlier load are added again.
void ResourceMgr::loadPlistFile() const
{
    for (const auto& [key, info] : m_cache) {
        if (info.inUse && info.sheet)
            engine::FrameCache::addSheet(info.frameListFile(), key);
    }
}

void ResourceMgr::setCacheResInvaild()
{
    for (auto& [key, info] : m_cache)
        info.inUse = false;
}

void ResourceMgr::clearCacheResInvaild()
{
    for (const auto& [key, info] : m_cache) {
        if (info.inUse || !info.loaded)
            continue;
        if (info.sheet)
            engine::FrameCache::removeSheet(info.frameListFile());
        engine::TextureCache::remove(key);
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterator.
    std::erase_if(m_cache, [](const auto& entry) { return !entry.second.inUse; });
}
