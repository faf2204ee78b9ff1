/*
 * Reads a sheet's description into numbered frames and keeps a display time for each. `init` loads
 * the texture and the property list, then `readFrame` parses each entry through `GetPosition` and
 * `GetOffset`, which share the digit scanner `FieldReader`. `SetDuration` and `SetDurationEx` each
 * replace all earlier times. The second copies no more values than there are frames, so it has to
 * follow `init`.
 */
#include "game/util/AnimationAction.h"

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <limits>

namespace {

/// Walks the fields of a text in braces.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
        : m_rest(text)
    {
    }

    /// Skips that many characters, and gives the number made of the digits from there up to `terminator`.
    int next(std::size_t skipped, char terminator)
    {
        constexpr long long kLargest = std::numeric_limits<int>::max();
        // The limit keeps the skip inside the text, so a short or empty one gives zeros.
        m_rest.remove_prefix(std::min(skipped, m_rest.size()));
        const std::string_view field = m_rest.substr(0, m_rest.find(terminator));
        // The terminator itself stays in the text, so the next call has to count it among the
        // characters it skips.
        m_rest.remove_prefix(field.size());
        long long value = 0;
        for (const char character : field) {
            // "-12.5" gives 125. The sum is made in a wider type and capped at each digit, so a
            // long run of digits ends at the largest int instead of overflowing.
            if (character >= '0' && character <= '9')
                value = std::min(value * 10 + (character - '0'), kLargest);
        }
        return static_cast<int>(value);
    }

private:
    std::string_view m_rest;
};

AnimationFrame readFrame(const engine::PropertyList& entry)
{
    AnimationFrame frame;
    engine::Vec2 origin;
    engine::Vec2 size;
    AnimationAction::GetPosition(&origin, &size, entry["frame"].text());
    AnimationAction::GetOffset(&frame.offsetX, &frame.offsetY, entry["offset"].text());
    frame.rect = {origin.x, origin.y, size.x, size.y};
    frame.rotated = entry["rotated"].text() == "1";
    return frame;
}

} // namespace

AnimationAction* AnimationAction::Create(const std::string& description, const std::string& image)
{
    return engine::create<AnimationAction>(description, image);
}

bool AnimationAction::init(const std::string& description, const std::string& image)
{
    m_resourceName = description;
    m_texture.reset(engine::TextureCache::load(image));
    const auto sheet = engine::PropertyList::load(description);
    if (!m_texture || !sheet)
        return false;

    const engine::PropertyList& entries = (*sheet)["frames"];
    // The next name comes from the number of frames read so far, so the first gap ends the sheet:
    // with 0, 1 and 3 present, two frames are read.
    for (std::string name = "0.png"; entries.has(name); name = fmt::format("{}.png", frameCount())) {
        // `m_durations` has room for this many times. Further frames are dropped, and the sheet
        // stays usable.
        if (frameCount() == kMaxFrames) {
            engine::logError("AnimationAction::Create {} has more than {} frames", description, kMaxFrames);
            break;
        }
        m_frames.push_back(readFrame(entries[name]));
    }
    if (m_frames.empty())
        engine::logError("AnimationAction::Create {} has no frames", description);
    return !m_frames.empty();
}

void AnimationAction::SetDuration(int start, int end, int total)
{
    if (total == 0)
        return;
    const int steps = std::abs(start - end);
    // From 0 to 4 with a total of 1000, each frame gets 250. Division drops the remainder, so
    // three steps give 333 each, and an equal start and end give 0 instead of dividing by zero.
    m_durations.fill(steps == 0 ? 0 : total / steps);
    m_hasDurations = true;
}

void AnimationAction::SetDurationEx(std::span<const int> table)
{
    m_durations.fill(0);
    std::copy_n(table.begin(), std::min(table.size(), m_frames.size()), m_durations.begin());
    m_hasDurations = true;
}

void AnimationAction::GetPosition(engine::Vec2* origin, engine::Vec2* size, std::string_view text)
{
    // For "{{2,3},{40,50}}" the skips pass "{{", ",", "},{" and ",", giving 2, 3, 40 and 50.
    // Values in braces are evaluated from left to right, which the reader depends on.
    FieldReader fields(text);
    *origin = {fields.next(2, ','), fields.next(1, '}')};
    *size = {fields.next(3, ','), fields.next(1, '}')};
}

void AnimationAction::GetOffset(int* x, int* y, std::string_view text)
{
    // The last field runs to the end of the text, and its closing brace is ignored because it is
    // not a digit.
    FieldReader fields(text);
    *x = fields.next(1, ',');
    *y = fields.next(1, '\0');
}

const AnimationFrame* AnimationAction::frame(int index) const
{
    return index >= 0 && index < frameCount() ? &m_frames[index] : nullptr;
}

int AnimationAction::duration(int index) const
{
    // `frame` serves as the range check, so unused entries of the fixed array are not read.
    return frame(index) ? m_durations[index] : 0;
}
