#pragma once

#include "platform/Math.h"

// Saturation arithmetic on colours, in the HSV model with H, S and V from 0 to 1. Results are opaque.
class ColorTools {
  public:
    // S += add, not capped.
    static engine::Color AddSaturation(engine::Color col, float add);
    static engine::Color AddSaturationInt(engine::Color col, int add) {
        return AddSaturation(col, add / 255.0f);
    }
    static engine::Color SetSaturationInt(engine::Color color, int value);
    // S on the 0-255 scale.
    static float GetSaturation(engine::Color color);
};

// A brick colour scheme: the colour of a brick of number 1 and the saturation added per number above 1.
struct _ColorAndAdd {
    engine::Color color;
    float addValueS = 0.0f;

    engine::Color GetColor(int count) const {
        return ColorTools::AddSaturation(color, (count - 1) * addValueS);
    }
};
