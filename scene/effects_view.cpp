// The transient effects: the floating text, the start countdown panel and the celebration
// template that a solved puzzle copies.
#include "play/game_oyna.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"
#include "screens/save_notice.h"

#include <array>
#include <cstdint>
#include <string>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

// The floating text (the level-up message) grows in above the panels' cards, near the level
// bar it tells about, so it never covers the score rows a finished game shows.
void buildFloatingText(Scene& s, GameOyna& g, GameObject* layer) {
    Image* pill = box(s, layer, "gosterileceYazi_Text_GmObj", Rect{140, 128, 800, 150}, ink::kAccent, 75.0f);
    GameObject* o = &pill->gameObject();
    // Transient notes are cleared away when the tutorial opens.
    o->setTag("GecisPanelleri");
    g.gosterileceYazi_Text_GmObj = o;
    g.gosterileceYazi_Text_TMP =
        &label(s, o, "gosterileceYazi_Text_TMP", Rect{24, 0, 752, 150}, "", TextStyle{60, ink::kOnAccent, true})->gameObject();
    auto* anim = o->addComponent<Animator>();
    AnimationClip grow;
    grow.name = "TMbuyuVeYokOl";
    grow.tween(TweenProperty::Scale, 0.0f, 0.4f, 0.4f, 1.0f, Ease::OutBack)
        .tween(TweenProperty::Scale, 1.2f, 0.4f, 1.0f, 1.15f, Ease::OutQuad)
        .tween(TweenProperty::Alpha, 0.0f, 0.15f, 0.0f, 1.0f)
        .tween(TweenProperty::Alpha, 1.2f, 0.4f, 1.0f, 0.0f, Ease::InQuad)
        .event(1.6f, [](GameObject& self) { self.setActive(false); });
    anim->addClip(grow);
    o->setActive(false);
}

// The start countdown: "3", "2", "1" and the "Start" caption, each a step that grows in, hands
// over to the next and hides itself; the last step releases the game. Whether the panel shows
// is scene data, and this game keeps it hidden.
void buildCountdown(Scene& s, GameOyna& g, GameObject* layer) {
    Image* backdrop = box(s, layer, "gameStartingCounterPanel", Rect{0, 0, kCanvasWidth, kCanvasHeight}, ink::kDim);
    GameObject* p = &backdrop->gameObject();
    p->setBlocksInput(true);
    g.gameStartingCounterPanel = p;
    const TextStyle style{120, ink::kOnAccent, true};
    const Rect at{90, 860, 900, 200};
    std::array<GameObject*, 4> steps{};
    for (int i = 0; i < 3; ++i)
        steps[static_cast<std::size_t>(i)] =
            &label(s, p, "gameStartingCounter." + std::to_string(3 - i), at, std::to_string(3 - i), style)->gameObject();
    steps[3] = &label(s, p, "PanelGameStartingCounter_Start_Text", at, "", style)->gameObject();
    g.PanelGameStartingCounter_Start_Text = steps[3];
    SceneLayout& layout = SceneLayout::of(s);
    layout.fill(p);
    for (GameObject* step : steps) layout.card(step);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto* counter = steps[i]->addComponent<StartingCounter>();
        counter->sonrakiGameObj = i + 1 < steps.size() ? steps[i + 1] : nullptr;
        counter->gameStartingCounterPanel = p;
        auto* anim = steps[i]->addComponent<Animator>();
        AnimationClip step;
        step.name = "TMbuyuVeYokOlStartYazisi";
        step.tween(TweenProperty::Scale, 0.0f, 0.35f, 0.4f, 1.0f, Ease::OutBack)
            .tween(TweenProperty::Alpha, 0.0f, 0.15f, 0.0f, 1.0f)
            .tween(TweenProperty::Alpha, 0.6f, 0.25f, 1.0f, 0.0f, Ease::InQuad)
            .event(0.75f, [](GameObject& o) { o.getComponent<StartingCounter>()->sonrakiGameObjyiBaslat(); })
            .event(0.85f, [](GameObject& o) { o.getComponent<StartingCounter>()->GameObjyiKapat(); });
        anim->addClip(step);
        if (i == 0) steps[i]->addComponent<PlayOnStart>("TMbuyuVeYokOlStartYazisi");
        else steps[i]->setActive(false);
    }
    p->setActive(false);  // no operation shows the countdown in this game
}

