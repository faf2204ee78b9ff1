/*
 * Shows a picture as a plain sprite, or as a nine-slice of fixed size once stretched; a default
 * Size stands for not stretched.
 */
#include "engine/ui/ImageView.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace engine {

ImageView* ImageView::create(std::string_view picture)
{
    ImageView* view = create();
    view->loadTexture(picture);
    return view;
}

bool ImageView::loadTexture(std::string_view picture)
{
    Sprite* sprite = loadPicture(picture);
    if (!sprite)
        return false;
    // The stretch method passes a view of m_picture itself, so the text is copied before the old
    // string is replaced.
    m_picture = std::string(picture);

    if (m_stretchedSize == Size()) {
        setFace(sprite);
        return true;
    }
    NineSlice* stretched = NineSlice::createWithFrame(sprite->displayFrame());
    // Without borders the whole picture stretches as one piece.
    if (!m_sliced)
        stretched->setBorder({});
    stretched->setContentSize(m_stretchedSize);
    setFace(stretched);
    return true;
}

void ImageView::stretch(Size size, bool sliced)
{
    m_stretchedSize = size;
    m_sliced = sliced;
    if (!m_picture.empty())
        loadTexture(m_picture);
}

Size ImageView::getSize() const
{
    return m_stretchedSize == Size() ? Widget::getSize() : m_stretchedSize;
}

} // namespace engine
