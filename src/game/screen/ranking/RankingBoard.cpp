/*
 * Builds a leaderboard screen from a Style, which names the layout, the list, the key of the
 * player's row and the other board. initBoard loads the list and fills eight rows, the last of
 * which shows the player when he ranks lower. It then places the marker and adds the arrows
 * between the boards.
 */
#include "game/screen/ranking/RankingBoard.h"

#include "engine/ui/Menu.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/UISceneMgr.h"
#include "game/widget/UiUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRowCount = 8;
constexpr int kLastRow = kRowCount - 1;
// Matches the -1 that get_current_player_ranking_idx returns for no row.
constexpr int kNoRow = -1;

constexpr int kCloseZ = 2;
constexpr int kArrowZ = 4;
constexpr engine::Vec2 kLeftArrowPosition{157, 716};
constexpr engine::Vec2 kRightArrowPosition{483, 716};
constexpr std::uint8_t kArrowRestingOpacity = 60;

std::string nameLabel(int row)
{
    return row == kLastRow ? "name_8_or_later" : fmt::format("name{}", row + 1);
}

std::string scoreLabel(int row)
{
    return row == kLastRow ? "score8_or_later" : fmt::format("score{}", row + 1);
}

} // namespace

bool RankingBoard::initBoard(const Style& style)
{
    // Without a layout the board fails before anything else is added.
    m_layout = addLayout(*this, style.layout);
    if (!m_layout)
        return false;

    addChild(engine::Menu::create({createCloseButton([] { requestScreen(ESceneControlID::Home); })}), kCloseZ);
    addRankingTitle(*this);
    m_list = GameRanking::getRankingDatas(style.listKey);
    fillRows(style);
    addArrows(style);
    setKeypadEnabled(true);
    return true;
}

void RankingBoard::fillRows(const Style& style)
{
    const auto length = static_cast<int>(m_list.size());
    int player = BKGetIntegerForKey(style.playerRowKey, kNoRow);
    // The stored index may not fit the list, so one outside it counts as unknown.
    if (player < 0 || player >= length)
        player = kNoRow;

    m_shownRows.assign(m_list.begin(), m_list.begin() + std::min(length, kRowCount));
    // An index above 7 implies more than eight entries, so back() is the eighth row. Index 11 puts
    // that entry there with the label 12.
    if (player > kLastRow) {
        m_shownRows.back() = m_list[player];
        setNumber(*m_layout, "idx_8_or_later", player + 1);
    }

    int row = 0;
    for (const RankingItemData& entry : m_shownRows) {
        setText(*m_layout, nameLabel(row), entry.name);
        setText(*m_layout, scoreLabel(row), addflag(entry.score) + style.scoreUnit);
        ++row;
    }
    // A lower rank is marked on the last row, and kNoRow passes through min unchanged.
    placeMarker(std::min(player, kLastRow), style.markerDrop);
}

void RankingBoard::placeMarker(int row, float drop)
{
    engine::Widget* marker = m_layout->find("new");
    if (!marker)
        return;
    marker->setVisible(row != kNoRow);
    // Subtracts from the marker's present position, so a second call would move it further down.
    if (row != kNoRow)
        marker->setPositionY(std::trunc(marker->getPositionY() - static_cast<float>(row) * kRowPitch - drop));
}

void RankingBoard::addArrows(const Style& style)
{
    const auto createArrow = [&style](ArrowSide side, engine::Vec2 position) {
        // Copies the board id, because a tap comes after initBoard has returned and style may be
        // gone.
        const auto turn = [board = style.otherBoard] { UISceneMgr::getInstance()->goToScene(board, true); };
        engine::MenuItem* arrow = createPageArrow(side, position, turn, kArrowRestingOpacity);
        // Both arrows are shown, but only the one towards the other board reacts.
        arrow->setEnabled(side == style.arrowToOther);
        return arrow;
    };
    addChild(engine::Menu::create({createArrow(ArrowSide::Left, kLeftArrowPosition),
                                   createArrow(ArrowSide::Right, kRightArrowPosition)}),
             kArrowZ);
}

// A row that still has the placeholder name means that the player has no name there yet; the delay
// leaves the board in view before the entry screen is requested.
void RankingBoard::askForNameIfAnonymous(const RankingDatas& rows, float delay)
{
    if (get_current_player_ranking_idx(rows) != kNoRow)
        scheduleOnce(&RankingBoard::goto_scene_entry_name, delay);
}

void RankingBoard::goto_scene_entry_name()
{
    requestScreen(ESceneControlID::NicknameEntry);
}
