#include "fuzz/FuzzHost.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <filesystem>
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

    playtest::TemporaryDirectory root;
    playtest::Harness harness;
};

Host& shared()
{
    static Host instance;
    return instance;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    if (!engine::Files::replaceFile(path, bytes))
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

void tidy()
{
    engine::Director::shared().getRunningScene()->removeAllChildren();
    host().step();
    host().takeErrors();
}

} // namespace fuzz
