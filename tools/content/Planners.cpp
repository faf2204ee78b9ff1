/*
 * Fills a single plan by passing it to each planner in turn; the reference checks join last, when
 * the plan already holds what the others added.
 */
#include "content/Planners.h"

#include "content/arsenal/ArsenalPlanner.h"
#include "content/art/ArtPlanner.h"
#include "content/audio/AudioPlanner.h"
#include "content/check/References.h"
#include "content/landscape/LandscapePlanner.h"
#include "content/rules/RulePlanner.h"
#include "content/text/TextPlanner.h"

namespace content {

void planEverything(Plan& plan)
{
    planArsenal(plan);
    planRules(plan);
    planTexts(plan);
    planAudio(plan);
    planLandscapes(plan);
    planArt(plan);
    planReferenceChecks(plan);
}

} // namespace content
