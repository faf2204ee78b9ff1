/*
 * Loads layouts written as JSON text within a test and reads back the touches and pixels they
 * produce. `show` wraps widgets into a whole layout and passes it to `load`, which writes the file
 * and loads it through the group; `watch` then collects touch events for `takeEvents` to compare.
 */
#pragma once

#include "engine/scene/TrueTypeFace.h"
#include "engine/ui/TouchGroup.h"
#include "support/ResourceFolderTest.h"

#include <fmt/core.h>

/// A touch group, the pictures red.png and green.png (100 x 40) and tall.png (100 x 120), and the font.
class LayoutFixture : public ResourceFolderTest {
protected:
    static constexpr engine::Color4 kRedPixel{255, 0, 0, 255};
    static constexpr engine::Color4 kGreenPixel{0, 255, 0, 255};

    LayoutFixture()
    {
        writePicture("red.png", {100, 40, kRedPixel});
        writePicture("green.png", {100, 40, kGreenPixel});
        writePicture("tall.png", {100, 120, kRedPixel});
        borrow(std::string(engine::TrueTypeFace::kResource));
    }

    // Each call overwrites the same file. A refused layout gives null.
    engine::Layout* load(std::string_view json)
    {
        writeFile("layout.json", json);
        return m_group->load("layout.json");
    }

    engine::Layout& show(std::string_view widgets)
    {
        engine::Layout* layout = load(fmt::format(R"({{"widgets": [{}]}})", widgets));
        // Throws because the ASSERT macros work just in functions that return nothing.
        if (!layout)
            throw std::runtime_error("the layout was refused");
        return *layout;
    }

    /// Notes every event but moves in `m_events`, as the widget's name and + (began), . (ended) or x (cancelled).
    engine::Widget& watch(engine::Widget* widget)
    {
        widget->setTouchListener([this](engine::Widget& sender, engine::TouchEvent event) {
            // The event's number picks the character, so the order began, moved, ended, cancelled
            // must hold; the blank stands for moved.
            if (event != engine::TouchEvent::Moved)
                m_events += sender.getName() + "+ .x"[static_cast<int>(event)];
        });
        return *widget;
    }

    std::string takeEvents() { return std::exchange(m_events, {}); }

    engine::Color4 pixelAt(int x, int y)
    {
        const engine::Image picture = screenshot();
        return picture.at(x, picture.height() - 1 - y);
    }

    // The scene owns the group. It is created after the base fixture is ready and before the
    // constructor body writes the pictures.
    engine::TouchGroup* m_group = add(engine::TouchGroup::create());
    std::string m_events;
};
