/*
 * Reads or changes a colour's saturation through HSV, passing hue and value on unchanged; the
 * integer scale maps 255 to 1, so 51 sets 0.2.
 */
#include "game/board/ColorTools.h"

engine::Color ColorTools::AddSaturation(engine::Color col, float add) {
    float h, s, v;
    engine::Color::RGBToHSV(col, h, s, v);
    return engine::Color::HSVToRGB(h, s + add, v);
}

engine::Color ColorTools::SetSaturationInt(engine::Color color, int value) {
    float h, s, v;
    engine::Color::RGBToHSV(color, h, s, v);
    return engine::Color::HSVToRGB(h, value / 255.0f, v);
}

float ColorTools::GetSaturation(engine::Color color) {
    float h, s, v;
    engine::Color::RGBToHSV(color, h, s, v);
    return s * 255.0f;
}
