#pragma once

#include <cstdio>

namespace desktop {

/// Holds back what libraries write to the standard error stream while a device is looked for. When there is none,
/// the host says so in one line of its own; when there is one, what was held is passed on.
class HeldErrors {
public:
    /// Holds nothing back when the stream cannot be redirected.
    HeldErrors();
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;
    ~HeldErrors() { release(true); }

    /// Gives the stream back, with what was held when `passOn` is true. Later calls do nothing.
    void release(bool passOn);

private:
    int m_saved = -1;
    std::FILE* m_held = nullptr;
};

} // namespace desktop
