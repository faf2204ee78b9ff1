#pragma once

extern "C" {

/// The scrambled form in which sensitive counters are held. The form of 0 is not 0.
int QvtEncrypt(int value);
int QvtDecrypt(int stored);
}

/// A counter that is only ever held in its guarded form. One that was never written reads as 0.
class GuardedInt {
public:
    GuardedInt() = default;
    explicit GuardedInt(int value) { set(value); }

    bool isWritten() const { return m_stored != 0; }
    int get() const { return isWritten() ? QvtDecrypt(m_stored) : 0; }
    void set(int value) { m_stored = QvtEncrypt(value); }

    /// Stops at the ends of the range instead of wrapping round.
    void add(int amount);

private:
    int m_stored = 0;
};
