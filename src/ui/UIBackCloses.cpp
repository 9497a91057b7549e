/*
 * Keeps one shared list of enabled pieces, the latest at the back, where Top finds it.
 */
#include "ui/UIBackCloses.h"

#include <algorithm>
#include <vector>

#include "platform/Object.h"
#include "platform/Statics.h"

namespace {
// The pieces that show, in the order they came on screen.
std::vector<engine::Ref<UIBackCloses>>& Shown() {
    static std::vector<engine::Ref<UIBackCloses>> shown;
    ENGINE_REGISTER_STATIC_RESET([] { Shown().clear(); });
    return shown;
}

// Dead references go whatever the argument, so null clears out only those.
void Forget(const UIBackCloses* piece) {
    std::erase_if(Shown(), [piece](const engine::Ref<UIBackCloses>& r) { return !r || r.get() == piece; });
}
}  // namespace

UIBackCloses* UIBackCloses::Top() {
    Forget(nullptr);
    return Shown().empty() ? nullptr : Shown().back().get();
}

void UIBackCloses::OnEnable() {
    // Removing the piece first keeps it from being listed twice and puts it last.
    Forget(this);
    Shown().emplace_back(this);
}

void UIBackCloses::OnDisable() {
    Forget(this);
}
