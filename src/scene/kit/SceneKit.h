#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Image;
}  // namespace engine

// Small builders for the board's content, placed by their local position (the board's pieces stand on the
// corner of their cell).
namespace kit {

// A user-interface child showing `sprite` (by name; empty for a flat rectangle), centred at `at`.
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec3 at = {64, 64, 0},
                       engine::Color color = engine::Color::White());
// The centre of a cell relative to the cell's corner, where elements put their pictures.
inline constexpr engine::Vec3 kCellCentre{64, 64, 0};

}  // namespace kit
