/*
 * Turns a ShadowLook into one art::Shadow call: a purely vertical offset, in black.
 */
#include "scene/pictures/PictureKit.h"

#include "scene/art/Draw.h"

namespace pic {

void Drop(engine::PixelCanvas& canvas, const art::Shape& shape, ShadowLook look) {
    art::Shadow(canvas, shape, {0, look.dy}, look.blur, engine::Color(0, 0, 0, look.alpha));
}

}  // namespace pic
