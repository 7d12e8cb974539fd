// The built-in components: setters that mark changes, and the behaviour of the controls.
#include "platform/engine/components.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/utf8.h"

#include <algorithm>

namespace ninesquare {

namespace {

// Keeps the controls' state, what is drawn and the game's callbacks in step. Setters compare
// before they store, so repeating a value marks no change. Toggle, ScrollBar and TextInput store a
// new value, update the object they are linked to (checkmark, content or display) and only then
// run the callback, which therefore sees the finished state. After a clone, afterClone points
// those links into the copied tree.
template <class T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

float clamp01(float v) {
    if (!(v > 0.0f)) return 0.0f;  // also NaN
    return v > 1.0f ? 1.0f : v;
}

}  // namespace

// Text ------------------------------------------------------------------------------------------
void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markChanged();
}
void Text::setColor(Color c) { if (assign(color_, c)) markChanged(); }
void Text::setFontSize(float size) { if (assign(fontSize_, size)) markChanged(); }
void Text::setAlignment(HAlign h, VAlign v) {
    // Both assignments run before the test; inside the || the vertical one would be skipped
    // whenever the horizontal one changed.
    bool a = assign(hAlign_, h);
    bool b = assign(vAlign_, v);
    if (a || b) markChanged();
}
void Text::setBold(bool on) { if (assign(bold_, on)) markChanged(); }
void Text::setWrap(bool on) { if (assign(wrap_, on)) markChanged(); }

// Image -----------------------------------------------------------------------------------------
void Image::setColor(Color c) { if (assign(color_, c)) markChanged(); }
void Image::setSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markChanged();
}
void Image::setImageScale(float s) { if (assign(imageScale_, s)) markChanged(); }
void Image::setCornerRadius(float r) { if (assign(cornerRadius_, r)) markChanged(); }

Color Image::displayColor() const {
    // The first Selectable in component order supplies the tint, even if that component is itself
    // disabled.
    for (const auto& c : gameObject().components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get())) return color_ * s->tint();
    return color_;
}

// Selectable ------------------------------------------------------------------------------------
void Selectable::setInteractable(bool on) { if (assign(interactable_, on)) markChanged(); }
void Selectable::setStateColors(const StateColors& c) { if (assign(colors_, c)) markChanged(); }
void Selectable::setPressed(bool on) { if (assign(pressed_, on)) markChanged(); }

Color Selectable::tint() const {
    // Checked before pressed_, so a control made non-interactable while held shows the disabled
    // tint.
    if (!interactable_) return colors_.disabled;
    return pressed_ ? colors_.pressed : colors_.normal;
}

bool Selectable::pressable() const { return interactable_ && isActiveAndEnabled(); }

// Toggle ----------------------------------------------------------------------------------------
void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
    // Done before the equality test, so a checkmark linked later is corrected even by a call that
    // repeats the present state.
    if (checkmark != nullptr) checkmark->setActive(on);
    if (!assign(isOn_, on)) return;
    markChanged();
    if (notify && onValueChanged) onValueChanged(on);
}

void Toggle::afterClone(const CloneMap& map) { checkmark = map.map(checkmark); }

// ScrollBar -------------------------------------------------------------------------------------
void ScrollBar::setValue(float v) { apply(v, true); }
void ScrollBar::setValueWithoutNotify(float v) { apply(v, false); }
void ScrollBar::setSize(float s) { if (assign(size_, clamp01(s))) markChanged(); }
void ScrollBar::scrollBy(float lines) { setValue(value_ + lines * 0.1f); }

void ScrollBar::apply(float v, bool notify) {
    v = clamp01(v);
    bool changed = assign(value_, v);
    applyToContent();  // also on an unchanged value: the content may have grown or shrunk
    if (!changed) return;
    markChanged();
    if (notify && onValueChanged) onValueChanged(v);
}

void ScrollBar::applyToContent() {
    if (content == nullptr || viewport == nullptr) return;
    // Content no taller than the viewport gives range 0 and stays at the top. With heights 500 and
    // 200 the range is 300, so value 0.25 places y at -225.
    float range = std::max(0.0f, content->rect().h - viewport->rect().h);
    content->setPosition({content->rect().x, -range * (1.0f - value_)});
}

void ScrollBar::fromPointer(Vec2 p) {
    Rect r = gameObject().worldRect();
    float handle = r.h * size_;
    float travel = r.h - handle;
    // A handle as long as the bar leaves no travel; returning here avoids dividing by zero.
    if (!(travel > 0.0f)) return;
    // Subtracting half the handle puts its centre under the pointer. For a bar at y 0 with height
    // 100 and size 0.2, p.y = 30 gives (30 - 10) / 80 = 0.25, so the value becomes 0.75. Positions
    // past either end are clamped in apply.
    float fromTop = (p.y - r.y - handle * 0.5f) / travel;
    setValue(1.0f - fromTop);
}

void ScrollBar::afterClone(const CloneMap& map) {
    content = map.map(content);
    viewport = map.map(viewport);
}

// TextInput -------------------------------------------------------------------------------------
void TextInput::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    showText();
}

bool TextInput::type(char32_t c) {
    std::u32string now = utf8ToUtf32(text_);
    if (validate) c = validate(now, now.size(), c);
    // Character 0 is refused even when no validator is set.
    if (c == 0) return false;
    if (characterLimit > 0 && now.size() >= characterLimit) return false;
    appendUtf8(text_, c);
    showText();
    if (onValueChanged) onValueChanged(text_);
    return true;
}

void TextInput::backspace() {
    std::u32string now = utf8ToUtf32(text_);
    if (now.empty()) return;
    // Popping from the UTF-32 form removes a whole codepoint, never part of a multi-byte UTF-8
    // sequence.
    now.pop_back();
    text_ = utf32ToUtf8(now);
    showText();
    if (onValueChanged) onValueChanged(text_);
}

void TextInput::handleClick() { scene().focus(this); }

void TextInput::afterClone(const CloneMap& map) { display = map.mapComponent(display); }

void TextInput::setFocused(bool on) {
    // The flag changes before onEndEdit runs, so the callback sees focused() as false, and a
    // repeated call cannot end the edit twice.
    if (!assign(focused_, on)) return;
    markChanged();
    if (!on && onEndEdit) onEndEdit(text_);
}

void TextInput::showText() {
    // Without display, the label is looked up on every call; if none is found, text_ still keeps
    // the string.
    Text* t = display != nullptr ? display : gameObject().getComponentInChildren<Text>();
    if (t != nullptr) t->setText(text_);
}

// AudioSource, Camera ---------------------------------------------------------------------------
void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // The product is clamped, not the scale: volume 0.5 with scale 3 plays at 1.
    scene().audio().play(clipName, clamp01(volume_ * volumeScale));
}

void Camera::setBackgroundColor(Color c) { if (assign(background_, c)) markChanged(); }

}  // namespace ninesquare
