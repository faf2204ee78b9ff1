#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A touchable picture with a pressed and a dimmed look. Its size is that of its normal picture.
class Button : public Widget {
public:
    Button() { setTouchEnabled(true); }
    static Button* create() { return engine::create<Button>(); }

    /// For an empty `pressed` or `dimmed` the normal picture is darkened. A missing picture is logged, gives false and
    /// changes nothing.
    bool loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view dimmed = {});
    /// Whether the picture swells while it is pressed.
    void setPressedActionEnabled(bool zooms) { m_zooms = zooms; }

    Size getSize() const override;
    void setColor(Color color) override;

protected:
    void stateChanged() override;

private:
    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressedPicture;
    RefPtr<Node> m_dimmed;
    bool m_zooms = false;
};

} // namespace engine
