// A property list, as text, as a sheet of frames and as a particle effect, the last enciphered as the package keeps
// effects and deciphered on the way in as the game does.
#include "fuzz/FuzzHost.h"
#include "game/data/save/Rc4.h"
#include "game/data/save/ResourceCipher.h"

#include "engine/core/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"

#include <string>

namespace {

constexpr const char* kSheet = "fuzz/sheet.plist";
constexpr const char* kPicture = "ui2/anim_and_batch.png";
/// In a folder of the name that the game deciphers.
constexpr const char* kEffect = "fuzz/particle/effect.plist";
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
    static const bool deciphers =
        (ResourceCipher::setKey(ResourceCipher::resourceKey(), ResourceCipher::kResourceDirectory), true);
    (void)deciphers;
    const std::string_view text = fuzz::text({data, size});
    if (const std::optional<engine::PropertyList> list = engine::PropertyList::parse(text))
        walk(*list);

    fuzz::writeResource(kSheet, text);
    engine::FrameCache::addSheet(kSheet, kPicture);
    engine::FrameCache::addSheet(kSheet);
    engine::FrameCache::removeSheet(kSheet);

    std::string enciphered(text);
    applyRc4(ResourceCipher::resourceKey(), std::as_writable_bytes(std::span(enciphered)));
    fuzz::writeResource(kEffect, enciphered);
    fuzz::show(engine::ParticleSystem::create(kEffect));
    host.step(kFrames);
    fuzz::tidy();
    return 0;
}
