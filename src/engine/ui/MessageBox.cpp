/*
 * Puts a box into the director's overlay, which also serves as the only record of the open box:
 * `currentMessageBox` searches its children. Closing the box is therefore just removing it from
 * its parent.
 */
#include "engine/ui/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextView.h"
#include "engine/ui/TouchGroup.h"

#include <limits>

namespace engine {

namespace {

class MessageBox : public TouchGroup {
public:
    bool init(std::string_view text, std::string_view title)
    {
        const Layout* layout = load(kMessageBoxLayout);
        if (!layout)
            return false;
        auto* titleView = layout->find<TextView>("title");
        auto* textView = layout->find<TextView>("text");
        Widget* button = layout->find("ok");
        // All three widgets are used below. If one is missing, `init` fails and no box is shown.
        if (!titleView || !textView || !button)
            return false;

        titleView->setText(title);
        textView->setText(text);
        button->onTap([this] { removeFromParent(); });
        setTouchPriority(std::numeric_limits<int>::min());
        setKeypadEnabled(true);
        return true;
    }

    bool touchBegan(const Touch& touch) override
    {
        // The result is ignored: the box claims touches outside its button as well, so they do not
        // reach what lies beneath.
        TouchGroup::touchBegan(touch);
        return true;
    }

    void keyBackClicked() override { removeFromParent(); }
};

} // namespace

void showMessageBox(std::string_view text, std::string_view title)
{
    // Logged first, so the message is recorded even when the layout cannot be loaded.
    log("Message box \"{}\": {}", title, text);
    Node* overlay = Director::shared().overlay();
    overlay->removeChild(currentMessageBox());
    if (auto* box = create<MessageBox>(text, title))
        overlay->addChild(box);
}

Layer* currentMessageBox()
{
    for (Node* child : Director::shared().overlay()->getChildren()) {
        if (auto* box = dynamic_cast<MessageBox*>(child))
            return box;
    }
    return nullptr;
}

} // namespace engine
