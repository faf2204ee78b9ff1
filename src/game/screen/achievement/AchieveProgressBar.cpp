/*
 * Shows progress as a row of lamps that are created once, tagged by position, and later shown or
 * hidden through those tags.
 */
#include "game/screen/achievement/AchieveProgressBar.h"

#include "game/widget/Scenery.h"

namespace {

constexpr int kSegments = 10;
constexpr int kSegmentPitch = 18;
constexpr int kFirstSegmentTag = 100;

} // namespace

bool AchieveProgressBar::init()
{
    addChild(anchored(spriteOf("AchieveList/listitem/sb1.png"), {}), -1);
    for (int segment = 0; segment < kSegments; ++segment) {
        addAt(*this, anchored(spriteOf("AchieveList/listitem/sb2.png"), {}), {kSegmentPitch * segment, 0})
            ->setTag(kFirstSegmentTag + segment);
    }
    return true;
}

void AchieveProgressBar::setProgress(float progress)
{
    if (progress < 0 || progress > 1)
        return;
    // The cast drops the fraction, so 0.99 lights nine lamps and the tenth needs a full 1.
    const auto lit = static_cast<int>(progress * kSegments);
    for (int segment = 0; segment < kSegments; ++segment)
        getChildByTag(kFirstSegmentTag + segment)->setVisible(segment < lit);
}
