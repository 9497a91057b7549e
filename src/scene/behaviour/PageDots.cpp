/*
 * Sleeps after a LateUpdate until the level control's onMove wakes it, and repaints the dots only
 * when the page index has changed.
 */
#include "scene/behaviour/PageDots.h"

#include "framework/EventTools.h"
#include "platform/GameObject.h"
#include "ui/UILevelCtrl.h"

void PageDots::Start() {
    if (UILevelCtrl* ctrl = UILevelCtrl::instance())
        QxTool::SubscribeWhileAlive(ctrl->onMove, this, &PageDots::Wake);
}

void PageDots::LateUpdate() {
    const UILevelCtrl* ctrl = UILevelCtrl::instance();
    const int index = ctrl ? ctrl->curIndex : 0;
    // The page in view changes only with a slide.
    if (ctrl) Sleep(true);
    // mShown starts at -1, so the first pass paints the dots even for page 0.
    if (index == mShown) return;
    mShown = index;
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].get();
        if (!dot) continue;
        const bool lit = static_cast<int>(i) == index;
        dot->color(lit ? engine::Color::White() : engine::Color(1, 1, 1, 0.45f));
        dot->gameObject().localScale(lit ? engine::Vec3{1.3f, 1.3f, 1} : engine::Vec3{1, 1, 1});
    }
}
