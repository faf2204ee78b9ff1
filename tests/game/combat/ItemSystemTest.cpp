/*
 * Checks how pickups are created, bundled, moved, offered and removed by the shared item system.
 * The fixture puts the system into the scene and updates it from the frame observer, so waiting is
 * what moves the pickups and ends their time. The tests then read the system's own list.
 */
#include "support/EffectsTest.h"

#include <map>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ItemSystemTest : public EffectsTest {
protected:
    ItemSystemTest()
    {
        setFrameObserver([this] { m_system->update(kFrameTime); });
    }

    /// How many pickups of each value make up the amount.
    std::map<int, int> valuesOf(int amount)
    {
        // Starts from an empty list, so that an earlier amount is not counted again.
        m_system->clearItems(ITEM_KIND_ALL);
        m_system->addItems(ITEM_KIND_COIN, amount, 50, 320, 480);
        std::map<int, int> counts;
        for (const ItemNode* item : items())
            ++counts[item->getValue()];
        return counts;
    }

    const std::vector<engine::RefPtr<ItemNode>>& items() const { return m_system->getItems(); }

    ItemSystem* m_system = add(ItemSystem::shareItemSystem());
};

TEST_F(ItemSystemTest, LargeAmountsAreBundledWithoutLoss)
{
    EXPECT_THAT(valuesOf(-1), IsEmpty());
    EXPECT_THAT(valuesOf(70), ElementsAre(Pair(1, 70)));
    EXPECT_THAT(valuesOf(104), ElementsAre(Pair(1, 104)));
    // 55 single coins and 35 bundles of 27 make 55 + 945 = 1000, with 90 pickups in place of 1000.
    EXPECT_THAT(valuesOf(1000), ElementsAre(Pair(1, 55), Pair(27, 35)));
}

TEST_F(ItemSystemTest, EveryKindButTheFifthCanBeAddedAndClearedAlone)
{
    // Nine numbers are tried and seven give a pickup; the other two are logged and skipped.
    for (int kind = 0; kind <= 8; ++kind)
        m_system->addItems(static_cast<ItemKind>(kind), 1, 50, 320, 480);
    EXPECT_EQ(items().size(), 7U);
    EXPECT_EQ(countLogLines("ItemSystem::addItem the instance is NULL"), 2);

    m_system->increaseItemTotall(9);
    // Removing this one kind leaves six pickups, yet sets the total back from 9 to 0.
    m_system->clearItems(ITEM_KIND_REBORN_CARD);
    EXPECT_EQ(m_system->getChildren().size(), 6U);
    EXPECT_EQ(m_system->getItemTotall(), 0);
}

TEST_F(ItemSystemTest, ABurstSlowsToRoamingSpeedAndKeepsItsHeading)
{
    ItemNode* item = ItemNode::create(ITEM_KIND_BOMB)->copy();
    m_system->addItemEx(item, 100, 480, 130, 480, 10);
    EXPECT_EQ(item->getVelocity(), Vec2(2000, 0));
    wait(1);
    EXPECT_EQ(item->getVelocity(), Vec2(100, 0));
    EXPECT_NEAR(item->getPositionX(), 100 + 150 + 85, 35);

    // Start and target are the same point, which gives no heading. The pickup then goes straight
    // down at 100 per second, from 480 to 380.
    m_system->addItemEx(item->copy(), 100, 480, 100, 480, 10);
    wait(1);
    EXPECT_THAT(items().back()->getPosition(), IsNear(100, 380, 0.1f));
}

TEST_F(ItemSystemTest, PickupsRoamInsideTheScreenAndThenLeave)
{
    m_system->addItems(ITEM_KIND_COIN, 60, 200, 320, 480);
    m_system->addSpecialItems(ITEM_KIND_HEAL, 1, 200, 320, 480, 0, true);
    // Just before ten seconds, nothing has left. After 24.9 seconds the coins are gone, while the
    // special pickup, added with a time of 0, is still there.
    wait(9.9);
    EXPECT_EQ(items().size(), 61U);
    wait(15);
    ASSERT_EQ(items().size(), 1U);
    EXPECT_EQ(items()[0]->getKind(), ITEM_KIND_HEAL);
}

TEST_F(ItemSystemTest, AFakeStandsRedUntilItsTimeIsUp)
{
    // The 2 is its time in seconds and false makes it a fake: at 1.9 it has not moved, at 3.4 it
    // is gone.
    ASSERT_TRUE(m_system->addSpecialItem(ITEM_KIND_COIN, 300, 400, 800, 2, false));
    wait(1.9);
    EXPECT_EQ(items()[0]->getPosition(), Vec2(300, 400));
    EXPECT_EQ(items()[0]->getColor(), engine::kRed);
    EXPECT_FALSE(items()[0]->getReal());
    wait(1.5);
    EXPECT_THAT(items(), IsEmpty());
}

TEST_F(ItemSystemTest, OffersAPickupOnlyOnceItHasSettled)
{
    int offers = 0;
    m_system->registerCallBack([&](ItemNode* item) {
        ++offers;
        // Marks the pickup as used up, upon which the system drops it; three pickups give exactly
        // three offers.
        item->setVaild(false);
    });
    m_system->addItems(ITEM_KIND_SHIELD, 3, 50, 320, 480);
    wait(0.95);
    EXPECT_EQ(offers, 0);
    wait(0.15);
    EXPECT_EQ(offers, 3);
    EXPECT_THAT(m_system->getChildren(), IsEmpty());
}
