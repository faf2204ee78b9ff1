#pragma once

#include <map>
#include <string>

/// The data side of the shop and the bag. Items go by their `ItemName`.
class DataUIStore {
public:
    /// Lookups in `ShopItemKeyMap`. Each takes the first row that matches, and gives "" or -1 when none does.
    static std::string getNameByListitemKey(const std::string& key);
    static std::string getListitemKeyByQvtID(int itemId);
    static std::string getListitemKeyByName(const std::string& name);
    static int getQvtIDByListitemKey(const std::string& key);
    static int getIdxByName(const std::string& name);

    /// Notes which planes and wing planes the player owns now.
    void loadData();

    /// As of the last `loadData`. False for consumables.
    bool isAcquireItem(const std::string& name) const;

    /// Both flush the settings store.
    static void add_user_reborn_card_num(int amount);
    static void add_user_spit_num(int amount);

    static std::string get_user_coin_str();
    static std::string get_user_spit_str();
    static std::string get_user_shield_str();
    static std::string get_user_bomb_str();
    static std::string get_user_box_str();
    static std::string get_user_reborn_card_str();
    static std::string get_user_wanchengdu_str();
    static std::string get_user_zongzhanli_str();

    /// In coins; 20000 for anything but a plane.
    static int getPlanePriceByName(const std::string& name);

    /// The fragments needed to assemble the plane; 2000 for anything else.
    static int getPlaneSpitByName(const std::string& name);

    /// In coins; 10000 for what has no price.
    static int getItemPrice(const std::string& name);

    /// The one way in which an item reaches the player. A plane or wing plane is granted once whatever `count` is,
    /// and an unknown name changes nothing.
    static void get_thing(const std::string& name, int count);

private:
    std::map<std::string, bool> m_owned;
};
