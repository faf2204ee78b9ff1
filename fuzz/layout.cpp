// An interface layout, built, shown and animated; and the same file as a guide's scene, over a screen whose button
// it lifts.
#include "fuzz/FuzzHost.h"
#include "game/screen/UIGuide.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <iterator>

namespace {

constexpr int kFrames = 20;
constexpr const char* kGuideScenes[] = {"SceneGuideEnterGame.json", "SceneGuideStrengthen.json",
                                        "SceneGuideUpgradeGun.json"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    playtest::Harness& host = fuzz::host();
    const std::string_view json = fuzz::text({data, size});
    fuzz::show(engine::Layout::parse(json, "fuzz.json"));
    host.step(kFrames);
    fuzz::tidy();

    // Each guide reads its own scene; the input's length chooses which.
    const auto guide = static_cast<e_guide_type>(size % std::size(kGuideScenes));
    fuzz::writeResource(kGuideScenes[static_cast<std::size_t>(guide)], json);
    engine::Node& screen = *engine::Director::shared().getRunningScene();
    engine::ImageView* button = engine::ImageView::create();
    screen.addChild(button);
    if (UIGuide* shown = UIGuide::showOn(screen, guide, button)) {
        host.step(kFrames);
        shown->dismiss();
    }
    fuzz::tidy();
    return 0;
}
