#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string_view>

/// Textures by resource name.
namespace engine::TextureCache {

/// The cached texture, loaded now on a miss. Null, with an error logged, when the picture is missing or malformed.
Texture* load(std::string_view name);
bool contains(std::string_view name);

/// Decodes on the loader thread. Every request gets exactly one completion, on the main thread, in request order
/// and on a later frame; a picture that failed gives null. `owner`, if any, is kept alive until then.
void loadAsync(std::string_view name, Object* owner, std::function<void(Texture*)> completion);

/// Whoever still holds a removed texture keeps it.
void remove(std::string_view name);
/// Drops the textures that only the cache holds.
void removeUnused();

/// The director's call, once a frame.
void deliverArrivals();
/// When set, each frame waits for one requested picture, so that arrivals do not depend on the machine's speed.
void setDeterministic(bool deterministic);
/// Stops the loader thread, and forgets every texture and request.
void shutDown();

} // namespace engine::TextureCache
