#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// A button of a `Menu`, anchored at its centre. Any node can be one of its images; their lower left corners lie on
/// the item's. It is hit within the normal image's unscaled content size, whatever its opacity.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// `selected` shows while the item is held, and `disabled` while it is disabled; where one is null, the normal
    /// image shows. The call-back may be empty.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItem* create(Node* normal, Node* selected, Callback callback);
    /// From two picture files. Never null: a missing picture is logged and left out.
    static MenuItem* create(std::string_view normal, std::string_view selected, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Whether it shows as held. Its menu sets this.
    virtual void setSelected(bool selected);
    /// What a tap does. The call-back may destroy or replace the item.
    virtual void activate();

    /// Reaches the images, but not their children.
    void setOpacity(std::uint8_t opacity) override;

private:
    void showImage();

    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// An item that shows one of several, and steps to the next at each tap.
class MenuToggle : public MenuItem {
public:
    /// `onChange` is given the index that is now shown. Null without options.
    static MenuToggle* create(const std::vector<MenuItem*>& options, std::function<void(int)> onChange);
    bool init(const std::vector<MenuItem*>& options, std::function<void(int)> onChange);

    /// Does not call back. An index without an option is ignored.
    void setSelectedIndex(int index);
    void setSelected(bool selected) override;

private:
    std::vector<MenuItem*> m_options;
    int m_index = 0;
};

} // namespace engine
