// An XML text table, read as each of the two: the story's briefings, for every stage, typed out row by row in the
// talk font, and the achievements' descriptions, each set in its panel's label.
#include "fuzz/FuzzHost.h"
#include "game/hud/TalkNode.h"
#include "game/screen/achievement/AchieveItem.h"

#include "engine/scene/Label.h"

namespace {

/// Stage dialogues are numbered from 1; look one past each end too.
constexpr int kLastDialogue = 19;
constexpr float kDescriptionFontSize = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::host();
    const std::string_view table = fuzz::text({data, size});

    engine::BitmapLabel* typed = engine::BitmapLabel::create(" ", "font/talk_fnt.fnt");
    fuzz::show(typed);
    for (int id = 0; id <= kLastDialogue; ++id) {
        for (const TalkNode& line : TalkNode::parseDialogue(table, id)) {
            for (int count = 0; count <= line.getContentLength() + 1; ++count)
                typed->setString(line.getContentByLength(count));
        }
    }

    for (const std::string& description : AchieveItem::parseDescriptions(table))
        fuzz::show(engine::Label::create(description, "Arial", kDescriptionFontSize));
    fuzz::tidy();
    return 0;
}
