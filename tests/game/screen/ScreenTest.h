/*
 * Brings the game to its home screen before each test and offers the steps that screen tests
 * share: opening a screen, finding a visible widget by name, reading its text and tapping a node.
 */
#pragma once

#include "engine/ui/Widget.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/home/UIHome.h"
#include "support/GameTest.h"

#include <stdexcept>

/// The game at its home screen.
class ScreenTest : public GameTest {
protected:
    ScreenTest()
    {
        // Members of a derived fixture are set up after this, so they can rely on the home screen.
        require([] { return playtest::Sight::top<UIHome>() != nullptr; }, "reach the home screen");
        wait(1);
    }

    void open(ESceneControlID screen)
    {
        requestScreen(screen);
        wait(0.2);
    }

    /// The visible widget of that name; throws when there is none.
    static engine::Widget& widget(std::string_view name)
    {
        const playtest::Sight::Nodes found = playtest::Sight::widgets(name);
        if (found.empty())
            throw std::runtime_error("no widget " + std::string(name) + " is visible");
        // When several visible widgets share the name, the last one found is used; a node that is
        // not a widget throws as well.
        return dynamic_cast<engine::Widget&>(*found.back());
    }

    static std::string text(std::string_view name) { return playtest::Sight::textOf(widget(name)); }
    void tapOn(const engine::Node& node) { tap(playtest::Sight::centreOf(node)); }
};
