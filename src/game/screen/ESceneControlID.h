#pragma once

/// The front-end screens that `UISceneMgr` can switch to.
enum class ESceneControlID {
    PlaneUpgrade = 101,
    BossSelect = 102,
    Store = 103,
    FirstRun = 104,
    Home = 105,
    StageSelect = 106,
    Empty = 107, ///< Only the clouds and the overlay.
    StageRanking = 108,
    NicknameEntry = 109,
    Achievements = 110,
    EndlessRanking = 111,
};
