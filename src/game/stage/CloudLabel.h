#pragma once

#include "engine/scene/Label.h"
#include "game/stage/StageLayout.h"

/// The dark blue of the shade under the cloud's texts.
constexpr engine::Color4 kCloudShadeColor{24, 32, 50, 200};

/// The cloud is see-through and pale, so its grey texts need a pale rim to read over a dark map or over none, and a
/// darker cloud under the rim to read over the pale cloud. The label fades as one picture, rim and shade with it.
inline void addCloudRim(engine::Label& label)
{
    // How far the soft shade under the rim reaches beyond the letters, in pixels.
    constexpr int kShadeReach = 12;
    label.setOutline(2, {244, 246, 248});
    label.setShade(kShadeReach, kCloudShadeColor);
}

/// Grey text in the middle of the loading cloud. A box wraps it, left-aligned. Null when the font is missing.
inline engine::Label* createCloudLabel(const char* text, float size, engine::Size box = {},
                                       engine::VerticalAlign align = engine::VerticalAlign::Top)
{
    constexpr engine::Vec2 kPlace{320, 550};
    constexpr engine::Color kGrey{100, 100, 100};

    auto* label = engine::Label::create(text, kStageFont, size, box, engine::TextAlign::Left, align);
    if (label) {
        label->setPosition(kPlace);
        label->setColor(kGrey);
        addCloudRim(*label);
    }
    return label;
}
