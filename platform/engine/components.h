// The built-in components: text label, image, pressable controls (button, toggle, scroll bar,
// text input), one-shot sound and camera.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ninesquare {

// Every setter of a drawn property bumps the scene's change counter when the value really
// changes and the component can be seen; setting the same value again is not a change.

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text label drawn inside its object's world rect (UTF-8 text; "\n" breaks lines).
class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const { return color_; }
    void setColor(Color c);
    float fontSize() const { return fontSize_; }  // canvas units
    void setFontSize(float size);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v);
    bool bold() const { return bold_; }
    void setBold(bool on);
    bool wrap() const { return wrap_; }  // break lines at the rect's width
    void setWrap(bool on);

private:
    std::string text_;
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    float fontSize_ = 48.0f;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool bold_ = false;
    bool wrap_ = false;
};

// A filled box or a sprite. The sprite is a named look the renderer knows ("" = a plain box of
// the colour); the colour tints the sprite. imageScale scales the picture around the rect's
// centre without moving the rect; cornerRadius (canvas units) rounds a plain box.
class Image : public Component {
public:
    Image() = default;
    explicit Image(Color c, std::string sprite = {}) : color_(c), sprite_(std::move(sprite)) {}

    Color color() const { return color_; }
    void setColor(Color c);
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite);
    float imageScale() const { return imageScale_; }
    void setImageScale(float s);
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float r);

    // The colour the renderer fills with: color() times the state tint of a pressable control
    // (Selectable) on the same object, if there is one.
    Color displayColor() const;

private:
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite_;
    float imageScale_ = 1.0f;
    float cornerRadius_ = 0.0f;
};

// State tints of a pressable control, multiplied into the Image on the same object.
struct StateColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    bool operator==(const StateColors&) const = default;
};

// Base of everything a press can reach. The scene's input routing finds the topmost pressable
// one under the pointer (see Scene::pointerDown).
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    const StateColors& stateColors() const { return colors_; }
    void setStateColors(const StateColors& c);
    // Held down by the pointer right now (shown with the pressed tint).
    bool pressed() const { return pressed_; }
    // The tint of the present state: disabled when not interactable, else pressed or normal.
    Color tint() const;
    // Interactable, enabled, on an object active in the hierarchy, not being destroyed.
    bool pressable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable& o) : Component(o), colors_(o.colors_), interactable_(o.interactable_) {}

    // A press released over the same control.
    virtual void handleClick() {}
    // The pointer went down on this control / moved while holding it (canvas units).
    virtual void onPointerDown(Vec2 p) { (void)p; }
    virtual void onPointerDrag(Vec2 p) { (void)p; }

private:
    friend class Scene;
    void setPressed(bool on);
    StateColors colors_;
    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Button() = default;
    explicit Button(std::function<void()> handler) : onClick(std::move(handler)) {}
    // Called when a press is released over the button.
    std::function<void()> onClick;

protected:
    void handleClick() override {
        if (onClick) onClick();
    }
};

// An on/off switch; a click flips it. `checkmark`, when set, is shown while on.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Changes the state; onValueChanged runs only on a real change.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    std::function<void(bool)> onValueChanged;
    GameObject* checkmark = nullptr;

protected:
    void handleClick() override { setIsOn(!isOn_); }
    void afterClone(const CloneMap& map) override;

private:
    void apply(bool on, bool notify);
    bool isOn_ = false;
};

// A vertical scroll bar: value 1 is the top, 0 the bottom; size is the visible fraction (the
// handle's length). When `content` and `viewport` are set, the value also moves content (a child
// of viewport) over the range its height exceeds the viewport's: content.y = -range * (1 - value).
// Pressing or dragging along the bar sets the value from the pointer's height.
class ScrollBar : public Selectable {
public:
    float value() const { return value_; }
    void setValue(float v);  // clamped to 0..1; onValueChanged runs only on a real change
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);  // clamped to 0..1
    // Scrolls by `lines` steps of 10 % (positive: towards the top), as a mouse wheel does.
    void scrollBy(float lines);
    std::function<void(float)> onValueChanged;
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;
    // Places content for the present value (also called by every value change).
    void applyToContent();

protected:
    void onPointerDown(Vec2 p) override { fromPointer(p); }
    void onPointerDrag(Vec2 p) override { fromPointer(p); }
    void afterClone(const CloneMap& map) override;

private:
    void apply(float v, bool notify);
    void fromPointer(Vec2 p);
    float value_ = 1.0f;
    float size_ = 0.2f;
};

// A one-line text field. A click focuses it (Scene::focusedInput); typed characters go through
// `validate` one by one (returning the character to insert, or 0 to refuse it) and are appended
// at the end; ending the edit (Enter, a click elsewhere, Scene::endTextEdit) calls onEndEdit with
// the text. The text is shown in `display` if set, else in the first Text of the object's subtree.
class TextInput : public Selectable {
public:
    using Validator = std::function<char32_t(std::u32string_view text, std::size_t pos, char32_t c)>;

    TextInput() = default;
    // A copy has the same text and settings and is not focused.
    TextInput(const TextInput& o)
        : Selectable(o), validate(o.validate), onEndEdit(o.onEndEdit), onValueChanged(o.onValueChanged),
          characterLimit(o.characterLimit), display(o.display), text_(o.text_) {}

    const std::string& text() const { return text_; }  // UTF-8
    // Replaces the text: no validation, no callbacks.
    void setText(std::string utf8);
    // Offers one typed character: `validate` sees every character first (it may refuse it with
    // 0 or change it), then the character limit applies, then it is appended and onValueChanged
    // runs. Returns whether a character was added.
    bool type(char32_t c);
    void backspace();
    bool focused() const { return focused_; }

    Validator validate;
    std::function<void(const std::string&)> onEndEdit;
    std::function<void(const std::string&)> onValueChanged;
    std::size_t characterLimit = 0;  // 0: no limit; counts codepoints
    Text* display = nullptr;

protected:
    void handleClick() override;
    void afterClone(const CloneMap& map) override;

private:
    friend class Scene;
    void setFocused(bool on);
    void showText();
    std::string text_;
    bool focused_ = false;
};

// Plays one-shot sounds through the scene's AudioOut at volume() * volumeScale, clamped to
// 0..1; silent while disabled or on an object not active in the hierarchy.
class AudioSource : public Component {
public:
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

private:
    float volume_ = 1.0f;
};

// The background colour the canvas is cleared with (the renderer uses the first active Camera).
class Camera : public Component {
public:
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c);

private:
    Color background_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace ninesquare
