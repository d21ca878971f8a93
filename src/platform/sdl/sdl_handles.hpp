#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns a resource of a C library, and gives it back through `Release`.
template <typename Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void throwSdlError(std::string_view attempt) {
    throw std::runtime_error("cannot " + std::string(attempt) + ": " + SDL_GetError());
}

/// Passes on what SDL has made, or throws its reason for not making it.
template <typename Resource>
Resource* orThrow(Resource* resource, std::string_view attempt) {
    if (!resource) throwSdlError(attempt);
    return resource;
}

inline SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
