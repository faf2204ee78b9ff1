#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// A dark, feathered patch of cloud under a cloud text. The text is grey and its rim pale, so over the pale cloud it
/// reads only when it is nearly opaque; on a dark ground its rim stands out while the text fades. The patch has an
/// opacity of its own, so that it can come before the text and leave after it.
class CloudGround : public engine::Sprite {
public:
    /// Adds a transparent patch under `text`, as its child, covering the text and a soft edge around it.
    /// Null when there is no text to cover.
    static CloudGround* under(engine::Label& text);
    bool init(const engine::Label& text);
};
