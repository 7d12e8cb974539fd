// Small behaviours that are scene content.
#include "scene/scene_behaviours.h"

#include "i18n/language_resources.h"
#include "platform/engine/keys.h"
#include "play/game_oyna.h"
#include "scene/scene_kit.h"

#include <algorithm>
#include <cmath>

namespace ninesquare {

// Keeps what the player sees in step with the controller GameOyna: tabs, page dots, the selected
// cell, the language, the privacy text, the verdict and the theme. The marking behaviours work by
// comparison: stale() holds the state last shown against the controller's present one,
// needsFrames() asks for frames while they differ, and update() then calls apply(), which records
// the new state so that the comparison settles. FitTextHeight follows the same pattern with a text
// and its height. Light house colours go through PanelTheme::themed, which swaps in their dark
// partners when the dark theme is on.
void PlayOnStart::start() {
    if (auto* a = gameObject().getComponent<Animator>()) a->setTrigger(trigger_);
}

// Adds up glyph widths per paragraph and divides by the width, rounding up. At fontSize 40 and
// width 400, 30 narrow letters run 30 * 22.4 = 672, which makes two lines: 2 * 52.8 + 40 = 145.6.
// The extra fontSize is slack, since breaks between words are not counted.
float FitTextHeight::estimateHeight(const std::string& text, float width, float fontSize) {
    const std::u32string all = utf8ToUtf32(text);
    const float lineHeight = fontSize * 1.32f;
    float lines = 0.0f, run = 0.0f;
    auto endLine = [&] {
        // An empty paragraph still takes one line, and the lower bound on width keeps the division
        // away from zero.
        lines += std::max(1.0f, std::ceil(run / std::max(1.0f, width)));
        run = 0.0f;
    };
    for (char32_t c : all) {
        if (c == U'\n') {
            endLine();
        } else if (c != U'\r') {
            // Wide scripts (CJK, Hangul, full-width forms) take a whole em; the rest about half.
            const bool wide = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) ||
                              (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
            run += fontSize * (wide ? 1.0f : 0.56f);
        }
    }
    // The last paragraph has no newline to close it, so it is closed here; an empty text therefore
    // counts as one line.
    endLine();
    return lines * lineHeight + fontSize;
}

// The same test as in update(). The two must agree, or a changed text would wait for a frame that
// nobody asked for.
bool FitTextHeight::needsFrames() const {
    const Text* t = gameObject().getComponent<Text>();
    return !once_ || (t != nullptr && t->text() != fitted_);
}

void FitTextHeight::update(float) {
    const Text* t = gameObject().getComponent<Text>();
    if (!once_ || (t != nullptr && t->text() != fitted_)) fit();
}

void FitTextHeight::fit() {
    // Set before the early return, so an object without a Text does not go on asking for frames.
    once_ = true;
    const Text* t = gameObject().getComponent<Text>();
    if (t == nullptr) return;
    fitted_ = t->text();
    Rect r = gameObject().rect();
    // Measured in the fonts it is drawn in where the front end offers it (with half a line to
    // spare for the rounding of other scales), else estimated.
    const TextMeasureFn& measure = gameObject().scene().measureText();
    const float needed = measure ? measure(fitted_, t->fontSize(), t->bold(), r.w).height + t->fontSize() * 0.5f
                                 : estimateHeight(fitted_, r.w, t->fontSize());
    // The object never gets shorter than its viewport, so a short text still fills it.
    r.h = std::max(minHeight_, needed);
    gameObject().setRect(r);
    if (bar_ != nullptr) {
        // The bar's size is the visible share of the text: a viewport of 600 over a text of 2400
        // gives 0.25. It must be set before placeHandle, which reads it back.
        bar_->setSize(std::clamp(minHeight_ / r.h, 0.05f, 1.0f));
        bar_->applyToContent();
        if (handle_ != nullptr) placeHandle(*bar_, *handle_);
    }
}

// The handle is never shorter than the track is wide. On a track 400 high with size 0.25, h is
// 100, so value 1 puts the handle at y 0 and value 0 puts it at y 300.
void FitTextHeight::placeHandle(const ScrollBar& bar, GameObject& handle) {
    const Rect track = bar.gameObject().rect();
    const float h = std::max(track.w, track.h * bar.size());
    handle.setRect(Rect{0, (track.h - h) * (1.0f - bar.value()), track.w, h});
}

namespace {
// Captions of tabs not chosen: quieter than the titles, still readable on the pale tabs.
const Color kInactiveCaption = Color::fromBytes(100, 110, 130);
}  // namespace

// The theme counts beside the tab and page because the colours of the unselected tabs and dots
// depend on it.
bool SelectionMarks::stale() const {
    const GameOyna* g = GameOyna::helper;
    return g != nullptr &&
           (g->suSecilenZorluk != shownTab_ || g->oyunSecPanelSayfaNo != shownPage_ || g->temaNo != shownTheme_);
}

void SelectionMarks::apply() {
    const GameOyna* g = GameOyna::helper;
    if (g == nullptr) return;
    shownTab_ = g->suSecilenZorluk;
    shownPage_ = g->oyunSecPanelSayfaNo;
    shownTheme_ = g->temaNo;
    // The selected tab shows its colour in full with dark ink and its underline. The others
    // fade on the light card; on the dark card they are dark pills captioned in their colour.
    const bool dark = g->temaNo == 2;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The controller counts tabs and pages from 1 and the arrays from 0, so tabs[0] is lit
        // when suSecilenZorluk is 1.
        const bool on = static_cast<int>(i) + 1 == shownTab_;
        Tab& t = tabs[i];
        if (t.background != nullptr) {
            // Starts from the tab's stored colour and not from the one on screen, so repeated
            // calls do not fade it further each time.
            Color c = t.colour;
            if (!on && dark) c = PanelTheme::themed(scene_kit::ink::kSecondary, PanelTheme::Use::Box);
            else if (!on) c.a *= 0.45f;
            t.background->setColor(c);
        }
        if (t.caption != nullptr) t.caption->setColor(on ? scene_kit::ink::kTitle : dark ? t.colour : kInactiveCaption);
        if (t.marker != nullptr) t.marker->setActive(on);
    }
    for (std::size_t i = 0; i < pageDots.size(); ++i)
        if (pageDots[i] != nullptr)
            pageDots[i]->setColor(static_cast<int>(i) + 1 == shownPage_
                                      ? scene_kit::ink::kAccent
                                      : PanelTheme::themed(scene_kit::ink::kTrack, PanelTheme::Use::Box));
}

