#pragma once

#include "engine/ui/Panel.h"

#include <map>
#include <vector>

namespace engine {

/// The widgets of a layout file, under a window-sized root, and its animations; see docs/layouts.md.
/// Nothing is cached: each load builds a new tree.
class Layout : public Panel {
public:
    /// What one widget does in an animation.
    struct Track {
        RefPtr<Widget> widget;
        RefPtr<Action> action;
    };

    /// Null, with an error logged that names the file, the widget and the field, when it is missing or malformed.
    static Layout* load(std::string_view file);
    /// The same from text; `name` stands for the file.
    static Layout* parse(std::string_view json, std::string_view name);

    void addAnimation(std::string name, std::vector<Track> tracks);
    /// Starts the animation from its beginning, in place of any that its widgets are running. An unknown name logs an
    /// error.
    void play(std::string_view animation);

private:
    std::map<std::string, std::vector<Track>, std::less<>> m_animations;
};

} // namespace engine
