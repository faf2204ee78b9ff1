#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

/// One frame of a sheet.
struct AnimationFrame {
    bool rotated = false;
    int offsetX = 0;
    int offsetY = 0;
    engine::Rect rect;
};

/// A sheet whose frames are named "0.png", "1.png" and so on, with optional display times. Several
/// `AnimationSprite`s may share one, and then share its times too.
class AnimationAction : public engine::Object {
public:
    static constexpr int kMaxFrames = 50;

    /// Null, with a log line, when the image or the description cannot be read or holds no frame.
    static AnimationAction* Create(const std::string& description, const std::string& image);

    bool init(const std::string& description, const std::string& image);

    /// Gives every frame `total` / |start - end| milliseconds. A total of 0 changes nothing.
    void SetDuration(int start, int end, int total);
    /// Milliseconds by frame index; frames that the table does not reach get 0.
    void SetDurationEx(std::span<const int> table);

    /// Reads "{{x,y},{w,h}}". Only digits count: signs and decimal points are skipped.
    static void GetPosition(engine::Vec2* origin, engine::Vec2* size, std::string_view text);
    /// Reads "{x,y}" in the same way.
    static void GetOffset(int* x, int* y, std::string_view text);

    int frameCount() const { return static_cast<int>(m_frames.size()); }
    /// Null outside the sheet.
    const AnimationFrame* frame(int index) const;
    bool hasDurations() const { return m_hasDurations; }
    /// Milliseconds; 0 outside the sheet.
    int duration(int index) const;
    engine::Texture* texture() const { return m_texture.get(); }
    const std::string& resourceName() const { return m_resourceName; }

private:
    std::vector<AnimationFrame> m_frames;
    engine::RefPtr<engine::Texture> m_texture;
    std::array<int, kMaxFrames> m_durations{};
    bool m_hasDurations = false;
    std::string m_resourceName;
};
