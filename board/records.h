// The cell record ButtonRakam and the pad record kalanRakamlar: plain data carried by the 81
// cell objects and the nine pad buttons. All logic that reads or writes them lives in the
// game controller.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace ninesquare {

// One board cell. The scene sets the place (assignCellPlace in board/cell_layout.h); the
// controller owns the rest.
class ButtonRakam : public Component {
public:
    std::int32_t buttonId = 0;        // unique, never 0, the same at every start (saved-game keys)
    std::int32_t buttonX = 0;         // 1..9
    std::int32_t buttonY = 0;         // 1..9
    std::int32_t buttonPanel = 0;     // block number; only equality is meaningful
    std::int32_t buttonDeger = 0;     // digit shown, 0 = empty
    std::int32_t buttonIlkDeger = 0;  // solution digit
    bool buttonGorunuyormu = false;          // given mark of the puzzle entry tool only
    bool buttonGorunuyormuEnBastan = false;  // a given: shown from the start, never changed
    bool buttonHataliRakammi = false;        // holds a digit other than its solution
    bool buttonHataliRakammGosterildiMi = false;  // that wrong digit has been shown as wrong
};

// One digit-pad button. Note: the controller has an array field of the same name, which hides
// this type inside its class; name the type there as ninesquare::kalanRakamlar.
class kalanRakamlar : public Component {
public:
    std::int32_t buttonDeger = 0;  // the pad button's digit, 1..9 (scene)
    std::int32_t buttonKalan = 0;  // how many of that digit remain, as last drawn
};

}  // namespace ninesquare
