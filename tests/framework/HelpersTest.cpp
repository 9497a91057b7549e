/*
 * Tests small helpers independent of the game: switching and copying objects, text conversion,
 * finding objects by a registered name, and enumeration helpers. Most checks call a static helper
 * and read the result or the logged errors. The name registry is filled by components as their
 * objects are created and emptied as they are destroyed, so only there does the order of creation
 * matter.
 */
#include <gtest/gtest.h>

#include "framework/EnumTools.h"
#include "framework/QxExtension.h"
#include "framework/QxFindObj.h"
#include "framework/QxTools.h"
#include "support/TestWorld.h"

using engine::GameObject;
using QxTool::QxExtension;
using QxTool::QxTools;

namespace {
// Counts activation changes, which makes a redundant switch visible even when the final state is
// the same.
class EnableCounter : public engine::Component {
  public:
    int enables = 0;
    int disables = 0;

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
}  // namespace

class HelpersTest : public testing_support::TestWorld {};

TEST_F(HelpersTest, SetActiveSafeMakesNoRedundantCall) {
    GameObject* go = scene().Create("a");
    auto* c = go->AddComponent<EnableCounter>();
    // The object is already active, so this must add nothing to the one enable from adding the
    // component. Of the two calls with false below, only the first may count.
    QxExtension::SetActiveSafe(go, true);
    QxExtension::SetActiveSafe(go, false);
    QxExtension::SetActiveSafe(go, false);
    EXPECT_EQ(c->enables, 1);
    EXPECT_EQ(c->disables, 1);
}

TEST_F(HelpersTest, ACopyIsPlacedAtItsParentsOriginWithItsLayer) {
    GameObject* tpl = scene().CreateTemplate("Brick", [](GameObject& go) { go.scene().Create("icon", &go); });
    // Position, scale and rotation all differ from the defaults, so a copy that kept any of them
    // would be noticed.
    tpl->localPosition({50, 60, 0});
    tpl->localScale({2, 2, 1});
    tpl->localRotation(45);
    GameObject* parent = scene().Create("board");
    parent->layer(3);
    parent->localPosition({1000, 0, 0});

    // The first flag makes the copy take the parent's layer, the second keeps the template's
    // scale. The later call swaps both, so each flag is seen on and off.
    GameObject* copy = QxTools::AddSceneObj(parent, *tpl, true, false);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), (engine::Vec3{}));
    EXPECT_EQ(copy->localRotation(), 0.0f);
    EXPECT_EQ(copy->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->Find("icon")->layer(), 3) << "the whole copy takes the layer";

    GameObject* kept = QxTools::AddSceneObj(parent, *tpl, false, true);
    EXPECT_EQ(kept->localScale(), (engine::Vec3{2, 2, 1})) << "isPreSize keeps the template's scale";
    EXPECT_EQ(kept->layer(), 0);
}

TEST_F(HelpersTest, ActiveInTheSceneNeedsEveryAncestor) {
    GameObject* p = scene().Create("p");
    GameObject* c = scene().Create("c", p);
    EXPECT_TRUE(QxTools::GetActive(c));
    p->SetActive(false);
    EXPECT_FALSE(QxTools::GetActive(c));
    // A null object counts as inactive and is not an error for the caller.
    EXPECT_FALSE(QxTools::GetActive(nullptr));
}

TEST_F(HelpersTest, TextConversions) {
    EXPECT_EQ(QxExtension::ToInt("42"), 42);
    EXPECT_EQ(QxExtension::ToInt(" -7 "), -7);
    // Text that is not wholly a number gives 0 and an error; the leading 12 is not used.
    // Surrounding spaces are accepted, as in the line before.
    EXPECT_EQ(QxExtension::ToInt("12a"), 0);
    EXPECT_EQ(Errors("parse int error : 12a"), 1);
    EXPECT_EQ(QxExtension::ToInt("99999999999"), 0) << "beyond 32 bits";

    EXPECT_EQ(QxExtension::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(QxExtension::FirstLetterToUpper("snake head"), "Snake head");
    EXPECT_EQ(QxExtension::FirstLetterToUpper(""), "");
}

TEST_F(HelpersTest, NamedObjectsFirstComeFirstServed) {
    auto make = [&](const char* objName, bool hide) {
        return scene().Create(objName, nullptr, [hide](GameObject& go) {
            auto* f = go.AddComponent<QxFindObj>();
            f->findName = "Bricks";
            f->deactiveOnAwake = hide;
        });
    };
    // Hiding itself on awake must not keep the object from registering its name.
    GameObject* first = make("first", true);
    GameObject* second = make("second", false);
    EXPECT_EQ(QxFindObj::GetObj("Bricks"), first);
    EXPECT_FALSE(first->activeSelf()) << "registered while hidden";
    EXPECT_EQ(QxFindObj::Get("LeftButtom"), nullptr);
    // The name still refers to the first object here, yet destroying the second one clears it.
    scene().Destroy(second);
    Frames(1);
    EXPECT_EQ(QxFindObj::Get("Bricks"), nullptr) << "destroying either removes the name";
}

namespace {
// Horizontal is Left and Right combined, 1 + 2 = 3, which gives the flag test a value with more
// than one bit.
enum class Flags : unsigned { Left = 1, Right = 2, Up = 4, Down = 16, Horizontal = 3 };
}
// Tells the enumeration helpers about this type. The values are listed by hand, combination
// included, and a null description comes back from GetDescription as empty text.
template <>
struct QxTool::EnumInfo<Flags> {
    static constexpr std::array values = {Flags::Left, Flags::Right, Flags::Up, Flags::Down,
                                          Flags::Horizontal};
    static const char* Description(Flags f) { return f == Flags::Left ? "to the left" : nullptr; }
};

TEST_F(HelpersTest, EnumerationHelpers) {
    using QxTool::EnumTools;
    EXPECT_TRUE(EnumTools::HasFlag(Flags::Horizontal, Flags::Left));
    // The whole second value must be contained in the first: 1 & 3 is 1, not 3, so sharing one bit
    // is not enough.
    EXPECT_FALSE(EnumTools::HasFlag(Flags::Left, Flags::Horizontal));
    EXPECT_EQ(EnumTools::GetDescription(Flags::Left), "to the left");
    EXPECT_EQ(EnumTools::GetDescription(Flags::Up), "");
    EXPECT_EQ(EnumTools::EnumConvertArray<Flags>().size(), 5u);
}
