// Loading a puzzle onto the board, the board and digit-pad redraws, starting or restarting a
// game, the replay offer and the menu key.
#include "board/records.h"
#include "board/su_list.h"
#include "play/game_oyna.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

#include <array>

namespace ninesquare {
namespace {

// The bank of a difficulty answers one cell at a time (1 -> SuList1 .. 4 -> SuList4). A
// difficulty outside 1..4 has no bank: its cells read as empty non-givens.
int bankValue(int zorluk, int no, int x, int y) {
    switch (zorluk) {
        case 1: return SuList1::suList1 ? SuList1::suList1->sudokuListDegerGetir(no, x, y) : 0;
        case 2: return SuList2::suList2 ? SuList2::suList2->sudokuListDegerGetir(no, x, y) : 0;
        case 3: return SuList3::suList3 ? SuList3::suList3->sudokuListDegerGetir(no, x, y) : 0;
        case 4: return SuList4::suList4 ? SuList4::suList4->sudokuListDegerGetir(no, x, y) : 0;
        default: return 0;
    }
}

bool bankGiven(int zorluk, int no, int x, int y) {
    switch (zorluk) {
        case 1: return SuList1::suList1 && SuList1::suList1->sudokuListGorunuyormuGetir(no, x, y);
        case 2: return SuList2::suList2 && SuList2::suList2->sudokuListGorunuyormuGetir(no, x, y);
        case 3: return SuList3::suList3 && SuList3::suList3->sudokuListGorunuyormuGetir(no, x, y);
        case 4: return SuList4::suList4 && SuList4::suList4->sudokuListGorunuyormuGetir(no, x, y);
        default: return false;
    }
}

const char* trueFalse(bool v) { return v ? "True" : "False"; }

}  // namespace

void GameOyna::sudokuListesiniHazirla() {
    NextStepDismiss();  // a hint speaks of the board it was shown on
    kalanRakamlar.fill(9);
    kalanAcilacakRakamlarYardimli.fill(true);
    // One pass to index the cells by (X, Y); the bank lookups then run in board order, Y outer.
    std::array<std::array<GameObject*, 10>, 10> at{};
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        const ButtonRakam& r = record(c);
        if (r.buttonX >= 1 && r.buttonX <= 9 && r.buttonY >= 1 && r.buttonY <= 9) at[r.buttonX][r.buttonY] = &c;
    });
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            GameObject* cell = at[x][y];
            if (cell == nullptr) continue;
            ButtonRakam& r = record(*cell);
            r.buttonIlkDeger = bankValue(suOynananZorluk, suOynananNo, x, y);
            r.buttonGorunuyormuEnBastan = bankGiven(suOynananZorluk, suOynananNo, x, y);
            r.buttonHataliRakammi = false;
            r.buttonDeger = r.buttonGorunuyormuEnBastan ? r.buttonIlkDeger : 0;
            if (r.buttonDeger >= 0 && r.buttonDeger <= 9) --kalanRakamlar[static_cast<std::size_t>(r.buttonDeger)];
        }
    }
}

void GameOyna::ObjeleriBaslangicBoyutunaDegerlerineGetir() {
    kalanRakamlar.fill(9);
    TemayiAyarla();
    hataliGosterilsinIsOn = PlayerPrefsManager::GetHataliGosterilsinMi();
    odulYardimLambasiMevcut = PlayerPrefsManager::GetOdulKalan(1);
    setText(gunlukOdul1Lamba, std::to_string(odulYardimLambasiMevcut));
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        ButtonRakam& r = record(c);
        r.buttonHataliRakammi = false;
        r.buttonHataliRakammGosterildiMi = false;
        if (Image* im = c.getComponent<Image>()) im->setSprite(buttonSpriteDefault);
        for (int k = 1; k <= 9; ++k)
            if (Text* t = textOf(noteSlot(c, k))) t->setEnabled(false);
    });
    if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonDefault);
    if (Image* im = imageOf(notButton)) im->setColor(colorNotButtonDefault);
}

void GameOyna::RakamlariYerlestir(bool kontrolEtdenMiGeliyor) {
    if (kontrolEtdenMiGeliyor) hataliGosterilsinIsOn = 1;
    // One pass over the cells, through the parts looked up once (the redraw follows every undo).
    for (const CellParts& part : cellParts()) {
        ButtonRakam& r = *part.rec;
        Image* background = part.image;
        Text* label = part.label;
        if (background != nullptr) {
            background->setSprite(buttonSpriteDefault);
            background->setColor(colorDefaultRakamButton);
        }
        if (r.buttonDeger != 0) {
            if (label != nullptr) {
                label->setText(std::to_string(r.buttonDeger));
                setDigitColor(label, r.buttonGorunuyormuEnBastan ? colorSabitRakamText : colorGirilenRakamText);
            }
            if (r.buttonHataliRakammi && kontrolEtdenMiGeliyor) r.buttonHataliRakammGosterildiMi = true;
            if (r.buttonHataliRakammi && (hataliGosterilsinIsOn == 1 || r.buttonHataliRakammGosterildiMi)) {
                markDigitWrong(label);
                if (background != nullptr) background->setSprite(buttonSpriteSecili);
            }
        } else if (label != nullptr) {
            setDigitColor(label, colorDefaultRakamText);
            label->setText("");
        }
        for (Text* t : part.notes)
            if (t != nullptr) t->setColor(colorNotButtonText);
    }
    if (seciliButton != nullptr)
        if (Image* im = seciliButton->getComponent<Image>()) im->setColor(colorTiklananRakamButton);
    if (kontrolEtdenMiGeliyor) hataliGosterilsinIsOn = 0;
}

