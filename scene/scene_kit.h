// Small builders the scene files share: labelled boxes, buttons, panels and the house colours of
// everything the theme does not colour (panel cards, captions, accents).
#pragma once

#include "platform/engine/engine.h"

#include <functional>
#include <string>

namespace ninesquare::scene_kit {

// House colours (the theme roles colour the board; these colour the chrome around it).
namespace ink {
inline Color rgb(int r, int g, int b, int a = 255) { return Color::fromBytes(r, g, b, a); }
inline const Color kCard = rgb(255, 255, 255);
inline const Color kCardLine = rgb(226, 231, 240);
inline const Color kTitle = rgb(24, 32, 48);
inline const Color kBody = rgb(70, 80, 100);
inline const Color kMuted = rgb(130, 140, 160);
inline const Color kAccent = rgb(52, 104, 235);
inline const Color kAccentSoft = rgb(226, 236, 255);
inline const Color kOnAccent = rgb(255, 255, 255);
inline const Color kSecondary = rgb(238, 241, 247);
inline const Color kDim = rgb(12, 18, 30, 150);
inline const Color kTrack = rgb(222, 227, 236);
inline const Color kBar = rgb(72, 132, 246);
inline const Color kBadge = rgb(245, 166, 35);
inline const Color kTransparent = rgb(0, 0, 0, 0);
}  // namespace ink

// A plain object under `parent` with a rect (relative to the parent) and an optional tag.
GameObject* node(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& tag = {});

// An object with an Image (a rounded box of `color`, or a sprite tinted by it).
Image* box(Scene& s, GameObject* parent, const std::string& name, Rect r, Color color, float radius = 0.0f,
           const std::string& sprite = {});

struct TextStyle {
    float size = 44.0f;
    Color color = ink::kTitle;
    bool bold = false;
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
    bool wrap = false;
};
// An object with a Text label.
Text* label(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& text,
            TextStyle style = {});

// A pressable box: Image (colour, radius, sprite) + Button calling `onClick`.
GameObject* button(Scene& s, GameObject* parent, const std::string& name, Rect r, Color color, float radius,
                   std::function<void()> onClick, const std::string& sprite = {});

// A captioned button: a pressable pill with one child label named `captionName` (the text
// object a controller field holds), centred in it.
GameObject* captionButton(Scene& s, GameObject* parent, const std::string& name, Rect r, bool primary,
                          const std::string& captionName, std::function<void()> onClick, float fontSize = 42.0f);

// An icon button: a pressable rounded box with an icon sprite centred in it.
GameObject* iconButton(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& icon,
                       std::function<void()> onClick, Color background = ink::kCard, float iconFraction = 0.5f);

// A panel over the whole canvas: a dimmed backdrop that blocks input below it, hidden at start,
// with one card. Returns the panel; `card` receives the card object. Both follow the scene's
// layout (in landscape the card is centred and sized for the canvas's height).
GameObject* panel(Scene& s, GameObject* parent, const std::string& name, Rect cardRect, GameObject*& card);

// Pressed and disabled tints shared by the game's buttons.
StateColors buttonTints();

}  // namespace ninesquare::scene_kit