// Confetti: pieces that fall and fade from the top of the screen. The template sits under a
// hidden holder; its copies (made at run time under the scene root) play at once and remove
// themselves.
void buildCelebration(Scene& s, GameOyna& g, GameObject* layer) {
    GameObject* holder = node(s, layer, "sablonlar", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    holder->setActive(false);
    GameObject* effect = node(s, holder, "particleObj", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    effect->addComponent<Destroy>(3.0f);
    const std::array<Color, 6> colours{ink::rgb(52, 104, 235), ink::rgb(245, 166, 35), ink::rgb(236, 72, 120),
                                       ink::rgb(40, 190, 120), ink::rgb(150, 90, 230), ink::rgb(250, 210, 60)};
    std::uint32_t seed = 20261223u;  // fixed: every run shows the same confetti
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 48; ++i) {
        const float w = next(16, 28), h = next(26, 44);
        Image* piece = box(s, effect, "particleObj.piece" + std::to_string(i), Rect{next(20, 1040), next(-120, 260), w, h},
                           colours[static_cast<std::size_t>(i) % colours.size()], 5.0f);
        auto* anim = piece->gameObject().addComponent<Animator>();
        AnimationClip fall;
        fall.name = "dus";
        const float duration = next(1.8f, 2.7f);
        fall.tween(TweenProperty::Y, 0.0f, duration, 0.0f, next(900, 1500), Ease::InQuad, true)
            .tween(TweenProperty::X, 0.0f, duration, 0.0f, next(-160, 160), Ease::OutQuad, true)
            .tween(TweenProperty::ScaleX, 0.0f, duration * 0.5f, 1.0f, -1.0f, Ease::InOutQuad)
            .tween(TweenProperty::ScaleX, duration * 0.5f, duration * 0.5f, -1.0f, 1.0f, Ease::InOutQuad)
            .tween(TweenProperty::Alpha, duration * 0.7f, duration * 0.3f, 1.0f, 0.0f);
        anim->addClip(fall);
        piece->gameObject().addComponent<PlayOnStart>("dus");
    }
    g.particleObj = effect;
    // In landscape the pieces fall over the whole width: the template (and so every copy made
    // of it) is scaled to it, from the top edge.
    SceneLayout& layout = SceneLayout::of(s);
    layout.fill(holder);
    layout.custom([effect](Vec2 canvas) {
        const float k = canvas.x / kCanvasWidth;
        effect->setRect(Rect{kCanvasWidth * 0.5f * (k - 1.0f), kCanvasHeight * 0.5f * (k - 1.0f), kCanvasWidth, kCanvasHeight});
        effect->setLocalScale(k);
    });
}

// The notice that progress is not being saved: a warning pill over the player's name and level
// bar, above every panel, that lets taps through to what lies below.
void buildSaveNotice(Scene& s, GameObject* layer) {
    GameObject* holder = node(s, layer, "saveNoticeHolder", Rect{0, 0, 0, 0});
    Image* pill = box(s, holder, "saveNotice", Rect{160, 16, 620, 132}, ink::rgb(190, 38, 38), 28.0f);
    Text* text = label(s, &pill->gameObject(), "saveNoticeText", Rect{20, 6, 580, 120}, "",
                       TextStyle{30, ink::kOnAccent, true, HAlign::Center, VAlign::Middle, true});
    auto* behaviour = holder->addComponent<SaveNotice>();
    behaviour->notice = &pill->gameObject();
    behaviour->text = text;
    pill->gameObject().setActive(false);
}

// The note that the shared message is on the clipboard: a pill that rises in near the
// bottom of the screen, stays a moment and fades.
void buildShareNote(Scene& s, GameOyna& g, GameObject* layer) {
    Image* pill = box(s, layer, "paylasNotu", Rect{110, 1690, 860, 124}, ink::kAccent, 62.0f);
    GameObject* o = &pill->gameObject();
    o->setTag("GecisPanelleri");
    g.paylasNotu = o;
    box(s, o, "paylasNotu.icon", Rect{40, 32, 60, 60}, ink::kOnAccent, 0.0f, "share");
    g.paylasNotuText = &label(s, o, "paylasNotuText", Rect{120, 0, 700, 124}, "",
                              TextStyle{38, ink::kOnAccent, true, HAlign::Center, VAlign::Middle, true})
                            ->gameObject();
    auto* anim = o->addComponent<Animator>();
    AnimationClip note;
    note.name = "paylasNotuGoster";
    note.tween(TweenProperty::Alpha, 0.0f, 0.2f, 0.0f, 1.0f, Ease::OutQuad)
        .tween(TweenProperty::Y, 0.0f, 0.25f, 1730.0f, 1690.0f, Ease::OutCubic)
        .tween(TweenProperty::Alpha, 2.2f, 0.4f, 1.0f, 0.0f, Ease::InQuad)
        .event(2.6f, [](GameObject& self) { self.setActive(false); });
    anim->addClip(note);
    o->setActive(false);
}

}  // namespace

void buildEffects(Scene& s, GameOyna& g, GameObject* layer) {
    buildCountdown(s, g, layer);
    buildCelebration(s, g, layer);
    // The notes about the player's level and saving sit by the status, the clipboard's note by
    // the pad, in both layouts.
    SceneLayout& layout = SceneLayout::of(s);
    GameObject* status = layout.frame(s, layer, "efektler.status", LayoutFrame::Status);
    buildFloatingText(s, g, status);
    buildSaveNotice(s, status);
    buildShareNote(s, g, layout.frame(s, layer, "efektler.controls", LayoutFrame::Controls));
}

}  // namespace ninesquare::scene_parts
