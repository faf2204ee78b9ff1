/*
 * Adds up the run's coins and the stored ones, pays from both and sizes the box of a coin counter.
 */
#include "game/widget/Purse.h"

#include "game/data/save/ProgressStore.h"
#include "game/host/ZanvoSdk.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>

int coinsInBothPurses()
{
    return QvtGetCoinTotall() + GrivoGameMgr::shareGrivoGameMgr()->GetPlayerCoin();
}

bool payFromBothPurses(int price)
{
    if (coinsInBothPurses() < price)
        return false;

    GrivoGameMgr* manager = GrivoGameMgr::shareGrivoGameMgr();
    const int runCoins = manager->GetPlayerCoin();
    // A negative run purse pays nothing. For a price of 100 with 30 run coins, 30 come from the
    // run and 70 from the stored ones.
    const int fromRun = std::min(std::max(runCoins, 0), price);
    manager->SetPlayerCoin(runCoins - fromRun);
    if (fromRun < price) {
        ZanvoSdkOsCostCoin("CostCoinBuyItem", price, QvtGetCoinTotall());
        QvtSubCoin(price - fromRun);
    }
    return true;
}

float coinBoxWidth(int total)
{
    constexpr float kNarrowest = 126;
    constexpr float kDigitWidth = 15;

    float width = kNarrowest;
    // At 10,000 the box is still 126 wide; 10,001 makes it 141.
    for (const int threshold : {10'000, 100'000, 1'000'000}) {
        if (total > threshold)
            width += kDigitWidth;
    }
    return width;
}
