// The sprite registry: the named looks an Image's sprite can take. A scene names a look by its
// string (Image::setSprite("cellEmphasis")); the colour of the Image tints every look.
//
// Shapes (rounded, anti-aliased; radii are fractions of the shorter side of the drawn box):
//   ""              a plain box of the colour; Image::cornerRadius (canvas units) rounds it
//   "cell"          a board cell: a box with softly rounded corners (radius 0.05)
//   "cellEmphasis"  the emphasised cell or an enabled pad button: "cell" with a darker rim of
//                   the same colour (rim 0.07 of the side, 72 % brightness)
//   "cellWrong"     a conflicting cell in the bank checker: "cell" with a red rim
//   "padUsedUp"     a pad button whose digit is used up: "cell" at 35 % opacity
//   "panel"         a panel's background (radius 0.035)
//   "button"        a text button (radius 0.22)
//   "pill"          fully rounded ends (radius 0.5); "circle" is the same look (a circle when
//                   the box is square)
//   "ring"          the outline of "circle", rim 0.1 of the side
//   "frame"         the outline of "cell", rim 0.04 of the side
//   "outline"       the selected cell's outline: the outline of "cell", rim 0.075 of the side
// Icons: every file of data/icons names a look by its file name without ".svg", drawn to fit
// the box with its aspect kept (for example "undo", "delete", "note", "check", "magnifier",
// "lamp", "lampAd", "heartFull", "heartEmpty", "menu", "replay", "settings", "soundOn",
// "soundOff", "vibrationOn", "vibrationOff", "checkOn", "checkOff", "themeLight", "themeDark",
// "arrowLeft", "arrowRight", "arrowUp", "arrowDown", "close", "trophy", "star", "starEmpty",
// "language", "share", "stats", "info", "gift", "play", "home", "help", "shield", "nextStep",
// the pointers "pointUp" and "pointDown", "wrongMark": a wrong digit's folded corner). One-colour
// icons are white and take the Image's colour; the hearts, lamps, trophy and stars keep their
// own colours under a white Image.
// An unknown name draws as a plain box (and writes one developer-log line per name).
#pragma once

#include "platform/engine/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

struct SpriteLayer {
    enum class Kind { Box, Ring, Icon };
    Kind kind = Kind::Box;
    float radius = 0.0f;  // of the corners, a fraction of the shorter side (0.5: round ends)
    float rim = 0.0f;     // Ring: the ring's width, a fraction of the shorter side
    float inset = 0.0f;   // shrinks the layer's box on every side, a fraction of the shorter side
    std::string icon;     // Icon: the icon's name
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // multiplies the Image's colour
    bool ownColor = false;  // tint replaces the Image's colour (the Image's alpha still applies)
};

struct SpriteLook {
    std::vector<SpriteLayer> layers;  // drawn in order
};

// The look of a sprite name, or nullptr when there is none ("" has none: a plain box).
const SpriteLook* findSprite(std::string_view name);
// Every name of the registry (shapes first, then icons), for tests and previews.
std::vector<std::string> spriteNames();

}  // namespace ninesquare
