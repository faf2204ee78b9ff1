// The story's text table, for every stage, typed out row by row.
#include "fuzz/FuzzHost.h"
#include "game/hud/TalkNode.h"

namespace {

/// Stage dialogues are numbered from 1; look one past each end too.
constexpr int kLastDialogue = 19;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view table = fuzz::text({data, size});
    for (int id = 0; id <= kLastDialogue; ++id) {
        for (const TalkNode& line : TalkNode::parseDialogue(table, id)) {
            for (int count = 0; count <= line.getContentLength() + 1; ++count)
                line.getContentByLength(count);
        }
    }
    return 0;
}
