// A property list, as text, as a sheet of frames and as a particle effect.
#include "fuzz/FuzzHost.h"

#include "engine/core/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr const char* kSheet = "fuzz/sheet.plist";
constexpr const char* kPicture = "ui2/anim_and_batch.png";
// Not named like the enciphered folder, so that the bytes are read as they are.
constexpr const char* kEffect = "fuzz/effect.plist";
constexpr int kFrames = 30;

void walk(const engine::PropertyList& list)
{
    list.toFloat();
    list.toPoint();
    list.toRect();
    list.toFourNumbers();
    for (const engine::PropertyList& item : list.items())
        walk(item);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    playtest::Harness& host = fuzz::host();
    const std::string_view text = fuzz::text({data, size});
    if (const std::optional<engine::PropertyList> list = engine::PropertyList::parse(text))
        walk(*list);

    fuzz::writeResource(kSheet, text);
    engine::FrameCache::addSheet(kSheet, kPicture);
    engine::FrameCache::addSheet(kSheet);
    engine::FrameCache::removeSheet(kSheet);

    fuzz::writeResource(kEffect, text);
    fuzz::show(engine::ParticleSystem::create(kEffect));
    host.step(kFrames);
    fuzz::tidy();
    return 0;
}
