/*
 * Cleans a nickname by masking listed words, then limiting its length, and stores it.
 */
#include "game/screen/ranking/NicknameFilter.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/save/ProgressStore.h"

namespace {

constexpr char kWordEnd = ',';
constexpr int kEveryOccurrence = -1;

} // namespace

std::string m_replace(std::string_view text, std::string_view word, std::string_view replacement, int count)
{
    std::string result;
    // A count of -1 never equals done, so the loop runs until no match is left. An empty word
    // would match forever.
    for (int done = 0; !word.empty() && done != count; ++done) {
        const std::size_t found = text.find(word);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + word.size());
    }
    return result.append(text);
}

void do_filter(std::string_view nick)
{
    engine::log("nick={}", nick);
    std::string name(nick);
    const std::string file = engine::Files::read("data.txt").value_or("");
    std::string_view words = file;
    // A word counts only if a comma follows it.
    for (std::size_t end = words.find(kWordEnd); end != std::string_view::npos; end = words.find(kWordEnd)) {
        name = m_replace(name, words.substr(0, end), "***", kEveryOccurrence);
        words.remove_prefix(end + 1);
    }
    engine::log("nick={}", name);

    // Measured in bytes after masking, so the stars count too: 9 bytes become the first 6 and a
    // '*'.
    if (name.size() > kNicknameLimit)
        name = name.substr(0, kNicknameLimit) + '*';
    engine::log("nick={}", name);
    QvtSetNickName(name.c_str());
}
