#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows a picture, and has its size unless it is stretched.
class ImageView : public Widget {
public:
    static ImageView* create() { return engine::create<ImageView>(); }
    /// Never null: a missing picture is logged and leaves the view empty.
    static ImageView* create(std::string_view picture);

    /// A picture file or the name of a loaded frame. A missing one is logged, gives false and changes nothing.
    bool loadTexture(std::string_view picture);
    const std::string& getPicture() const { return m_picture; }
    /// Gives this and later pictures a fixed size; `sliced` keeps their borders as a nine-slice does.
    void stretch(Size size, bool sliced);

    Size getSize() const override;

private:
    std::string m_picture;
    Size m_stretchedSize;
    bool m_sliced = false;
};

} // namespace engine
