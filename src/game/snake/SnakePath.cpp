/*
 * Keeps the turn markers in two lists, pool for hidden ones and curr for those on the board, and
 * moves them between the two instead of creating and destroying them. The static calls do nothing
 * until a component has registered itself in self.
 */
#include "game/snake/SnakePath.h"

#include "framework/QxTools.h"

void SnakePath::Start() {
    if (!path) return;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* copy = QxTool::QxTools::AddSceneObj(path->parent(), *path);
        copy->SetActive(false);
        pool.push_back(copy);
    }
    // The template serves as the last marker, so eleven can be shown before GetItem has to make
    // another copy.
    pool.push_back(path.get());
    path->SetActive(false);
}

engine::GameObject* SnakePath::GetItem() {
    engine::GameObject* marker = nullptr;
    if (!pool.empty()) {
        marker = pool.front();
        pool.erase(pool.begin());
        marker->SetActive(true);
    } else if (path) {
        // Shown or not as the template is at this moment.
        marker = QxTool::QxTools::AddSceneObj(path->parent(), *path);
    }
    if (marker) curr.push_back(marker);
    return marker;
}

void SnakePath::Add(AxisPos pos) {
    if (!self) return;
    if (engine::GameObject* marker = self->GetItem()) marker->localPosition(pos.GetPos());
}

void SnakePath::Remove() {
    if (!self || self->curr.empty()) return;
    // Oldest first, matching the head, which takes its turns from the front of its queue.
    engine::GameObject* oldest = self->curr.front();
    oldest->SetActive(false);
    self->curr.erase(self->curr.begin());
    self->pool.push_back(oldest);
}

void SnakePath::Clear() {
    if (!self) return;
    for (engine::GameObject* m : self->curr) {
        m->SetActive(false);
        self->pool.push_back(m);
    }
    self->curr.clear();
}
