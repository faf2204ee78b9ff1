#pragma once

#include "engine/scene/Sprite.h"
#include "game/effect/WaterLayer.h"

#include <string>

/// One splash. It plays once and then has the `WaterLayer` take it away.
class WaterItem : public engine::Sprite {
public:
    /// A prototype; null, with a log line, when the kind or one of its frames does not exist.
    static WaterItem* create(SplashKind kind);
    /// The kind's sheet, without an extension.
    static std::string sheetOf(SplashKind kind);

    bool init(SplashKind kind);

    /// Fills `into`, or a new autoreleased splash when it is null, and returns it.
    WaterItem* copy(WaterItem* into = nullptr) const;
    void playAction();

    SplashKind kind() const { return m_kind; }

private:
    void finishCallBack();

    SplashKind m_kind = SplashKind::Large;
    engine::RefPtr<engine::Action> m_animation; ///< Shared with the copies, each of which runs a clone.
};
