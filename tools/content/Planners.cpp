#include "content/Planners.h"

#include "content/text/TextPlanner.h"

namespace content {

void planEverything(Plan& plan)
{
    planTexts(plan);
}

} // namespace content
