#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows a picture from its left edge up to a percentage. Its size is that of the whole picture.
class LoadingBar : public Widget {
public:
    static constexpr int kFull = 100;

    static LoadingBar* create() { return engine::create<LoadingBar>(); }

    /// A missing picture is logged, gives false and changes nothing.
    bool loadTexture(std::string_view picture);
    /// Held between 0 and 100, where it starts.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    int m_percent = kFull;
};

} // namespace engine
