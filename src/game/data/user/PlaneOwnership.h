#pragma once

/// Whether the player owns the plane with that `ItemId`. The three ids after the last standard plane mean the s07.
bool check_plane_buy(int itemId);
bool Ambiguitycheck_plane_buy(int itemId);
