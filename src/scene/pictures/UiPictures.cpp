#include <cmath>
#include <string>

#include "platform/Sprite.h"
#include "scene/art/Draw.h"
#include "scene/art/SpriteArt.h"
#include "scene/pictures/PictureKit.h"
#include "scene/pictures/Pictures.h"

using art::Box;
using art::Shape;
using engine::Color;
using engine::kPi;
using engine::PixelCanvas;
using engine::Vec2;
using pic::kWhite;

// The pictures of the panels: button faces, cards and pills drawn white (so that an image's colour tints
// them), and white symbols that sit on the buttons. Every symbol is drawn on a 128 x 128 picture around its
// centre so that buttons of any colour share them.
namespace {
// A round button face: a light rim, a body shading down, a gloss.
void RoundFace(PixelCanvas& c) {
    Shape body = art::Circle({64, 62}, 56);
    pic::Drop(c, body, pic::kButtonShadow);
    art::Fill(c, body, art::VerticalGradient(6, 118, Color(1, 1, 1), Color(0.78f, 0.78f, 0.78f)));
    art::Stroke(c, art::Circle({64, 62}, 53), 4, Color(1, 1, 1, 0.7f));
    art::Gloss(c, art::Circle({64, 62}, 50), 0.35f);
}

// A card: a rounded panel with a soft shadow, sliced so that its corners keep their size.
void Card(PixelCanvas& c) {
    Shape card = art::RoundedRect({10, 8, 108, 106}, 34);
    pic::Drop(c, card, {6, 7, 0.3f});
    art::Fill(c, card, kWhite);
}

// A pill: ends as round as the pill is high.
void Pill(PixelCanvas& c) {
    Shape pill = art::RoundedRect({6, 4, 116, 84}, 42);
    pic::Drop(c, pill, {3, 3, 0.22f});
    art::Fill(c, pill, kWhite);
}

// A sliced bar for titles and wide buttons: shaded like the round face.
void Bar(PixelCanvas& c) {
    Shape bar = art::RoundedRect({6, 4, 116, 86}, 30);
    pic::Drop(c, bar, {5, 5, 0.3f});
    art::Fill(c, bar, art::VerticalGradient(4, 90, Color(1, 1, 1), Color(0.8f, 0.8f, 0.8f)));
    art::Gloss(c, art::RoundedRect({14, 10, 100, 40}, 18), 0.3f);
}

void Play(PixelCanvas& c) {
    art::Fill(c, art::Grow(art::Polygon({{48, 32}, {98, 64}, {48, 96}}), 5), kWhite);
}

void PauseBars(PixelCanvas& c) {
    art::Fill(c, art::Union(art::RoundedRect({38, 32, 18, 64}, 6), art::RoundedRect({72, 32, 18, 64}, 6)),
              kWhite);
}

void Restart(PixelCanvas& c) {
    // Three quarters of a ring with an arrow head at its open end.
    Shape ring = art::Subtract(art::Circle({64, 66}, 36), art::Circle({64, 66}, 22));
    Shape gap = art::Polygon({{64, 66}, {64, 10}, {120, 10}, {120, 66}});
    art::Fill(c, art::Subtract(ring, gap), kWhite);
    art::Fill(c, art::Grow(art::Polygon({{56, 16}, {86, 30}, {56, 46}}), 2), kWhite);
}

void Home(PixelCanvas& c) {
    Shape roof = art::Grow(art::Polygon({{64, 26}, {104, 62}, {24, 62}}), 3);
    Shape walls = art::RoundedRect({36, 58, 56, 42}, 5);
    Shape door = art::RoundedRect({57, 76, 14, 24}, 3);
    art::Fill(c, art::Subtract(art::Union(roof, walls), door), kWhite);
}

void Next(PixelCanvas& c) {
    art::Fill(c, art::Grow(art::Polygon({{34, 34}, {70, 64}, {34, 94}}), 4), kWhite);
    art::Fill(c, art::Grow(art::Polygon({{64, 34}, {100, 64}, {64, 94}}), 4), kWhite);
}

void Video(PixelCanvas& c) {
    art::Fill(c, art::RoundedRect({22, 40, 60, 48}, 10), kWhite);
    art::Fill(c, art::Grow(art::Polygon({{84, 64}, {106, 46}, {106, 82}}), 3), kWhite);
}

void Arrow(PixelCanvas& c) {
    art::Fill(c, art::Grow(art::Polygon(art::ArrowPoints({30, 26, 68, 76}, 0.0f, 0.55f, 0.42f)), 3), kWhite);
}

void Close(PixelCanvas& c) {
    for (float a : {45.0f, -45.0f}) {
        float r = a * kPi / 180.0f;
        Vec2 d{std::cos(r) * 32, std::sin(r) * 32};
        Vec2 n{-d.y / 32 * 8, d.x / 32 * 8};
        art::Fill(c,
                  art::Grow(art::Polygon({{64 - d.x + n.x, 64 - d.y + n.y},
                                          {64 + d.x + n.x, 64 + d.y + n.y},
                                          {64 + d.x - n.x, 64 + d.y - n.y},
                                          {64 - d.x - n.x, 64 - d.y - n.y}}),
                            3),
                  kWhite);
    }
}

// A slash across a symbol: the "off" look of a switch.
void Slash(PixelCanvas& c) {
    Shape line = art::Grow(art::Polygon({{30, 26}, {36, 20}, {100, 96}, {94, 102}}), 2);
    art::Fill(c, art::Grow(line, 5), Color(0.55f, 0.58f, 0.66f));
    art::Fill(c, line, kWhite);
}

void Speaker(PixelCanvas& c) {
    art::Fill(c,
              art::Union(art::RoundedRect({24, 50, 22, 28}, 4),
                         art::Polygon({{40, 52}, {66, 30}, {66, 98}, {40, 76}})),
              kWhite);
}

void SoundOn(PixelCanvas& c) {
    Speaker(c);
    for (float r : {18.0f, 32.0f}) {
        Shape arc = art::Subtract(art::Circle({70, 64}, r + 4), art::Circle({70, 64}, r - 3));
        art::Fill(c, art::Intersect(arc, art::Polygon({{70, 64}, {120, 20}, {120, 108}})), kWhite);
    }
}

void SoundOff(PixelCanvas& c) {
    Speaker(c);
    Slash(c);
}

void Note(PixelCanvas& c) {
    art::Fill(c, art::Ellipse({46, 92}, {15, 12}), kWhite);
    art::Fill(c, art::Ellipse({88, 82}, {15, 12}), kWhite);
    art::Fill(c, art::RoundedRect({55, 30, 8, 62}, 3), kWhite);
    art::Fill(c, art::RoundedRect({97, 22, 8, 60}, 3), kWhite);
    art::Fill(c, art::Polygon({{55, 30}, {105, 20}, {105, 36}, {55, 46}}), kWhite);
}

void MusicOff(PixelCanvas& c) {
    Note(c);
    Slash(c);
}

// The on-screen direction buttons: a cross of four small arrows.
void Pad(PixelCanvas& c) {
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        float r = a * kPi / 180.0f;
        Vec2 mid{64 + 30 * std::sin(r), 64 - 30 * std::cos(r)};
        art::Fill(c, art::Polygon(art::TrianglePoints(mid, 17, a)), kWhite);
    }
    art::Fill(c, art::Circle({64, 64}, 8), kWhite);
}

