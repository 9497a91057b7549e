/*
 * Tests singletons whose template is found through a path registry, together with two small
 * components for key events and delayed scene changes. The registry maps a type name to an asset
 * path; from there the template can be read in place or copied into the scene as the live
 * instance. The fixture registers the template asset but not the registry, so a test must call
 * Register first if it wants a path looked up.
 */
#include <gtest/gtest.h>

#include "framework/LoadScene.h"
#include "framework/OnKeyDownEvent.h"
#include "framework/ResourcesInstance.h"
#include "framework/ResourcesManager.h"
#include "platform/Assets.h"
#include "platform/Input.h"
#include "support/TestWorld.h"

using engine::GameObject;
using QxTool::ResourcesManager;

namespace {
class Library : public QxTool::ResourcesInstance<Library> {
  public:
    int value = 0;
    // Tells a single initialisation from a repeated one; asking for the instance again must not
    // raise it.
    int inits = 0;

  protected:
    void OnInit() override { ++inits; }
};

class ResourcesInstanceTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The builder sets 7 while the field's default is 0, so reading 7 shows that the object
        // came from this template.
        tpl =
            scene().CreateTemplate("Library", [](GameObject& go) { go.AddComponent<Library>()->value = 7; });
        engine::Assets::RegisterObject("QxPrefab/Library", tpl);
    }
    // Puts a registry with one entry at the path where the manager looks for its own template. The
    // type's full name is the key, matching what the singleton asks for.
    void Register(const std::string& path) {
        GameObject* reg = scene().CreateTemplate("Registry", [path](GameObject& go) {
            go.AddComponent<ResourcesManager>()->Add(QxTool::FullTypeName<Library>(), path);
        });
        engine::Assets::RegisterObject(ResourcesManager::thisTemplate, reg);
    }
    GameObject* tpl = nullptr;
};
}  // namespace

TEST_F(ResourcesInstanceTest, TheTemplateIsReadInPlaceWithoutMakingAnObject) {
    Register("QxPrefab/Library");
    // Counted before the access, so that an object created as a side effect would show as a higher
    // count.
    size_t roots = scene().rootCount();
    Library* lib = Library::templateInstance();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(&lib->gameObject(), tpl);
    EXPECT_EQ(lib->value, 7);
    EXPECT_EQ(scene().rootCount(), roots);
}

TEST_F(ResourcesInstanceTest, TheLiveInstanceIsACopyInitialisedOnce) {
    Register("QxPrefab/Library");
    Library* live = Library::instance();
    ASSERT_NE(live, nullptr);
    EXPECT_NE(&live->gameObject(), tpl);
    EXPECT_EQ(live->value, 7) << "the builder made the copy";
    EXPECT_EQ(live->inits, 1);
    EXPECT_EQ(Library::instance(), live);
    // A further component of the same type is reported as an error.
    scene().Create("second")->AddComponent<Library>();
    EXPECT_EQ(Errors(" multi-singleton in scene!!! "), 1);
}

TEST_F(ResourcesInstanceTest, PathsComeFromTheRegistry) {
    EXPECT_EQ(ResourcesManager::GetPath("Library"), "Library") << "no registry: the key is the path";
    Register("QxPrefab/Library");
    EXPECT_EQ(ResourcesManager::GetPath(QxTool::FullTypeName<Library>()), "QxPrefab/Library");
    // Once a registry exists, an unknown key gives an empty path; it is no longer used as the path
    // itself.
    EXPECT_EQ(ResourcesManager::GetPath("Unknown"), "");
    ResourcesManager::AddItem("Unknown", "QxPrefab/Other");
    EXPECT_EQ(ResourcesManager::GetPath("Unknown"), "QxPrefab/Other");
    EXPECT_EQ(Infos("add key Unknown \npath:QxPrefab/Other"), 1);
}

TEST_F(ResourcesInstanceTest, AMissingTemplateIsReported) {
    // The registry has an entry, but no asset is registered under that path, so the lookup fails
    // one step later, with the path in the message.
    Register("QxPrefab/Nothing");
    EXPECT_EQ(Library::templateInstance(), nullptr);
    EXPECT_EQ(Errors("go is null  QxPrefab/Nothing"), 1);
}

TEST_F(ResourcesInstanceTest, KeyEventsAndDelayedSceneSwitch) {
    int backs = 0;
    auto* key = scene().Create("back")->AddComponent<QxTool::OnKeyDownEvent>();
    key->action.Add([&] { ++backs; });
    engine::Input::PressKey(engine::KeyCode::Escape);
    // The second frame is there to catch an event that repeats after the first.
    Frames(2);
    EXPECT_EQ(backs, 1) << "once, on the frame the key went down";

    bool loaded = false;
    engine::Scene::RegisterScene("Next", [&](engine::Scene&) { loaded = true; });
    auto* splash = scene().Create("splash")->AddComponent<QxTool::LoadScene>();
    splash->sceneName = "Next";
    splash->delayTime = 0.5f;
    // The delay of 0.5 s is 30 frames: 29 are too few, and three more go past it.
    Frames(29);
    EXPECT_FALSE(loaded);
    Frames(3);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(scene().sceneName(), "Next");
}
