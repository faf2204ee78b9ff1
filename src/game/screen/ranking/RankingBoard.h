#pragma once

#include "game/screen/BoardParts.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/ranking/GameRanking.h"

namespace engine {
class Layout;
}

/// The body of both leaderboard screens: eight rows, a marker on the player's, and an arrow to the other board.
/// When the player is further down, the last row is the player's own.
class RankingBoard : public FrontScreen {
protected:
    static constexpr float kRowPitch = 55.6F;

    struct Style {
        const char* layout;
        const char* listKey;
        const char* playerRowKey;
        const char* scoreUnit;
        float markerDrop; ///< How much lower than its row's own place the marker lies.
        ArrowSide arrowToOther;
        ESceneControlID otherBoard;
    };

    /// False when the layout is missing.
    bool initBoard(const Style& style);

    /// Goes to the nickname entry after `delay` seconds if one of `rows` still has the placeholder name.
    void askForNameIfAnonymous(const RankingDatas& rows, float delay);

    const RankingDatas& list() const { return m_list; }
    const RankingDatas& shownRows() const { return m_shownRows; }

private:
    void fillRows(const Style& style);
    void placeMarker(int row, float drop);
    void addArrows(const Style& style);
    void goto_scene_entry_name();

    engine::Layout* m_layout = nullptr;
    RankingDatas m_list;
    RankingDatas m_shownRows;
};
