/*
 * Loads layouts and gives screens one-line access to the widgets in them. A screen first calls
 * `addLayout` or `addModalLayout`, then passes the returned layout as `root` to the setters and
 * binders. Each of these looks its widget up again by name, so nothing is cached between calls.
 */
#include "game/screen/LayoutAccess.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextView.h"
#include "engine/ui/TouchGroup.h"
#include "game/data/user/DataUIStore.h"

using engine::Widget;

engine::Layout* addLayout(engine::Node& screen, std::string_view file, int z)
{
    engine::TouchGroup* group = engine::TouchGroup::create();
    screen.addChild(group, z);
    // The group is already a child of the screen at this point, so it stays there even when the
    // load returns null.
    return group->load(file);
}

engine::Layout* addModalLayout(engine::Node& dialog, std::string_view file, int z)
{
    engine::TouchGroup* group = engine::TouchGroup::create();
    // This priority is the only difference from `addLayout`.
    group->setTouchPriority(engine::kMenuTouchPriority);
    dialog.addChild(group, z);
    return group->load(file);
}

void setText(const Widget& root, std::string_view name, std::string_view text)
{
    if (auto* label = root.find<engine::TextView>(name))
        label->setText(text);
}

void setNumber(const Widget& root, std::string_view name, int number)
{
    setText(root, name, std::to_string(number));
}

void setPercent(const Widget& root, std::string_view name, int percent)
{
    if (auto* bar = root.find<engine::LoadingBar>(name))
        bar->setPercent(percent);
}

void setPicture(const Widget& root, std::string_view name, std::string_view picture)
{
    if (auto* image = root.find<engine::ImageView>(name))
        image->loadTexture(picture);
}

void setShown(const Widget& root, std::string_view name, bool shown)
{
    if (Widget* widget = root.find(name))
        widget->setVisible(shown);
}

void setWidgetEnabled(const Widget& root, std::string_view name, bool enabled)
{
    if (Widget* widget = root.find(name))
        widget->setEnabled(enabled);
}

Widget* bindTap(const Widget& root, std::string_view name, std::function<void()> action)
{
    Widget* widget = root.find(name);
    if (widget) {
        // The widget can be of a kind that ignores touches until told otherwise, such as a
        // picture, so touch is switched on along with the listener.
        widget->setTouchEnabled(true);
        widget->onTap(std::move(action));
    }
    return widget;
}

Widget* bindZoomingTap(const Widget& root, std::string_view name, std::function<void()> action)
{
    // The pressed effect belongs to `Button`, so this looks for that type, where `bindTap` takes a
    // widget of whatever type.
    auto* button = root.find<engine::Button>(name);
    if (button) {
        button->setPressedActionEnabled(true);
        button->onTap(std::move(action));
    }
    return button;
}

void setAvailable(Widget& button, bool available)
{
    // Look and touch are set together, so that a dimmed button cannot be pressed and a bright one
    // can.
    button.setBright(available);
    button.setTouchEnabled(available);
}

void showPlayerSummary(const Widget& root)
{
    setText(root, "Label_coin", DataUIStore::get_user_coin_str());
    setText(root, "Label_wanchengdu", DataUIStore::get_user_wanchengdu_str());
    setText(root, "Label_zongzhanli", DataUIStore::get_user_zongzhanli_str());
}
