#pragma once

/// What the running process remembers about the player's choices. Only the vibration choice survives a restart.
class KestrixGamer {
public:
    static constexpr int kNone = -1;

    /// The singleton, created on first use and alive until `destroyInstance`.
    static KestrixGamer* shareKestrixGamer();
    static void destroyInstance();

    /// Forgets the three ids, switches sound on and reads the vibration choice from its marker file.
    void Init();

    void SetSoundOn() { m_soundOn = true; }
    void SetSoundOff() { m_soundOn = false; }
    bool IsSoundOn() const { return m_soundOn; }

    /// Both store the choice and tell the host. If the marker file cannot be written, the choice holds for this run.
    void SetVibrateOn();
    void SetVibrateOff();
    bool IsVibrateOn() const { return m_vibrateOn; }

    void SetGameGrade(int grade) { m_gameGrade = grade; }

    int m_planeId = kNone;     ///< A `PlaneChoice`.
    int m_wingPlaneId = kNone; ///< The wing plane's store item id.
    int m_sceneId = kNone;     ///< `kNone` between stages.

private:
    void applyVibration(bool on);

    bool m_soundOn = true;
    bool m_vibrateOn = false;
    int m_gameGrade = 0;
};
