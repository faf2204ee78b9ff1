/*
 * Swaps the file behind the standard error descriptor, so that text which libraries write straight
 * to it is caught too. A null m_held means that nothing is held.
 */
#include "desktop/HeldErrors.h"

#include <unistd.h>

#include <array>

namespace desktop {

HeldErrors::HeldErrors()
{
    std::fflush(stderr);
    m_held = std::tmpfile();
    m_saved = m_held ? ::dup(STDERR_FILENO) : -1;
    if (m_saved < 0 || ::dup2(::fileno(m_held), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            ::close(m_saved);
        if (m_held)
            std::fclose(m_held);
        m_saved = -1;
        m_held = nullptr;
    }
}

void HeldErrors::release(bool passOn)
{
    if (!m_held)
        return;
    // Text still buffered must reach the temporary file before the descriptor is switched back.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    if (passOn) {
        // The redirected descriptor shares its offset with m_held, so reading would otherwise
        // begin at the end.
        std::rewind(m_held);
        constexpr std::size_t kBlockSize = 4096;
        std::array<char, kBlockSize> block{};
        for (std::size_t length; (length = std::fread(block.data(), 1, block.size(), m_held)) > 0;)
            std::fwrite(block.data(), 1, length, stderr);
    }
    std::fclose(m_held);
    m_held = nullptr;
    m_saved = -1;
}

} // namespace desktop
