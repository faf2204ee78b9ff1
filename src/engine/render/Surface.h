#pragma once

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

// For the engine's own sources, where they take pictures from SDL.
namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for a null surface, or one too large for a texture.
std::optional<Image> toImage(Surface surface);

} // namespace engine
