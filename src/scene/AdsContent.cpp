/*
 * Builds the overlay for house ads: a bottom banner, a full-screen card and a short film, all
 * under one UI root. The root gets its HouseAdView first, and each builder then makes its widgets
 * and stores references to the ones that change at run time in that view. The builders only lay
 * things out and leave each ad hidden; showing it, filling in texts and moving the film are left
 * to the view. Buttons call back into the same view, which sits on the root above them.
 */
#include "scene/AdsContent.h"

#include <string>

#include "ads/HouseAdView.h"
#include "game/snake/SObj_Char.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scene/InterfaceContent.h"
#include "scene/kit/Palette.h"
#include "scene/kit/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// The small label that marks every ad as one; its text is set when the ad opens.
engine::Text* AdTag(GameObject& parent, const std::string& name, Vec2 size, Vec2 at,
                    Vec2 anchor = uikit::kCentre) {
    // The label is 20 units narrower than the pill and 70% of its height, so a tag of 150 by 48
    // holds text of 130 by 33.6. Tags with other proportions keep that margin.
    engine::Image* pill = uikit::Image(parent, name, "ui_pill", size, at, palette::kGold, anchor);
    return uikit::Label(pill->gameObject(), "Text", {size.x - 20, size.y * 0.7f}, 26, palette::kInk);
}

// Makes a label and wires it into the view in one expression; the reference is written straight
// into the view's field.
engine::Text* Ref(engine::Text* t, engine::Ref<engine::Text>& into) {
    into = engine::Ref<engine::Text>(t);
    return t;
}

// A strip along the bottom of the screen.
void BuildBanner(GameObject& root, HouseAdView& view) {
    GameObject* banner = uikit::Box(root, "AdBanner", {0, 116}, {0, 58}, uikit::kBottom);
    // With anchors on both bottom corners the width follows the screen, so the size's 0 means no
    // extra width and only the height of 116 is fixed. The offset of 58 is half that height, which
    // sets the strip's lower edge on the screen's.
    banner->anchors({0, 0}, {1, 0});
    banner->sizeDelta({0, 116});
    auto* face = banner->AddComponent<engine::Image>();
    face->color(Color(0.99f, 0.98f, 0.94f));
    // Taps on the strip stay on it.
    face->raycastTarget = true;
    uikit::Image(*banner, "Edge", "", {0, 4}, {0, 0}, Color(0.22f, 0.25f, 0.36f, 0.18f), uikit::kTop)
        ->gameObject()
        .anchors({0, 1}, {1, 1});
    uikit::Image(*banner, "Head", "char_snake_head", {84, 84}, {74, -2}, Color::White(), {0, 0.5f});
    Ref(uikit::Label(*banner, "Text", {440, 84}, 34, palette::kInk, {-16, -2}), view.txtBanner);
    Ref(AdTag(*banner, "Tag", {96, 40}, {-72, -2}, {1, 0.5f}), view.txtBannerTag);
    // The reference is taken before the strip is hidden; it is how the view reaches the strip to
    // show it.
    view.goBanner = engine::Ref<GameObject>(banner);
    banner->SetActive(false);
}

// A full-screen card showing off the snakes that the shop sells.
void BuildInterstitial(GameObject& root, HouseAdView& view) {
    GameObject* inter = uikit::Stretched(root, "AdInter");
    uikit::Veil(*inter, "Veil", 0.82f);
    engine::Image* card = uikit::Image(*inter, "Card", "ui_card", {620, 800}, {0, 10});
    GameObject& c = card->gameObject();

    engine::Image* stage = uikit::Image(c, "Stage", "ui_card", {548, 430}, {0, 140}, palette::kMeadow);
    GameObject& s = stage->gameObject();
    uikit::Image(s, "Hero", "char_snake_head", {220, 220}, {0, -10});
    struct Guest {
        const char* sprite;
        Vec2 at;
        float size;
    };
    // Positions are measured from the stage's centre. Both coins end up with the name Guest_coin,
    // so a lookup by name cannot tell them apart.
    for (const Guest& g :
         {Guest{"char_fox_head", {-180, 110}, 110}, Guest{"char_pig_head", {185, 105}, 104},
          Guest{"char_panda_head", {-190, -120}, 104}, Guest{"char_cat_head", {186, -118}, 110},
          Guest{"coin", {-70, 150}, 64}, Guest{"coin", {84, -170}, 58}, Guest{"star", {96, 150}, 66}})
        uikit::Image(s, std::string("Guest_") + g.sprite, g.sprite, {g.size, g.size}, g.at);
    // Top left corner of the card: the tag reaches 212 + 75 = 287 to the left and 349 + 24 = 373
    // up, inside the card's half size of 310 by 400.
    Ref(AdTag(c, "Tag", {150, 48}, {-212, 349}), view.txtInterTag);

    Ref(uikit::Label(c, "Title", {540, 80}, 56, palette::kInk, {0, -140}), view.txtInterTitle);
    engine::Text* body = uikit::Label(c, "Body", {520, 160}, 34, Color(0.36f, 0.4f, 0.52f), {0, -270});
    body->bold = false;
    view.txtInterBody = engine::Ref<engine::Text>(body);

    // The countdown sits where the close button comes.
    engine::Image* wait = uikit::Image(*inter, "AdInterWait", "ui_pill", {230, 62}, {-140, -70},
                                       Color(0, 0, 0, 0.45f), uikit::kTopRight);
    Ref(uikit::Label(wait->gameObject(), "Text", {200, 44}, 30, Color::White()), view.txtInterWait);
    view.goInterWait = engine::Ref<GameObject>(&wait->gameObject());
    // Measured from the right edge, the countdown covers 25 to 255 and this button 30 to 122, so
    // they overlap. The view holds each as an object of its own and can switch from one to the
    // other.
    engine::Button* close = uikit::RoundButton(*inter, "AdInterClose", "icon_close", palette::kInk, 92,
                                               {-76, -74}, uikit::kTopRight);
    uikit::OnClick(close, &view, &HouseAdView::BtnCloseInter);
    view.goInterClose = engine::Ref<GameObject>(&close->gameObject());

    view.goInter = engine::Ref<GameObject>(inter);
    inter->SetActive(false);
}