// Finds the tab by comparing the shown string with the controller string each tab points to; the
// first match wins and -1 means none. As shown_ starts at -2, the first check is stale even when
// nothing matches.
int PrivacyTabMarks::current() const {
    const GameOyna* g = GameOyna::helper;
    const Text* shown = g != nullptr && text != nullptr ? GameOyna::textOf(*text) : nullptr;
    if (shown == nullptr) return -1;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].source != nullptr && shown->text() == g->*(tabs[i].source)) return static_cast<int>(i);
    return -1;
}

void PrivacyTabMarks::apply() {
    shown_ = current();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == shown_;
        if (tabs[i].button != nullptr)
            if (Image* im = tabs[i].button->getComponent<Image>())
                im->setColor(PanelTheme::themed(on ? scene_kit::ink::kAccentSoft : scene_kit::ink::kSecondary,
                                                PanelTheme::Use::Box));
        if (tabs[i].caption != nullptr)
            tabs[i].caption->setColor(
                PanelTheme::themed(on ? scene_kit::ink::kAccent : scene_kit::ink::kBody, PanelTheme::Use::Text));
    }
}

// ---- LanguageMarks -----------------------------------------------------------------------------

GameObject* SelectionOutline::outlineOf(GameObject* cell) { return cell != nullptr ? cell->child(2) : nullptr; }

// Reads the controller without a null check, so callers must have tested GameOyna::helper first,
// as stale() and apply() do.
Color SelectionOutline::ink() const {
    const GameOyna* g = GameOyna::helper;
    // The ink of the givens, unless the cell wears it as its background (a wrong digit just
    // entered): then the wrong digit's colour, so the outline still shows.
    const Image* background = g->seciliButton != nullptr ? g->seciliButton->getComponent<Image>() : nullptr;
    if (background != nullptr && background->color().toBytes() == g->colorSabitRakamText.toBytes())
        return g->colorGirilenRakamHataliText;
    return g->colorSabitRakamText;
}

// The ink is compared as well as the cell, because the cell's background can change while the
// selection stays where it is.
bool SelectionOutline::stale() const {
    const GameOyna* g = GameOyna::helper;
    return g != nullptr && (g->seciliButton != shownCell_ || ink().toBytes() != shownInk_);
}

void SelectionOutline::apply() {
    const GameOyna* g = GameOyna::helper;
    if (g == nullptr) return;
    // The old outline goes off before the new one comes on. When only the ink changed both are the
    // same object, and the reverse order would leave it hidden.
    if (GameObject* old = outlineOf(shownCell_)) old->setActive(false);
    shownCell_ = g->seciliButton;
    const Color colour = ink();
    shownInk_ = colour.toBytes();
    if (GameObject* now = outlineOf(shownCell_)) {
        now->setActive(true);
        if (Image* im = now->getComponent<Image>()) im->setColor(colour);
    }
}

int LanguageMarks::current() { return GameOyna::helper != nullptr ? GameOyna::helper->SistemDili : 0; }

void LanguageMarks::apply() {
    shown_ = current();
    if (title != nullptr) title->setText(std::string(LanguageResources::text(shown_, TextKey::dilSecimi)));
    for (const Choice& choice : choices) {
        const bool on = choice.code == shown_;
        // The KeyRole is switched together with the mark, so it moves to the new button when the
        // language changes.
        if (choice.button != nullptr)
            if (KeyRole* start = choice.button->getComponent<KeyRole>()) start->setEnabled(on);
        if (choice.button != nullptr)
            if (Image* im = choice.button->getComponent<Image>())
                im->setColor(PanelTheme::themed(on ? scene_kit::ink::kAccentSoft : scene_kit::ink::kSecondary,
                                                PanelTheme::Use::Box));
        if (choice.caption != nullptr)
            choice.caption->setColor(
                PanelTheme::themed(on ? scene_kit::ink::kAccent : scene_kit::ink::kTitle, PanelTheme::Use::Text));
    }
}

