/*
 * Wears down a strip's heights with simulated rain, and blurs fields across its seam. eroded()
 * releases drops one after another, runDrop() follows a drop downhill, and wear() spreads what it
 * takes or leaves over the nearby cells. The drops share and change one field, so later ones
 * follow the channels of earlier ones and their order matters.
 */
#include "content/landscape/Strip.h"

#include "content/landscape/Dice.h"
#include "content/raster/Filters.h"

#include <cmath>
#include <iterator>

namespace content::landscape {

namespace {

/// Lowers the ground around (column, row) by `amount` in all, most at the middle; a negative amount raises it.
void wear(Field& heights, int column, int row, float amount)
{
    // The weights add up to 1 in both directions, so the whole amount is spent: a quarter of it in
    // the middle and a sixteenth at each corner.
    constexpr float kSpread[] = {0.25f, 0.5f, 0.25f};
    constexpr int kReach = static_cast<int>(std::size(kSpread)) / 2;
    for (int j = 0; j < static_cast<int>(std::size(kSpread)); ++j) {
        for (int i = 0; i < static_cast<int>(std::size(kSpread)); ++i)
            around(heights, column + i - kReach, row + j - kReach) -= amount * kSpread[i] * kSpread[j];
    }
}

/// Runs one drop downhill. It takes up soil while it can carry more, and lets it fall where it slows.
void runDrop(Field& heights, float x, float y)
{
    constexpr int kSteps = 48;
    constexpr float kLookAhead = 3;
    constexpr float kInertia = 0.35f;
    constexpr float kCapacity = 1.6f;
    constexpr float kCutRate = 0.12f;
    constexpr float kSettleRate = 0.12f;

    float dx = 0;
    float dy = 0;
    float soil = 0;
    // A drop ends at the strip's sides but may cross the top or bottom. y can thus be negative and
    // needs floor(), as a plain cast would turn -0.5 into row 0.
    for (int step = 0; step < kSteps && x >= 0 && x < static_cast<float>(heights.width()); ++step) {
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(std::floor(y));
        const float riseX = slopeX(heights, column, row);
        const float riseY = slopeY(heights, column, row);
        dx = mix(-riseX, dx, kInertia);
        dy = mix(-riseY, dy, kInertia);
        const float speed = std::sqrt(dx * dx + dy * dy);
        // Level ground gives no direction, and the division below would fail.
        if (speed < 1e-4f)
            return;
        dx /= speed;
        dy /= speed;

        const float fall = -(riseX * dx + riseY * dy);
        const float drop =
            around(heights, column, row)
            - around(heights, static_cast<int>(x + kLookAhead * dx), static_cast<int>(std::floor(y + kLookAhead * dy)));
        // A drop that circled in a hollow would drill a pit.
        if (drop <= 0)
            return;
        // On a fall of 0.5 a drop can carry 0.8. Holding 0.3 it takes up 0.06; holding 1.0 it lets
        // 0.024 fall. Where inertia carries it uphill the limit is 0, so it only sheds soil.
        const float room = std::clamp(fall, 0.0f, 1.0f) * kCapacity - soil;
        const float taken = room * (room > 0 ? kCutRate : kSettleRate);
        soil += taken;
        wear(heights, column, row, taken);
        x += dx;
        y += dy;
    }
}

} // namespace

Field blurredAround(const Field& field, float sigma)
{
    // Rows from the opposite edge are added above and below, so that the blur sees across the
    // seam, and are cropped off afterwards. A sigma of 2.5 adds 10 on either side.
    const int margin = static_cast<int>(std::ceil(4 * sigma));
    Field padded = Field::from(field.width(), field.height() + 2 * margin,
                               [&](int x, int y) { return around(field, x, y - margin); });
    return blurred(std::move(padded), sigma).cropped(0, margin, field.width(), field.height());
}

Field eroded(Field heights, float rain)
{
    // The fixed seed makes the same heights and rain give the same result.
    Dice dice(1);
    for (auto drops = static_cast<long>(rain * static_cast<float>(heights.width() * heights.height())); drops > 0;
         --drops) {
        // x is drawn in a statement of its own, so it comes before y.
        const float x = dice.between(0, static_cast<float>(heights.width()));
        runDrop(heights, x, dice.between(0, static_cast<float>(heights.height())));
    }
    return heights;
}

} // namespace content::landscape
