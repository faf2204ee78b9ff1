#pragma once

#include "game/combat/BarrageMgr.h"

#include <functional>
#include <string>

class PlayerBase;

/// What the home and upgrade screens need to let a plane fire outside a stage.
namespace Preview {

/// A plane that takes no touches; `menuLook` gives the home screen's picture. Null when it cannot be built.
PlayerBase* createPlane(const std::string& name, bool menuLook);

/// Empties the game's bullet and explosion layers and moves them to `host`, until the next screen or stage takes them.
void borrowEffectLayers(engine::Node& host, int bulletZ, int boomZ);

/// Removes every bullet and explosion.
void clearEffects();

/// Visits the valid bullets of one of the registry's lists. `visit` may register new ones.
void forEachValid(const BulletList& bullets, const std::function<void(BulletBase&)>& visit);

} // namespace Preview
