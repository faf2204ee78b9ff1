/*
 * Shows one of several child nodes according to state, and runs a call-back when tapped. In
 * `MenuItem`, each change of the enabled or selected flag goes through `showImage`, which makes
 * one image visible and hides the others. `MenuToggle` passes no images to its base; it shows one
 * of its options instead and uses the base's call-back to step to the next.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    return engine::create<MenuItem>(normal, selected, disabled, std::move(callback));
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Callback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(std::string_view normal, std::string_view selected, Callback callback)
{
    return create(Sprite::create(normal), Sprite::create(selected), std::move(callback));
}

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    m_normalImage = normal;
    m_selectedImage = selected;
    m_disabledImage = disabled;
    m_callback = std::move(callback);
    for (Node* image : {normal, selected, disabled}) {
        if (!image)
            continue;
        // With the anchor at zero, the image's lower left corner falls on the item's own.
        image->setAnchorPoint({});
        addChild(image);
    }
    setAnchorPoint(kAnchorCentre);
    if (normal)
        setContentSize(normal->getContentSize());
    showImage();
    return true;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showImage();
}

void MenuItem::setSelected(bool selected)
{
    m_selected = selected;
    showImage();
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    // The call-back may remove the item from its menu; this reference keeps it alive until the
    // call returns.
    const RefPtr<MenuItem> keepAlive(this);
    // Called through a copy, because `setCallback` during the call would destroy the function that
    // is running.
    const Callback callback = m_callback;
    callback();
}

void MenuItem::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image)
            image->setOpacity(opacity);
    }
}

void MenuItem::showImage()
{
    const Node* special = nullptr;
    if (!m_enabled)
        special = m_disabledImage;
    else if (m_selected)
        special = m_selectedImage;

    // Being disabled outranks being selected, so a disabled item without a disabled image shows
    // the normal one, even while selected.
    const Node* shown = special ? special : m_normalImage;
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image)
            image->setVisible(image == shown);
    }
}

MenuToggle* MenuToggle::create(const std::vector<MenuItem*>& options, std::function<void(int)> onChange)
{
    return engine::create<MenuToggle>(options, std::move(onChange));
}

bool MenuToggle::init(const std::vector<MenuItem*>& options, std::function<void(int)> onChange)
{
    // Later code dereferences every option without a check, so one null refuses the whole toggle.
    if (options.empty() || std::ranges::count(options, nullptr) > 0)
        return false;

    MenuItem::init(nullptr, nullptr, nullptr, [this, onChange = std::move(onChange)] {
        // Wraps round: with three options, index 2 goes to (2 + 1) % 3 = 0. The step comes before
        // `onChange`, which therefore gets the new index.
        setSelectedIndex((m_index + 1) % static_cast<int>(m_options.size()));
        if (onChange)
            onChange(m_index);
    });
    m_options = options;
    for (MenuItem* option : options) {
        option->setAnchorPoint({});
        addChild(option);
    }
    // Hides all options but the first and gives the toggle its size, which the base could not set
    // without a normal image.
    setSelectedIndex(0);
    return true;
}

void MenuToggle::setSelectedIndex(int index)
{
    if (index < 0 || index >= std::ssize(m_options))
        return;
    m_index = index;
    const MenuItem* shown = m_options[static_cast<std::size_t>(index)];
    for (MenuItem* option : m_options)
        option->setVisible(option == shown);
    // The touch area follows the option shown, since the menu tests touches against the content
    // size.
    setContentSize(shown->getContentSize());
}

void MenuToggle::setSelected(bool selected)
{
    MenuItem::setSelected(selected);
    // Hidden options are told too, so the one that the next step reveals is already in the right
    // state.
    for (MenuItem* option : m_options)
        option->setSelected(selected);
}

} // namespace engine
