/*
 * Keeps one engine alive for the whole process, built on the first call that needs it, and lets
 * each input replace files beneath it. Resources are looked up in an edited folder before the
 * linked package, so writing a file there overrides the packaged one without touching it. Nodes
 * shown for an input hang on one lasting scene, which is emptied afterwards.
 */
#include "fuzz/FuzzHost.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace fuzz {
namespace {

struct Host {
    Host()
        : harness(playtest::Harness::Options{})
    {
        std::filesystem::create_directory_symlink(playtest::builtResourceDirectory(), root.path() + "/package");
        engine::Files::setResourceRoot(root.path());
        engine::Files::setSearchPaths({"edited", "package"});
        engine::Director::shared().replaceScene(engine::Scene::create());
        harness.step();
    }

    // Must stay before the harness: members are destroyed in reverse, so the directory outlives
    // the engine.
    playtest::TemporaryDirectory root;
    playtest::Harness harness;
};

Host& shared()
{
    static Host instance;
    return instance;
}

/// Without the syncing of a save: the file need not outlast the process, and a sync for each input is slow.
void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        std::abort();
}

} // namespace

playtest::Harness& host()
{
    return shared().harness;
}

void writeResource(const std::string& name, std::string_view bytes)
{
    writeFile(shared().root.path() + "/edited/" + name, bytes);
}

void writeData(const std::string& name, std::string_view bytes)
{
    writeFile(engine::Files::writablePath() + name, bytes);
}

std::string_view text(Bytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void show(engine::Node* node)
{
    if (node)
        engine::Director::shared().getRunningScene()->addChild(node);
}

// The step comes before the errors are taken, so that any it raises are dropped too.
void tidy()
{
    engine::Director::shared().getRunningScene()->removeAllChildren();
    host().step();
    host().takeErrors();
}

} // namespace fuzz
