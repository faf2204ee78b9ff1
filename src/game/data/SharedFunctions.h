#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Node;
}

/// The two autoreleased 80 x 80 images of the standard close button.
engine::Node* BKGetCloseBtnNormal();
engine::Node* BKGetCloseBtnPressed();

/// Whether the player owns the plane with that `ItemId`. The three ids after the last standard plane mean the s07.
bool check_plane_buy(int itemId);
bool Ambiguitycheck_plane_buy(int itemId);

/// Saves a screenshot and hands it to the host to share.
void WixinShare(const engine::Rect& area);

/// `name` with ".png" appended.
std::string BKResT(const std::string& name);