void PadOff(PixelCanvas& c) {
    Pad(c);
    Slash(c);
}

// An empty star: where a star can still be won.
void StarSlot(PixelCanvas& c) {
    Shape star = art::Polygon(art::StarPoints({64, 68}, 56, 26));
    art::Fill(c, star, Color(0.0f, 0.0f, 0.0f, 0.16f));
    art::Stroke(c, art::Grow(star, -2), 4, Color(1, 1, 1, 0.5f));
}

// A sad face for a lost level.
void Sad(PixelCanvas& c) {
    Shape face = art::Circle({64, 64}, 54);
    pic::Drop(c, face, pic::kButtonShadow);
    art::Fill(c, face, art::VerticalGradient(10, 118, Color(0.78f, 0.84f, 0.95f), Color(0.52f, 0.6f, 0.8f)));
    for (float ex : {44.0f, 84.0f}) {
        art::Fill(c, art::Circle({ex, 56}, 9), Color(0.16f, 0.18f, 0.28f));
        art::Fill(c, art::Circle({ex - 2, 53}, 3), kWhite);
    }
    Shape mouth = art::Subtract(art::Circle({64, 104}, 24), art::Circle({64, 108}, 18));
    art::Fill(c, art::Intersect(mouth, art::RoundedRect({30, 70, 68, 22}, 0)), Color(0.16f, 0.18f, 0.28f));
    art::Fill(c, art::Union(art::Circle({92, 72}, 6), art::Polygon({{86, 70}, {92, 58}, {98, 70}})),
              Color(0.45f, 0.75f, 1.0f));
    art::Gloss(c, face, 0.3f);
}
}  // namespace

void RegisterUiPictures() {
    art::RegisterSprite("ui_round", 128, 128, RoundFace);
    art::RegisterSprite("ui_card", 128, 128, Card, {48, 48, 48, 48});
    art::RegisterSprite("ui_pill", 128, 96, Pill, {48, 44, 48, 44});
    art::RegisterSprite("ui_bar", 128, 96, Bar, {40, 40, 40, 40});
    art::RegisterSprite("icon_play", 128, 128, Play);
    art::RegisterSprite("icon_pause", 128, 128, PauseBars);
    art::RegisterSprite("icon_restart", 128, 128, Restart);
    art::RegisterSprite("icon_home", 128, 128, Home);
    art::RegisterSprite("icon_next", 128, 128, Next);
    art::RegisterSprite("icon_video", 128, 128, Video);
    art::RegisterSprite("icon_arrow", 128, 128, Arrow);
    art::RegisterSprite("icon_close", 128, 128, Close);
    art::RegisterSprite("icon_sound_on", 128, 128, SoundOn);
    art::RegisterSprite("icon_sound_off", 128, 128, SoundOff);
    art::RegisterSprite("icon_music_on", 128, 128, Note);
    art::RegisterSprite("icon_music_off", 128, 128, MusicOff);
    art::RegisterSprite("icon_pad_on", 128, 128, Pad);
    art::RegisterSprite("icon_pad_off", 128, 128, PadOff);
    art::RegisterSprite("star_slot", 128, 128, StarSlot);
    art::RegisterSprite("face_sad", 128, 128, Sad);
}
