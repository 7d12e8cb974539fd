// The two colour themes and the selection palette: TemayiAyarla fills the controller's colour
// roles and recolours the board, the digit pad and the labels.
#include "platform/log.h"
#include "play/game_oyna.h"

namespace ninesquare {
namespace {

Color rgb(int r, int g, int b, int a = 255) { return Color::fromBytes(r, g, b, a); }

// One row per theme role: the light value (theme 1) and the dark value (theme 2).
struct ThemeRole {
    Color GameOyna::*role;
    Color light;
    Color dark;
};

const ThemeRole* themeRoles(std::size_t& count) {
    static const ThemeRole rows[] = {
        {&GameOyna::colorSabitRakamText, rgb(0, 0, 0), rgb(255, 255, 255)},
        {&GameOyna::colorGirilenRakamText, rgb(0, 0, 255), rgb(0, 255, 0)},
        {&GameOyna::colorDefaultRakamText, rgb(255, 255, 255), rgb(0, 0, 0)},
        {&GameOyna::colorDefaultRakamButton, rgb(255, 255, 255), rgb(0, 0, 0)},
        {&GameOyna::colorTiklananRakamButton, rgb(255, 255, 100), rgb(255, 0, 255)},
        {&GameOyna::colorTiklananRakamBaglantiliButton, rgb(175, 255, 255), rgb(0, 100, 200)},
        {&GameOyna::colorTiklananRakamAyniRakamliBaglantiliButton, rgb(200, 255, 200), rgb(0, 100, 200)},
        {&GameOyna::colorTiklananRakamAyniRakamliButton, rgb(0, 255, 255), rgb(250, 150, 0)},
        {&GameOyna::colorGirilenRakamHataliButton, rgb(0, 0, 0), rgb(255, 255, 255)},
        {&GameOyna::colorGirilenRakamHataliText, rgb(255, 0, 0), rgb(255, 0, 0)},
        {&GameOyna::colorRakamPanelleri, rgb(220, 220, 220), rgb(75, 75, 75)},
        {&GameOyna::colorAnaPanel, rgb(191, 191, 191), rgb(255, 255, 255)},
        {&GameOyna::colorMainCameraBackground, rgb(255, 255, 255), rgb(75, 75, 75)},
        {&GameOyna::colorAltRakamButtonDefault, rgb(255, 255, 255), rgb(255, 255, 255)},
        {&GameOyna::colorAltRakamButtonTiklanan, rgb(100, 255, 255), rgb(250, 200, 100)},
        {&GameOyna::colorAltRakamButtonText, rgb(0, 0, 0), rgb(75, 0, 100)},
        {&GameOyna::colorAltRakamButtonTextAlttaki, rgb(0, 100, 50), rgb(25, 25, 25)},
        {&GameOyna::colortimerText, rgb(0, 0, 0), rgb(255, 255, 255)},
        {&GameOyna::colorTextZorlukSudokuNo, rgb(0, 0, 0), rgb(255, 255, 255)},
        {&GameOyna::colorNotButtonAktif, rgb(0, 255, 255), rgb(0, 255, 255)},
        {&GameOyna::colorNotButtonDefault, rgb(255, 255, 255), rgb(255, 255, 255)},
        {&GameOyna::colorNotButtonText, rgb(0, 0, 0), rgb(255, 255, 255)},
    };
    count = sizeof rows / sizeof rows[0];
    return rows;
}

void setTextColor(GameObject* o, Color c) {
    if (Text* t = GameOyna::textOf(o)) t->setColor(c);
}

}  // namespace

void GameOyna::TemayiAyarla() {
    // 1. The theme column; an unknown theme number leaves the roles as they are.
    if (temaNo == 1 || temaNo == 2) {
        std::size_t count = 0;
        const ThemeRole* rows = themeRoles(count);
        for (std::size_t i = 0; i < count; ++i) this->*(rows[i].role) = temaNo == 1 ? rows[i].light : rows[i].dark;
        const std::string& picture = temaNo == 2 ? temaKoyuSprite : temaAcikSprite;
        if (Image* im = imageOf(TemaImage)) im->setSprite(picture);
        if (Image* im = imageOf(temaBtn)) im->setSprite(picture);
    } else {
        Log::write("default Case");
    }
    // 2.
    if (mainCamera != nullptr)
        if (auto* camera = mainCamera->getComponent<Camera>()) camera->setBackgroundColor(colorMainCameraBackground);
    // 3. The selection palette, the same in both themes.
    kolayButtonColor = rgb(200, 255, 200);
    ortaButtonColor = rgb(255, 255, 200);
    zorButtonColor = rgb(200, 255, 255);
    cokZorButtonColor = rgb(255, 200, 255);
    kolayButtonTamamlanmisColor = rgb(0, 255, 0);
    ortaButtonTamamlanmisColor = rgb(255, 255, 0);
    zorButtonTamamlanmisColor = rgb(0, 255, 255);
    cokZorButtonTamamlanmisColor = rgb(255, 0, 255);
    kolayButtonBasarisizColor = rgb(150, 255, 100);
    ortaButtonBasarisizColor = rgb(255, 255, 150);
    zorButtonBasarisizColor = rgb(125, 255, 255);
    cokZorButtonBasarisizColor = rgb(255, 125, 255);
    oyunZorlukSecBasariliCheck = rgb(55, 55, 55);
    oyunZorlukSecBasarisizCheck = rgb(255, 0, 0);
    oyunZorlukSecCheckOff = rgb(55, 55, 55, 0);
    // 4. Board panels and the digit pad's labels.
    scene().forEachWithTag("RakamPanelleriAna", [&](GameObject& o) {
        if (Image* im = o.getComponent<Image>()) im->setColor(colorAnaPanel);
    });
    scene().forEachWithTag("RakamPanelleri", [&](GameObject& o) {
        if (Image* im = o.getComponent<Image>()) im->setColor(colorRakamPanelleri);
    });
    scene().forEachWithTag("ButtonAltRakamText", [&](GameObject& o) {
        if (Text* t = o.getComponent<Text>()) t->setColor(colorAltRakamButtonText);
    });
    scene().forEachWithTag("ButtonAltKalanRakam", [&](GameObject& o) {
        if (Text* t = o.getComponent<Text>()) t->setColor(colorAltRakamButtonTextAlttaki);
    });
    // 5.
    if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonDefault);
    if (Image* im = imageOf(notButton)) im->setColor(notButtonAktifMi ? colorNotButtonAktif : colorNotButtonDefault);
    // 6.
    setTextColor(sudokuNoText, colorTextZorlukSudokuNo);
    setTextColor(timerText, colortimerText);
    for (GameObject* label : {nameText, totalScoreText, hamleText, LvText}) setTextColor(label, colorTextZorlukSudokuNo);
    // The level percentage sits beside the level label and follows it.
    setTextColor(LvExpYuzdeText, colorTextZorlukSudokuNo);
    // 7.
    RakamlariYerlestir(false);
    AlttakiRakamlariYerlestir();
    // 8. The selection is drawn again in the new colours (a call of the cell handler like any
    // other, so it counts toward the daily reward's fifth press).
    if (buttonId != 0) ButtonRakamBasildi(buttonId);
}

}  // namespace ninesquare
