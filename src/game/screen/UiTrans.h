#pragma once

/// Turns a scene id into a running stage. The endless mode does not pass through here.
class UiTrans {
public:
    static UiTrans* shareUiTrans();

    /// Replaces the running scene with the map scene of a campaign or boss-mode id. Any id, in range or not,
    /// is then recorded as the current one.
    void TransScene(int id);

    /// Enters the first unfinished campaign stage, or shows the stage leaderboard when none is left.
    void TransSceneMode();

    void TransBossMode(int id);

    /// Remembers and names the player's row of the stage leaderboard, then requests that screen.
    void FlushRanking();

private:
    UiTrans() = default;
};
