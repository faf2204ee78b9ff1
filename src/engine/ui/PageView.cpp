#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kTurnSeconds = 0.3F;
/// A flick counts as a drag that goes on for this long.
constexpr float kFlickSeconds = 0.25F;

} // namespace

void PageView::addPage(Panel* page)
{
    const Size size = getSize();
    page->setSize(size);
    page->setAnchorPoint({});
    page->setPosition(Vec2(size.width * static_cast<float>(getPageCount()), 0));
    content().addChild(page);
    m_pages.push_back(page);
    setContentLength(size.width * static_cast<float>(getPageCount()));
}

Panel* PageView::getPage(int index) const
{
    return index >= 0 && index < getPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

void PageView::scrollToPage(int index)
{
    const Panel* page = getPage(index);
    if (!page)
        return;
    m_current = index;
    const float offset = page->getPositionX();
    glideTo(offset, offset == getOffset() ? 0 : kTurnSeconds, true);
}

void PageView::glideEnded()
{
    if (const auto listener = m_onTurn)
        listener();
}

void PageView::dragEnded(float velocity)
{
    if (m_pages.empty())
        return;
    // However hard the flick, it ends on one of the two pages in sight.
    const float position = getOffset() / getSize().width;
    const float aim = std::round(position + velocity * kFlickSeconds / getSize().width);
    scrollToPage(static_cast<int>(std::clamp(aim, std::floor(position), std::ceil(position))));
}

} // namespace engine
