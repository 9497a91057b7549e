#pragma once

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "scene/art/Shape.h"

// What the picture makers share: the white that symbols and tinted faces are drawn in, and the soft drop
// shadow under a raised piece, with the looks it takes on the board, the characters and the panels.
namespace pic {

inline constexpr engine::Color kWhite{1, 1, 1};

// A drop shadow: `dy` pixels below the shape, its edge fading over `blur` pixels each way, black at `alpha`.
struct ShadowLook {
    float dy;
    float blur;
    float alpha;
};
// The board's pieces and the items' badges.
inline constexpr ShadowLook kPieceShadow{5, 4, 0.22f};
// The characters' heads and eggs, which lie on the board a little flatter.
inline constexpr ShadowLook kCharacterShadow{4, 4, 0.22f};
// The panels' round buttons and faces.
inline constexpr ShadowLook kButtonShadow{6, 6, 0.28f};

// Draws the shadow of `shape`; draw it first, under the shape's body.
void Drop(engine::PixelCanvas& canvas, const art::Shape& shape, ShadowLook look = kPieceShadow);

}  // namespace pic
