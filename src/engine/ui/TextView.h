#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The label of a layout. Its size follows its text.
class TextView : public Widget {
public:
    /// Null, with an error logged, when the font is missing.
    static TextView* create(std::string_view text, float fontSize) { return engine::create<TextView>(text, fontSize); }
    bool init(std::string_view text, float fontSize);

    void setText(std::string_view text) { m_label->setString(text); }
    const std::string& getText() const { return m_label->getString(); }
    /// For the box, alignment and outline.
    Label& label() const { return *m_label; }

private:
    Label* m_label = nullptr;
};

} // namespace engine
