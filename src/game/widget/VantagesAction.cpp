#include "game/widget/VantagesAction.h"

#include "engine/scene/Label.h"
#include "game/effect/SoundPlayer.h"
#include "game/widget/UiUtil.h"

VantagesAction::VantagesAction(float duration, int from, int to)
    : Action(duration)
    , m_from(from)
    , m_to(to)
{
}

void VantagesAction::update(float progress)
{
    auto* label = dynamic_cast<engine::TextNode*>(m_target);
    if (!label)
        return;

    // A float cannot hold every large score, and the count must end on the true one.
    const float value = static_cast<float>(m_from) + static_cast<float>(m_to - m_from) * progress;
    label->setString(format(progress < 1 ? static_cast<int>(value) : m_to));
    if (m_to != m_from)
        SoundPlayer::shareSoundPlayer()->Play(SoundId::Tick);
}

std::string VantagesAction::format(int value) const
{
    return addflag(value);
}
