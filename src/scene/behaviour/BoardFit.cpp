#include "scene/behaviour/BoardFit.h"

#include <algorithm>

#include "game/board/Edge.h"
#include "game/board/MapManager.h"
#include "platform/CanvasScaler.h"
#include "platform/Screen.h"

void BoardFit::LateUpdate() {
    // What it fits to changes only with the screen's size or with rectangles and objects switched on or off.
    SleepUntilLayoutChanges();
    if (!boardCanvas || !uiCanvas || !map || !map->edge) return;
    boardCanvas->Refresh();
    uiCanvas->Refresh();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float board = boardCanvas->scaleFactor();
    const float ui = uiCanvas->scaleFactor();
    const engine::Vec2 cells = map->edge->gameObject().sizeDelta();
    if (board <= 0.0f || cells.x <= 0.0f || cells.y <= 0.0f) return;

    const bool padShown = pad && pad->activeInHierarchy();
    // The board stays where it is while nothing it is fitted to changes (and nothing else moved it).
    const Fit fit{w, h, board, ui, cells, padShown, topUnits, bottomUnits, padUnits, maxScale, frame};
    if (fit == mFit && gameObject().localScale() == mScale && gameObject().localPosition() == mPosition)
        return;
    mFit = fit;
    const float top = topUnits * ui;
    const float bottom = (padShown ? padUnits : bottomUnits) * ui;
    const float freeW = w * 0.96f;
    const float freeH = std::max(1.0f, h - top - bottom);
    const float scale = std::min(
        {maxScale, freeW / ((cells.x + 2 * frame) * board), freeH / ((cells.y + 2 * frame) * board)});
    // The canvas's origin is the screen's centre.
    const float centreY = bottom + freeH * 0.5f;
    mScale = {scale, scale, 1.0f};
    mPosition = {0.0f, (centreY - h * 0.5f) / board, 0.0f};
    gameObject().localScale(mScale);
    gameObject().localPosition(mPosition);
}
