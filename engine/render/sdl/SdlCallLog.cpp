/*
 * Turns recorded draw values into SDL state changes followed by the draw itself. The live renderer
 * and the replay both pass through runSdlCall, so a replayed frame sends the same sequence. Every
 * case sets the state its own draw depends on, which lets a call run without regard to what ran
 * before it.
 */
#include "engine/render/sdl/SdlCallLog.h"

namespace eng {

void runSdlCall(SDL_Renderer* r, const SdlCall& c) {
    switch (c.kind) {
        case SdlCall::Kind::Clear:
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderClear(r);
            break;
        case SdlCall::Kind::Copy:
        case SdlCall::Kind::CopyEx:
            // Modulation is set on every draw: SDL's software renderer can leave a texture
            // tinted by an earlier triangle draw.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            if (c.kind == SdlCall::Kind::Copy) {
                SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
            } else {
                // The null centre makes SDL rotate around the middle of dst; the angle is in
                // degrees, clockwise.
                SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
            }
            break;
        case SdlCall::Kind::Geometry:
            if (c.texture) {
                // The tint is already in the vertex colours, so the texture's own modulation must
                // be neutral here; c.color is not used for geometry.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, c.blend);
            } else {
                SDL_SetRenderDrawBlendMode(r, c.blend);
            }
            // With no indices SDL takes the vertices three at a time in order.
            SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                               c.indices.empty() ? nullptr : c.indices.data(),
                               static_cast<int>(c.indices.size()));
            if (c.texture) {
                // Undo what the software renderer may have kept from the vertex colours.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            break;
        case SdlCall::Kind::FillRect:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(r, &c.dst);
            break;
        case SdlCall::Kind::Line:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderDrawLineF(r, c.from.x, c.from.y, c.to.x, c.to.y);
            break;
    }
}

void SdlCallLog::replay(SDL_Renderer* renderer) const {
    // Recorded order is paint order, so the calls must go out front to back of the list.
    for (const SdlCall& call : calls_) {
        runSdlCall(renderer, call);
    }
}

}  // namespace eng
