#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
class SpriteBatch;
} // namespace engine

/// A row of digits drawn as sprites of a batch that several counters share. The sprites belong to the batch and carry
/// the tags from the base tag up to 100 above it.
class BKNumberLabels : public engine::Object {
public:
    /// `frameFormat` names the ten frames, with "%d" for the digit. The batch must outlive the label's use.
    static BKNumberLabels* create(engine::SpriteBatch* batch, int baseTag, std::string_view frameFormat);
    bool init(engine::SpriteBatch* batch, int baseTag, std::string_view frameFormat);

    /// Shows at most 99 characters. Anything but a digit leaves a gap.
    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    /// The digits hang below `y`; the first is centred one digit's width to the right of `x`.
    void setPosition(int x, int y);
    /// Whether every redraw makes the digits pop.
    void HasSettingAnim(bool animate) { m_animate = animate; }

private:
    void updateString();
    void createFontChars();
    engine::Sprite* digitSprite(int index, const engine::Rect& rect);

    int m_x = 0;
    int m_y = 0;
    int m_baseTag = 0;
    std::string m_text;
    engine::SpriteBatch* m_batch = nullptr;
    bool m_animate = true;
    std::array<engine::Rect, 10> m_digitRects;
    float m_advance = 0;
};
