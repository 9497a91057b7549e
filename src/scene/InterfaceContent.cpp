#include "scene/InterfaceContent.h"

#include "platform/CanvasScaler.h"
#include "platform/Scene.h"
#include "scene/EffectPools.h"
#include "scene/HudContent.h"
#include "scene/MenuContent.h"
#include "scene/PanelContent.h"
#include "scene/UiKit.h"
#include "ui/UIPanelManager.h"

using engine::GameObject;

GameObject* BuildInterface(GameObject& root) {
    return root.scene().CreateUI("UICanvas", &root, [](GameObject& canvas) {
        auto* scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution({kUiWidth, kUiHeight});
        scaler->expand = true;
        // The panels keep the order they are built in: the HUD under the result panels, those under the
        // menu screen, so that a panel never hides beneath the one it covers.
        GameObject* panels = uikit::Stretched(canvas, "Panels");
        auto* manager = panels->AddComponent<UIPanelManager>();
        manager->setHierarchy = false;
        GameObject* hud = BuildHud(*panels);
        BuildFloatingTextPools(*uikit::Stretched(*panels, "FloatingTexts"), hud->Find("TopBar"));
        BuildPausePanel(*panels);
        BuildFailedPanel(*panels);
        BuildSuccessPanel(*panels);
        GameObject* quit = BuildDialogs(canvas);
        BuildMenu(*panels, *quit);
        BuildTip(canvas);
    });
}
