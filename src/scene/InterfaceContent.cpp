/*
 * Puts the whole interface together in one canvas, in an order that serves two needs at once.
 * Later children are drawn over earlier ones, and some builders take what others have made: the
 * floating texts need the HUD's top bar, and the start screen needs the quit dialog and the
 * character and upgrade panels. Dialogs, the debug panel and the tip hang on the canvas itself,
 * after "Panels", so they lie above every panel, even those built later.
 */
#include "scene/InterfaceContent.h"

#include "platform/CanvasScaler.h"
#include "platform/Scene.h"
#include "scene/CharacterContent.h"
#include "scene/DebugContent.h"
#include "scene/EffectPools.h"
#include "scene/GameScene.h"
#include "scene/HintContent.h"
#include "scene/HudContent.h"
#include "scene/MenuContent.h"
#include "scene/PanelContent.h"
#include "scene/StartScreenContent.h"
#include "scene/UpgradeContent.h"
#include "scene/behaviour/HudFollowsPlay.h"
#include "scene/kit/UiKit.h"
#include "ui/UIPanelManager.h"
#include "ui/UISaveFailedTip.h"

using engine::GameObject;

GameObject* BuildInterface(GameObject& root) {
    return root.scene().CreateUI("UICanvas", &root, [](GameObject& canvas) {
        auto* scaler = canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<UISaveFailedTip>();
        scaler->referenceResolution({kUiWidth, kUiHeight});
        scaler->expand = true;
        // The panels keep the order they are built in: the HUD under the result panels, those under the
        // menu screens, so that a panel never hides beneath the one it covers.
        GameObject* panels = uikit::Stretched(canvas, "Panels");
        auto* manager = panels->AddComponent<UIPanelManager>();
        manager->setHierarchy = false;
        GameObject* hud = BuildHud(*panels);
        hud->AddComponent<HudFollowsPlay>();
        // Built right after the HUD, so the texts lie over it but under the pause and result
        // panels.
        BuildFloatingTextPools(*uikit::Stretched(*panels, "FloatingTexts"), hud->Find("TopBar"));
        BuildPausePanel(*panels);
        BuildFailedPanel(*panels);
        BuildSuccessPanel(*panels);
        BuildHintPanel(*panels);
        GameObject* quit = BuildDialogs(canvas);
        GameObject* characters = BuildCharacterPanel(*panels);
        GameObject* upgrades = BuildUpgradePanel(*panels);
        const GameSceneOptions& options = GetGameSceneOptions();
        BuildStartScreen(*panels, *quit, *characters, *upgrades, options.pagedLevelScreen);
        if (options.debugPanel) BuildDebugPanel(canvas);
        BuildTip(canvas);
    });
}
