#include "game/host/ScreenShare.h"

#include "engine/core/Files.h"
#include "game/host/ZanvoSdk.h"
#include "game/util/CommonUtil.h"

void WixinShare(const engine::Rect& area)
{
    // A picture that was not written is not shared: the host would send an old one, or none.
    if (CommonUtil::ScreenShotToJpeg(area))
        ZanvoSdkOsWixinShare((engine::Files::writablePath() + CommonUtil::kScreenShotFile).c_str());
}
