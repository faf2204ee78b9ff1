#pragma once

#include <string>

enum E_DC_ITEM : int { DC_ITEM_GET, DC_ITEM_BUY, DC_ITEM_USE };
enum E_DC_LEVELS : int { DC_LEVELS_BEGIN, DC_LEVELS_FAIL, DC_LEVELS_COMPLETE };

/// An item was gained, bought or used.
struct CItemJustForDC {
    CItemJustForDC();

    std::string itemId; ///< The item's display name.
    std::string itemType;
    int itemCount = 1;
    std::string getReason;
    std::string useReason;
    int price = 0;
    std::string currency; ///< Gold coins.
    std::string action;

    /// The record as compact JSON, which is also logged.
    std::string getJsonString() const;
};

/// A stage began, failed or was completed.
struct CLevelsJustForDC {
    int sequenceNumber = 0;
    std::string levelId;
    std::string failPoint;
    std::string state;

    /// The record as compact JSON, which is also logged.
    std::string getJsonString() const;
};

/// Sends the analytics records to the host. Without a host they are only logged.
class DataCheckMgr {
public:
    DataCheckMgr() = delete;

    static void ITEM(E_DC_ITEM action, const std::string& itemKey, int count);
    static void LEVELS(E_DC_LEVELS state, int level);

    /// Fills in the display name and price of "bomb", "shield" and "rebord_card"; other keys change nothing.
    static void setupItemInfoByName(const std::string& itemKey, CItemJustForDC* record);
};
