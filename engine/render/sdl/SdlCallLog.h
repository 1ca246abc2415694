#pragma once
// A record of the SDL drawing calls a frame made, so they can be sent again straight to SDL
// (the benchmark compares the engine's frame against this bare replay).

#include <SDL.h>

#include <vector>

namespace eng {

struct SdlCall {
    enum class Kind { Clear, Copy, CopyEx, Geometry, FillRect, Line };
    Kind kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_FPoint from{}, to{};
};

class SdlCallLog {
public:
    void add(SdlCall call) { calls_.push_back(std::move(call)); }
    void clear() { calls_.clear(); }
    size_t size() const { return calls_.size(); }
    const std::vector<SdlCall>& calls() const { return calls_; }
    // Issues every call again on `renderer` (the textures must still be alive).
    void replay(SDL_Renderer* renderer) const;

private:
    std::vector<SdlCall> calls_;
};

// The exact SDL sequence of one call, shared by the renderer and the replay.
void runSdlCall(SDL_Renderer* renderer, const SdlCall& call);

}  // namespace eng