// A short film: a snake crawls round a meadow of coins while a bar fills; watched to the end, it pays.
void BuildVideo(GameObject& root, HouseAdView& view) {
    GameObject* video = uikit::Stretched(root, "AdVideo");
    auto* night = video->AddComponent<engine::Image>();
    night->color(palette::kAdNight);
    // The backdrop takes taps across the whole screen, so they do not fall through to what lies
    // below the film.
    night->raycastTarget = true;

    Ref(AdTag(*video, "Tag", {150, 48}, {100, -72}, uikit::kTopLeft), view.txtVideoTag);
    Ref(uikit::Label(*video, "Title", {620, 90}, 50, Color::White(), {0, 290}), view.txtVideoTitle);
    engine::Image* prize =
        uikit::Image(*video, "Prize", "ui_pill", {220, 96}, {0, 400}, Color(1, 1, 1, 0.12f));
    uikit::Image(prize->gameObject(), "Coin", "coin", {76, 76}, {-48, 2});
    engine::Text* x2 = uikit::Label(prize->gameObject(), "Text", {100, 70}, 52, palette::kGold, {44, 2});
    // This text is fixed here and no reference goes to the view, so a different reward needs a
    // change on this line.
    x2->text("x2");

    engine::Image* stage = uikit::Image(*video, "Stage", "ui_card", {620, 420}, {0, 0}, palette::kMeadow);
    GameObject& s = stage->gameObject();
    // A copy of the character's data, read while the screen is built: the character table must be
    // available by then, and later colour changes do not reach the film.
    const _StructChar snake = SObj_Char::instance()->GetChar("snake");
    for (Vec2 at : {Vec2{-150, 40}, Vec2{0, -40}, Vec2{150, 40}, Vec2{-60, 60}, Vec2{80, -70}}) {
        engine::Image* coin = uikit::Image(s, "Coin", "coin", {58, 58}, at);
        view.videoCoins.emplace_back(&coin->gameObject());
    }
    // Tail first, so that the head is drawn over its body.
    for (int i = 5; i >= 1; --i) {
        // Odd segments take the first body colour and even ones the second, giving bands along the
        // body.
        engine::Image* seg = uikit::Image(s, "Body" + std::to_string(i), "char_snake_body", {70, 70}, {},
                                          i % 2 ? snake.bodyCol01 : snake.bodyCol02);
        view.videoSnake.emplace_back(&seg->gameObject());
    }
    engine::Image* head = uikit::Image(s, "Head", "char_snake_head", {96, 96}, {});
    // The head is made last for the drawing order but goes to index 0, so the list's order is not
    // the drawing order: code that walks the list meets the head first.
    view.videoSnake.insert(view.videoSnake.begin(), engine::Ref<GameObject>(&head->gameObject()));
    // A head of 96 centred at these distances from the middle reaches 220 + 48 = 268 across and
    // 120 + 48 = 168 up, inside the stage's half size of 310 by 210. Larger radii or a larger head
    // must keep within that.
    view.stageRadiusX = 220.0f;
    view.stageRadiusY = 120.0f;

    engine::Image* track =
        uikit::Image(*video, "Track", "ui_pill", {560, 40}, {0, -280}, Color(1, 1, 1, 0.2f));
    engine::Image* fill = uikit::Image(track->gameObject(), "Fill", "ui_pill", {560, 40}, {}, palette::kGold);
    // The fill lies exactly over its track and starts empty; the view gets the fill alone, since
    // the track never changes.
    fill->fillAmount = 0.0f;
    view.imgVideoProgress = engine::Ref<engine::Image>(fill);
    Ref(uikit::Label(*video, "Time", {300, 60}, 38, Color(1, 1, 1, 0.85f), {0, -350}), view.txtVideoTime);

    engine::Button* close = uikit::BarButton(*video, "AdVideoClose", Color(1, 1, 1, 0.22f), {280, 76},
                                             {-160, -72}, uikit::kTopRight);
    Ref(uikit::Label(close->gameObject(), "Text", {250, 50}, 30, Color::White(), {0, 2}), view.txtVideoClose);
    uikit::OnClick(close, &view, &HouseAdView::BtnCloseVideo);
    view.goVideoClose = engine::Ref<GameObject>(&close->gameObject());

    view.goVideo = engine::Ref<GameObject>(video);
    video->SetActive(false);
}
}  // namespace

GameObject* BuildHouseAds(engine::Scene& scene) {
    // Later children are drawn over earlier ones, so the order of the builders puts the film above
    // the card and the card above the banner. The view has to exist before them because they write
    // into its fields.
    return scene.CreateUI("HouseAds", nullptr, [](GameObject& root) {
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution({kUiWidth, kUiHeight});
        scaler->expand = true;
        auto* view = root.AddComponent<HouseAdView>();
        BuildBanner(root, *view);
        BuildInterstitial(root, *view);
        BuildVideo(root, *view);
    });
}
