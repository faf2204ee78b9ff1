/*
 * Defines the shop's items and the planes' type numbers as constant tables. The row order of
 * `ShopItemKeyMap` carries meaning: `DataUIStore` uses it to tell consumables, wing planes and
 * planes apart and to pick a wing plane's grant, so a row can't be moved or inserted without
 * adjusting `ShopRow` and that code. The tables hold converted strings and are therefore built at
 * program start, which means that initializers of globals in other source files can't rely on
 * them.
 */
#include "game/data/user/ShopItems.h"

#include "game/data/Gb2312Literal.h"
#include "game/data/ItemId.h"
#include "game/data/PlaneType.h"
#include "game/data/SettingKeys.h"

namespace {

// Makes an item that is counted in the progress store under `itemId`, with no settings key. The
// values are given by position, so they must follow the order of the members of `ShopItem`.
ShopItem storeItem(const char* name, int itemId, const char* listKey, const char* brief, const char* details)
{
    // GBK contains GB2312, so the GBK converter handles these texts.
    return {name, true, itemId, false, "", listKey, IConvConvert_GBKToUTF8(brief), IConvConvert_GBKToUTF8(details)};
}

// Starts from a store item and turns it into one counted in the settings store under `key`.
// Clearing `inProgressStore` matters to prices and ownership, which would otherwise query the
// progress store with `kNone`.
ShopItem settingItem(const char* name, const char* key, const char* listKey, const char* brief, const char* details)
{
    ShopItem item = storeItem(name, ItemId::kNone, listKey, brief, details);
    item.inProgressStore = false;
    item.inSettings = true;
    item.settingKey = key;
    return item;
}

} // namespace

// clang-format off
const std::array<ShopItem, ShopRow::kCount> ShopItemKeyMap{
    settingItem(ItemName::kSpit, SettingKey::kSpit, "listitem_spit", "", ""),
    settingItem(ItemName::kBox, SettingKey::kBox, "listitem_baoxiang", "", ""),
    storeItem(ItemName::kShield, ItemId::kShield, "listitem_shield",
        "瞬间无敌，变子弹为金币"_gb2312,
        "让战机无敌15秒，释放的一瞬间，发射的辐射会让敌方子弹转换成金币，建议储备5个以上。"_gb2312),
    storeItem(ItemName::kBomb, ItemId::kBomb, "listitem_bomb",
        "全屏轰炸，给敌人致命打击"_gb2312,
        "呼叫强大的火力支援，对全屏幕敌机进行轰炸，并会格挡敌人子弹，建议储备3个以上。"_gb2312),
    settingItem(ItemName::kRebornCard, SettingKey::kRebornCard, "listitem_reborn_card",
        "快速复活，畅快体验"_gb2312,
        "可以在角色死亡后，快速原地复活，满血满状态反击敌人，是无障碍闯关的良品。"_gb2312),
    storeItem(ItemName::kZhuizong, ItemId::kZhuizong, "listitem_zhuizong",
        "战场幽灵，绞杀敌机神鬼莫测"_gb2312,
        "强烈推荐！自动追踪并闪现在敌机前面，辅助主战机进行强力攻击，轻松击溃敌人。"_gb2312),
    storeItem(ItemName::kZhineng, ItemId::kZhineng, "listitem_zhineng",
        "预断敌机位置，智能锁定并攻击"_gb2312,
        "预判敌机出现位置并进行攻击，让您料敌先机，从容掌控战场节奏。"_gb2312),
    storeItem(ItemName::kZhenlie, ItemId::kZhenlie, "listitem_zhenlie",
        "4个小伙伴，如影随形，辅助攻击"_gb2312,
        "让战机环绕四架辅助僚机，提供密集的攻击火力，攻击战机的攻击目标"_gb2312),
    storeItem(ItemName::kXfu5, ItemId::kXfu5, "listitem_xfu5",
        "高攻击，高防御，令人恐惧的杀戮者"_gb2312,
        "超强攻击力和防御力，配合技能“雷霆万钧”，瞬间撕裂一切敌人，为加强防御而放弃速度，驾驶需要高超的微操，慎重！"_gb2312),
    storeItem(ItemName::kP63, ItemId::kP63, "listitem_p63",
        "攻击型，迅速响应飞行员的操作"_gb2312,
        "拥有高速密集型的橙色离子火炮，急速子弹流足以摧毁所有敌机！"_gb2312),
    storeItem(ItemName::kBf109, ItemId::kBf109, "listitem_bf109",
        "综合型战机，性能均衡"_gb2312,
        "拥有集束爆弹，向前方敌人发射高速导弹，进行密集轰炸，良好的操控性和不低的防御，适合所有飞行员！"_gb2312),
    storeItem(ItemName::kGo229, ItemId::kGo229, "listitem_go229",
        "拥有最强攻击力的“尖刀”"_gb2312,
        "攻击型，技能“反击风暴”可以格挡并反射近身的所有攻击。牺牲战机速度注定只适合操作性王牌飞行员！"_gb2312),
    storeItem(ItemName::kHen, ItemId::kHen, "listitem_hen",
        "敏捷型战机，灵活游走在战场间隙"_gb2312,
        "拥有“时间磁场”技能，能够减缓区域内所有子弹90%的攻击速度，从容的游走战场称之为“战场的舞者”！"_gb2312),
    storeItem(ItemName::kP40, ItemId::kP40, "listitem_p40",
        "性能平衡，拥有强力的“绝对防御”"_gb2312,
        "满级技能释放三个“黑洞”，可以吞噬一切攻击，提供绝对防御，"_gb2312),
    settingItem(ItemName::kS07, SettingKey::kS07, "listitem_s07",
        "终极武器"_gb2312,
        "盟国终极武器，一切都是迷"_gb2312),
};
// clang-format on

const std::array<PlaneNameID, 7> PlaneNameIDMapKey{{
    {ItemName::kXfu5, PlaneType::kXfu5},
    {ItemName::kP63, PlaneType::kP63},
    {ItemName::kBf109, PlaneType::kBf109},
    {ItemName::kGo229, PlaneType::kGo229},
    {ItemName::kHen, PlaneType::kHen},
    {ItemName::kP40, PlaneType::kP40},
    {ItemName::kS07, PlaneType::kS07},
}};
