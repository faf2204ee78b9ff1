// An interface layout, built, shown and animated.
#include "fuzz/FuzzHost.h"

#include "engine/ui/Layout.h"

namespace {

constexpr int kFrames = 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    playtest::Harness& host = fuzz::host();
    engine::Layout* layout = engine::Layout::parse(fuzz::text({data, size}), "fuzz.json");
    fuzz::show(layout);
    host.step(kFrames);
    fuzz::tidy();
    return 0;
}
