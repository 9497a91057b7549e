/*
 * Moves a local position one 128-unit cell opposite to a heading: NORTH lowers y, WEST raises x,
 * and NONE returns the point unchanged.
 */
#include "game/board/AxisManager.h"

engine::Vec3 AxisManager::GetBackPos(engine::Vec3 p, AxisDir dir) {
    const float u = static_cast<float>(Unit);
    switch (dir) {
        case AxisDir::NORTH:
            p.y -= u;
            break;
        case AxisDir::WEST:
            p.x += u;
            break;
        case AxisDir::EAST:
            p.x -= u;
            break;
        case AxisDir::SOUTH:
            p.y += u;
            break;
        default:
            break;
    }
    return p;
}
