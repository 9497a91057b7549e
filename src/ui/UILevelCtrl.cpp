/*
 * Runs a level selection of five pages on a sliding strip. Start clones part 1 into the other
 * four, and page i sits i widths along the strip, so the strip shows it at minus i widths. A drag
 * changes curIndex first, then Move starts Slide, which brings the strip there over several
 * frames. isMoving guards the slide and mStarting the time from a tapped level until the menu
 * returns; tile taps are refused while either is set.
 */
#include "ui/UILevelCtrl.h"

#include <cmath>
#include <utility>

#include "framework/LastInstance.h"
#include "framework/QxExtension.h"
#include "game/flow/FlowManager.h"
#include "platform/Math.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "ui/UILevelLoad.h"
#include "ui/UIPart.h"

namespace {
int& SelectBig() {
    static int value = 1;
    ENGINE_REGISTER_STATIC_RESET([] { SelectBig() = 1; });
    return value;
}
// The index of the fifth page; it has to agree with the loop up to 5 in Start.
constexpr int kLastIndex = 4;
}  // namespace

UILevelCtrl* UILevelCtrl::instance() {
    return QxTool::LastInstance<UILevelCtrl>::Get();
}

int UILevelCtrl::selectBigNum() {
    return SelectBig();
}

void UILevelCtrl::Awake() {
    QxTool::LastInstance<UILevelCtrl>::Set(this);
    if (FlowManager::TryInstance())
        FlowManager::Subscribe(&FlowManager::eventOnState, this, &UILevelCtrl::Show);
}

void UILevelCtrl::Start() {
    if (!part01) return;
    // The copies are made before part 1 gets its tiles, so they start without any.
    parts.push_back(part01);
    for (int big = 2; big <= 5; ++big) {
        UIPart* copy = QxTool::QxExtension::AddChild(part01->gameObject().parent(), *part01, true, false);
        if (!copy) continue;
        copy->Init(big);
        parts.emplace_back(copy);
    }
    part01->Init(1);
    PlacePages();
    ShowPages(curIndex, curIndex);
}

void UILevelCtrl::PlacePages() {
    if (!parentLevel) return;
    const float width = parentLevel->rect().width;
    for (size_t i = 0; i < parts.size(); ++i)
        if (UIPart* page = parts[i].get())
            page->gameObject().anchoredPosition({width * static_cast<float>(i), 0.0f});
}

void UILevelCtrl::ShowPages(int from, int to) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (UIPart* page = parts[i].get()) {
            const int index = static_cast<int>(i);
            QxTool::QxExtension::SetActiveSafe(&page->gameObject(), index == from || index == to);
        }
}

UIPart* UILevelCtrl::CurrentPart() const {
    // A negative index turns into a huge unsigned number, so the one comparison covers both ends.
    const auto i = static_cast<size_t>(curIndex);
    return i < parts.size() ? parts[i].get() : nullptr;
}

void UILevelCtrl::Show(E_FlowState state) {
    if (state == E_FlowState::Play) {
        // However the level was started, the screen is out of the way and refreshes when it comes back.
        QxTool::QxExtension::SetActiveSafe(goParent.get(), false);
        return;
    }
    // Only a hidden screen is brought back; a Menu state while it shows changes nothing, mStarting
    // included.
    if (state != E_FlowState::Menu || !goParent || goParent->activeSelf()) return;
    mStarting = false;
    goParent->SetActive(true);
    for (auto& page : parts)
        if (page) page->Refresh();
}

bool UILevelCtrl::IsBusy() const {
    return isMoving || mStarting;
}

void UILevelCtrl::OnClickSmallLevel(int bigNum, int smallNum) {
    FlowManager* flow = FlowManager::instance();
    if (IsBusy() || !flow) return;
    // A level that cannot be read keeps the screen as it is, with a tip.
    auto level = ReadLevelToPlay(bigNum, smallNum);
    if (!level) return;
    // Set only after the level has been read, so a failed read leaves the tiles tappable.
    mStarting = true;
    SelectBig() = bigNum;
    flow->PlayLevel(FlowManager::LevelId(bigNum, smallNum), std::move(level));
    QxTool::QxExtension::SetActiveSafe(goParent.get(), false);
}

void UILevelCtrl::OnDrag(const engine::PointerEventData& data) {
    if (isMoving) return;
    const float dx = data.delta.x;
    // Movements of up to 1 either way are ignored. At the last page curIndex goes from 4 to 5, is
    // put back to 4, and no slide starts.
    if (dx < -1.0f) {
        if (++curIndex > kLastIndex) {
            curIndex = kLastIndex;
            return;
        }
    } else if (dx > 1.0f) {
        if (--curIndex < 0) {
            curIndex = 0;
            return;
        }
    } else {
        return;
    }
    Move();
}

void UILevelCtrl::OnDisable() {
    // A slide cut short (the screen left mid-way) ends where it was going, so the next drag is not ignored.
    if (!isMoving) return;
    if (engine::GameObject* strip = parentLevel.get()) {
        const engine::Vec3 at = strip->localPosition();
        strip->localPosition({-static_cast<float>(curIndex) * strip->rect().width, at.y, at.z});
    }
    ShowPages(curIndex, curIndex);
    // Left set, this would go on blocking both drags and tile taps.
    isMoving = false;
}

void UILevelCtrl::Move() {
    onMove.Raise();
    StartRoutine(Slide());
}

engine::Routine UILevelCtrl::Slide() {
    engine::GameObject* strip = parentLevel.get();
    if (!strip) co_return;
    isMoving = true;
    PlacePages();
    // The page coming in shows beside the one going out until the slide ends.
    const float width = strip->rect().width;
    // Taken from where the strip stands, as curIndex already names the target. At width 1000 and x
    // = -2000 this gives page 2; rounding absorbs small offsets.
    const int from =
        width > 0.0f ? static_cast<int>(std::lround(-strip->localPosition().x / width)) : curIndex;
    ShowPages(from, curIndex);
    float p = 0.0f;
    const engine::Vec3 start = strip->localPosition();
    const engine::Vec3 end{-static_cast<float>(curIndex) * width, start.y, start.z};
    while (p < 1.0f) {
        // With moveTime at 2, a frame of 0.02 seconds adds 0.01, so the slide takes about 100
        // frames.
        p += engine::Time::deltaTime() / moveTime;
        strip->localPosition(engine::Vec3::Lerp(start, end, p));
        co_await engine::WaitFrames{1};
    }
    ShowPages(curIndex, curIndex);
    isMoving = false;
}