namespace {

// A light colour and its dark partner for one use. The use matters: {24, 32, 48} turns into {232,
// 236, 244} as an icon but {236, 240, 246} as a text. swapLook searches in both directions and
// takes the first hit, so neither column should repeat a value within a use.
struct Pair {
    PanelTheme::Use use;
    std::array<int, 3> light, dark;
};
// The house colours and their dark counterparts, per use (a white box is a card, a white text
// sits on an accent button and stays).
const Pair kPairs[] = {
    {PanelTheme::Use::Box, {255, 255, 255}, {34, 38, 49}},    // card
    {PanelTheme::Use::Box, {238, 241, 247}, {50, 56, 70}},    // rows and secondary buttons
    {PanelTheme::Use::Box, {226, 236, 255}, {40, 56, 96}},    // soft accent
    {PanelTheme::Use::Box, {222, 227, 236}, {66, 72, 88}},    // tracks and page dots
    {PanelTheme::Use::Box, {226, 231, 240}, {60, 66, 80}},    // card lines
    {PanelTheme::Use::Icon, {24, 32, 48}, {232, 236, 244}},   // dark icons
    {PanelTheme::Use::Text, {24, 32, 48}, {236, 240, 246}},   // titles
    {PanelTheme::Use::Text, {70, 80, 100}, {190, 198, 212}},  // body text
    {PanelTheme::Use::Text, {130, 140, 160}, {154, 164, 182}},
    {PanelTheme::Use::Text, {52, 104, 235}, {122, 162, 255}},  // accent text
};

// Alpha is left out here and carried over by withRgb, so a half-transparent card is still
// recognised and stays half-transparent.
bool sameRgb(Color c, const std::array<int, 3>& v) {
    const auto b = c.toBytes();
    return b[0] == v[0] && b[1] == v[1] && b[2] == v[2];
}

Color withRgb(Color c, const std::array<int, 3>& v) {
    Color out = Color::fromBytes(v[0], v[1], v[2]);
    out.a = c.a;
    return out;
}

// `c` moved to the look `dark` (or back to the light one) for its use.
Color swapLook(Color c, PanelTheme::Use use, bool dark) {
    for (const Pair& p : kPairs) {
        if (p.use != use) continue;
        if (dark && sameRgb(c, p.light)) return withRgb(c, p.dark);
        if (!dark && sameRgb(c, p.dark)) return withRgb(c, p.light);
    }
    // A colour outside the table, or one already in the wanted look, comes back unchanged, so a
    // second pass alters nothing.
    return c;
}

bool darkTheme() { return GameOyna::helper != nullptr && GameOyna::helper->temaNo == 2; }

}  // namespace

Color PanelTheme::themed(Color light, Use use) { return darkTheme() ? swapLook(light, use, true) : light; }

// Looks are numbered 1 for light and 2 for dark. Any temaNo other than 2 counts as light, so going
// from one such theme to another recolours nothing.
bool PanelTheme::stale() const { return GameOyna::helper != nullptr && (darkTheme() ? 2 : 1) != shown_; }

void PanelTheme::apply() {
    shown_ = darkTheme() ? 2 : 1;
    recolour(gameObject(), shown_ == 2);
}

// Walks the subtree depth first, and an object in keep is skipped together with its children. An
// image without a sprite is matched as a box, one with a sprite as an icon tint.
void PanelTheme::recolour(GameObject& o, bool dark) {
    if (std::find(keep.begin(), keep.end(), &o) != keep.end()) return;
    if (Image* im = o.getComponent<Image>())
        im->setColor(swapLook(im->color(), im->sprite().empty() ? Use::Box : Use::Icon, dark));
    if (Text* t = o.getComponent<Text>()) t->setColor(swapLook(t->color(), Use::Text, dark));
    for (std::size_t i = 0; GameObject* c = o.child(i); ++i) recolour(*c, dark);
}

// ---- ScoreVerdictLook --------------------------------------------------------------------------

bool ScoreVerdictLook::won() const {
    const GameOyna* g = GameOyna::helper;
    // The win look is the default: it holds without a controller, without a verdict or while the
    // verdict is empty. Only a filled-in text that differs from tebrikler_Str counts as a loss.
    return g == nullptr || verdict_ == nullptr || verdict_->text().empty() || verdict_->text() == g->tebrikler_Str;
}

void ScoreVerdictLook::apply() {
    shownWon_ = won();
    if (icon_ != nullptr) icon_->setSprite(shownWon_ ? "trophy" : "starEmpty");
    if (verdict_ != nullptr)
        verdict_->setColor(PanelTheme::themed(shownWon_ ? scene_kit::ink::kAccent : scene_kit::ink::kBody,
                                              PanelTheme::Use::Text));
}

}  // namespace ninesquare
