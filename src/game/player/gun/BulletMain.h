#pragma once

#include "game/combat/BulletBase.h"

/// The main gun's bullet. Its memory comes from a pool, since the gun fires without pause.
class BulletMain final : public BulletBase {
public:
    /// Frees the pool. No main-gun bullet may be alive.
    static void clearObjectPool();
};
