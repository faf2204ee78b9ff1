#pragma once

/// Scene ids: the campaign's stages, the same maps again in boss mode, and the endless mode.
namespace SceneId {

inline constexpr int kStageCount = 18;
inline constexpr int kLastStage = kStageCount - 1;
inline constexpr int kFirstBossMode = kStageCount;
inline constexpr int kEndless = 2 * kStageCount;
inline constexpr int kCount = kEndless + 1;

constexpr bool isValid(int id)
{
    return id >= 0 && id < kCount;
}
constexpr bool isCampaign(int id)
{
    return id >= 0 && id < kStageCount;
}
constexpr bool isBossMode(int id)
{
    return id >= kFirstBossMode && id < kEndless;
}
constexpr bool isEndless(int id)
{
    return id == kEndless;
}

/// The campaign stage whose map a campaign or boss-mode scene uses.
constexpr int stageOf(int id)
{
    return isBossMode(id) ? id - kFirstBossMode : id;
}

} // namespace SceneId