void GameOyna::AlttakiRakamlariYerlestir() {
    scene().forEachWithTag("ButtonAltKalanRakam", [&](GameObject& countLabel) {
        auto* pad = countLabel.getComponentInParent<ninesquare::kalanRakamlar>();
        if (pad == nullptr) return;
        const int d = pad->buttonDeger;
        pad->buttonKalan = d >= 0 && d <= 9 ? kalanRakamlar[static_cast<std::size_t>(d)] : 0;
        if (Text* t = countLabel.getComponent<Text>()) {
            t->setText(std::to_string(pad->buttonKalan));
            t->setColor(colorAltRakamButtonTextAlttaki);
        }
        Button* button = countLabel.getComponentInParent<Button>();
        Image* image = countLabel.getComponentInParent<Image>();
        if (image != nullptr) image->setColor(colorAltRakamButtonDefault);
        const bool available = pad->buttonKalan > 0;
        if (button != nullptr) button->setInteractable(available);
        if (image != nullptr) image->setSprite(available ? buttonSpriteSecili : buttonPasif);
    });
}

void GameOyna::OyunZorlukTextiDuzenle(int zorluk, int oyunNo) {
    GameObject* name = nullptr;
    switch (zorluk) {
        case 1: name = OyunModeKolay_Text; break;
        case 2: name = OyunModeOrta_Text; break;
        case 3: name = OyunModeZor_Text; break;
        case 4: name = OyunModeUzman_Text; break;
        default: break;
    }
    if (name != nullptr)
        if (Text* t = textOf(name)) suOynananZorlukStr = t->text();
    geciciStr = suOynananZorlukStr + "-" + std::to_string(oyunNo);
    setText(sudokuNoText, geciciStr);
}

void GameOyna::oyunuBaslat() {
    // 1.
    ReklamBannerGizle();
    ReklamGosterOdulluGecis();
    // 2.
    notButtonAktifMi = false;
    hamleGercekDeger = 0;
    geciciIntDizin.clear();
    oynananHamleler.clear();
    // 3.
    setInteractable(adimBackButton, false);
    // 4. The clock restarts from 0 on its next frame.
    timerSifirlandi = true;
    setText(hamleText, "");
    // 5.-6.
    ObjeleriBaslangicBoyutunaDegerlerineGetir();
    CanlariDoldur();
    // 7. buttonId keeps its value.
    seciliButton = nullptr;
    // 8.
    sudokuListesiniHazirla();
    RakamlariYerlestir(false);
    AlttakiRakamlariYerlestir();
    // 9.
    setText(timerText, "00:00");
    // 10. The theme's redraw of step 5 selects the last cell again, which may have been the
    // fifth cell press and brought up the daily reward: play then waits for its Continue, which
    // resumes it, instead of running the clock under the reward panel.
    isMenuActive = false;
    isGamePlaying = !panelShown(OdulResimliPanel);
    isGameStarting = true;
    // 11. A new game starts with an empty saved-game record.
    SonOyunKayitDegerleriniSifirla();
    // 12. On the very first game the player sees the settings first; closing them starts play.
    if (PlayerPrefsManager::GetOyunHicOynandiMi() != 0) {
        ReklamBannerGoster();
    } else {
        isGamePlaying = false;
        AyarlarButtonBasildi("Ayarlar");
    }
}

void GameOyna::OyunTekrarButtonBasildi() {
    isGamePlaying = false;
    isAyniOyunPanelAcikmi = true;
    showPanel(ayniOyunPanel, true);
}

void GameOyna::MenuButtonBasildi() {
    TitreKisa();
    Log::write(std::string("isMenuActive = ") + trueFalse(isMenuActive));
    if (isMenuActive) return;
    ReklamBannerGizle();
    Log::write("BannerAd Gizleniyor ");
    if (isZorlukPanelAcikmi) OyunSecPaneliKapat(0);
    if (isAyniOyunPanelAcikmi) showPanel(ayniOyunPanel, false);
    isGamePlaying = false;
    showPanel(menuPanel, true);
    isMenuActive = true;
    fire(menuPanel, "UsttenGir");
}

}  // namespace ninesquare
