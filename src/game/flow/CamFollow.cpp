/*
 * Start measures the distance from the camera to the "LeftButtom" object; InitPos centres the
 * camera and works out how far the board reaches beyond that view.
 */
#include "game/flow/CamFollow.h"

#include <algorithm>

#include "framework/QxFindObj.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/GameObject.h"

void CamFollow::Start() {
    if (SnakeCtrl::instance) target = SnakeCtrl::instance->head;
    // The follow step moves nothing: the camera stays on the board's centre.
    if (FlowManager* flow = FlowManager::instance()) flow->eventOnUpdate.Add([] {});
    engine::Vec3 cam = gameObject().position();
    if (engine::GameObject* corner = QxFindObj::GetObj("LeftButtom")) {
        engine::Vec3 c = corner->position();
        width = cam.x - c.x;
        height = cam.y - c.y;
    }
}

void CamFollow::InitPos(engine::Vec3 center, engine::Vec3 edge) {
    centerPos = {center.x, center.y};
    limitX = center.x - edge.x;
    limitY = center.y - edge.y;
    // A limitX of 5 against a width of 3 leaves 2; a board smaller than the view gives 0. Until
    // Start has run, width and height are 0.
    xMax = std::max(0.0f, limitX - width);
    yMax = std::max(0.0f, limitY - height);
    engine::Vec3 p = gameObject().position();
    gameObject().position({center.x, center.y, p.z});
}
