#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One picture that the resource manager has asked for.
struct ResInfo {
    /// Nothing, after a log line, for a null name.
    static std::optional<ResInfo> create(const char* name, bool isSheet);

    std::string pictureFile() const { return path + ".jpeg"; }
    std::string frameListFile() const { return path + ".plist"; }

    bool loaded = false;
    bool inUse = true;
    bool sheet = false;
    std::string path; ///< Without an extension.
};

/// Loads a stage's pictures in the background, and keeps those that the next stage needs as well.
class ResourceMgr {
public:
    /// Called after every arrival with the fraction that has arrived; `done` is 1 with the last.
    using ProgressCallback = std::function<void(float progress, int done)>;

    static ResourceMgr* shareResourceMgr();

    /// Frees the manager, if there is one. Pictures still on their way are then ignored.
    static void destroyInstance();

    /// Asks for the scene's pictures and returns true. An unknown scene is done at once. The callback is kept until
    /// the next load or `releaseResource`.
    bool loadResource(int sceneId, ProgressCallback progress);

    /// Unloads everything, and every other texture that nothing uses.
    void releaseResource();

    /// `key` is a picture's file name. A null one is logged and gives false.
    bool isResLoaded(const char* key) const;

private:
    void loadSceneByConfig(int sceneId);
    void loadChallengeScene();
    void beginLoad();
    void requestEnemySheets(const std::vector<int>& enemyIds);
    void requestMapPictures(int map);
    void asyncLoad(const char* path, bool isSheet);
    void loadCallBack();
    void loadPlistFile() const;
    void setCacheResInvaild();
    void clearCacheResInvaild();

    static std::unique_ptr<ResourceMgr> m_resMgr;

    ProgressCallback m_progress;
    std::shared_ptr<ResourceMgr*> m_currentLoad; ///< Arrivals hold it weakly, so that those of an older load expire.
    int m_loadedCount = 0;
    int m_total = 0;
    std::deque<ResInfo> m_pending; ///< Oldest first.
    std::map<std::string, ResInfo> m_cache;
};
