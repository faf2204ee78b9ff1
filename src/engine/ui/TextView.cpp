/*
 * Makes the label that serves as the widget's face; without one, `init` fails.
 */
#include "engine/ui/TextView.h"

namespace engine {

bool TextView::init(std::string_view text, float fontSize)
{
    m_label = engine::create<Label>(text, fontSize);
    setFace(m_label);
    return m_label != nullptr;
}

} // namespace engine
