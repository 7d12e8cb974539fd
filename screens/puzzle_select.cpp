// The puzzle selection panel: four difficulty tabs, four pages of 25 puzzle buttons with the
// player's record on each, choosing a puzzle and closing the panel.
#include "play/game_oyna.h"

#include "platform/log.h"
#include "i18n/number_format.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

namespace {

// Four pages of 25 make 100 puzzles per difficulty. The page limits 25, 50, 75 and 100 are written
// out in OyunSecPaneliAc and must change with these two.
constexpr int kPageCount = 4;
constexpr int kButtonsPerPage = 25;

}  // namespace

// The argument is a command as much as a difficulty: 0 opens at the puzzle in play, 1 to 4 pick a
// tab, 88 turns a page back and 99 a page forward. Whatever the value, the panel is shown, play is
// paused and the buttons are redrawn.
void GameOyna::OyunSecPaneliAc(int zorluk) {
    showPanel(zorlukSecPanel, true);
    isZorlukPanelAcikmi = true;
    isGamePlaying = false;

    if (zorluk == 0) {
        suSecilenZorluk = suOynananZorluk;
        // Puzzle 50 opens page 2 and puzzle 51 page 3; a number above 100 leaves the page as it
        // was.
        if (suOynananNo <= 25) oyunSecPanelSayfaNo = 1;
        else if (suOynananNo <= 50) oyunSecPanelSayfaNo = 2;
        else if (suOynananNo <= 75) oyunSecPanelSayfaNo = 3;
        else if (suOynananNo <= 100) oyunSecPanelSayfaNo = 4;
    } else if (zorluk >= 1 && zorluk <= 4) {
        suSecilenZorluk = zorluk;
        oyunSecPanelSayfaNo = 1;
        TitreKisa();
    }

    // Stays 0 for a difficulty outside 1 to 4, which blocks the forward step below; the colours
    // then keep their last values.
    int lastPage = 0;
    switch (suSecilenZorluk) {
    case 1:
        oyunZorlukSecOynanmamisColor = kolayButtonColor;
        oyunZorlukSecTamamlanmisColor = kolayButtonTamamlanmisColor;
        oyunZorlukSecBasarisizColor = kolayButtonBasarisizColor;
        lastPage = kPageCount;
        break;
    case 2:
        oyunZorlukSecOynanmamisColor = ortaButtonColor;
        oyunZorlukSecTamamlanmisColor = ortaButtonTamamlanmisColor;
        oyunZorlukSecBasarisizColor = ortaButtonBasarisizColor;
        lastPage = kPageCount;
        break;
    case 3:
        oyunZorlukSecOynanmamisColor = zorButtonColor;
        oyunZorlukSecTamamlanmisColor = zorButtonTamamlanmisColor;
        oyunZorlukSecBasarisizColor = zorButtonBasarisizColor;
        lastPage = kPageCount;
        break;
    case 4:
        oyunZorlukSecOynanmamisColor = cokZorButtonColor;
        oyunZorlukSecTamamlanmisColor = cokZorButtonTamamlanmisColor;
        oyunZorlukSecBasarisizColor = cokZorButtonBasarisizColor;
        lastPage = kPageCount;
        break;
    default:
        break;
    }

    // Both steps stop at the ends: 88 on page 1 and 99 on page 4 redraw the same page.
    if (zorluk == 88 && oyunSecPanelSayfaNo >= 2) oyunSecPanelSayfaNo -= 1;
    if (zorluk == 99 && oyunSecPanelSayfaNo < lastPage) oyunSecPanelSayfaNo += 1;

    for (GameObject* button : scene().findWithTag("OyunSecButtons")) {
        if (Selectable* sel = button->getComponent<Selectable>()) {
            StateColors colors = sel->stateColors();
            colors.highlighted = oyunZorlukSecTamamlanmisColor;
            sel->setStateColors(colors);
        }
        const OyunSecBttn* id = button->getComponent<OyunSecBttn>();
        // Page 3 gives 3 * 25 - 25 = 50, so the button with ButtonId 7 stands for puzzle 57. The
        // offset is a member because OyunSecPaneliOyunSecildi adds it to the pressed button's
        // number later.
        sayfaNoIcinEklenecekSayi = oyunSecPanelSayfaNo * kButtonsPerPage - kButtonsPerPage;
        const int n = (id != nullptr ? id->ButtonId : 0) + sayfaNoIcinEklenecekSayi;
        setText(button->child(0), std::to_string(n));

        Image* background = button->getComponent<Image>();
        Image* mark = imageOf(button->child(4));
        // 1 is a completed puzzle and 9 a failed one; any other value is drawn as not played.
        const int result = PlayerPrefsManager::GetZorlukOyunBasarilimi(suSecilenZorluk, n);
        if (result == 1) {
            if (background) background->setColor(oyunZorlukSecTamamlanmisColor);
            if (mark) {
                mark->setSprite(oyunBasarili);
                mark->setColor(oyunZorlukSecBasariliCheck);
            }
        } else if (result == 9) {
            if (background) background->setColor(oyunZorlukSecBasarisizColor);
            if (mark) {
                mark->setSprite(oyunBasarisiz);
                mark->setColor(oyunZorlukSecBasarisizCheck);
            }
        } else {
            if (background) background->setColor(oyunZorlukSecOynanmamisColor);
            // Only the colour changes here; the sprite stays the one last set on this button.
            if (mark) mark->setColor(oyunZorlukSecCheckOff);
        }

        setText(button->child(1),
                formatN0(PlayerPrefsManager::GetZorlukOyunKazanilanPuan(suSecilenZorluk, n), SistemDili));
        setText(button->child(2), formatMinutesSeconds(PlayerPrefsManager::GetZorlukOyunZaman(suSecilenZorluk, n)));

        const int lives = PlayerPrefsManager::GetZorlukOyunCan(suSecilenZorluk, n);
        if (lives >= 0 && lives <= 5) {
            if (GameObject* hearts = button->child(3)) {
                // With 3 lives, hearts 0 to 2 are full and hearts 3 and 4 empty.
                for (int i = 0; i < 5; ++i)
                    if (Image* heart = imageOf(hearts->child(static_cast<std::size_t>(i))))
                        heart->setSprite(i < lives ? canDolu : canBos);
            }
        }
    }
}

// Relies on the offset of the page last drawn: button 7 on page 2 is puzzle 32. The choice is
// stored and the play flags are set by the closing call before the game starts.
void GameOyna::OyunSecPaneliOyunSecildi(int oyunNo) {
    TitreKisa();
    suOynananNo = oyunNo + sayfaNoIcinEklenecekSayi;
    suOynananZorluk = suSecilenZorluk;
    PlayerPrefsManager::SetOynananOyun(suOynananNo);
    PlayerPrefsManager::SetOynananZorluk(suOynananZorluk);
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
    OyunSecPaneliKapat(1);
    oyunuBaslat();
}

// 1 means a puzzle was chosen. Any other value closes without a choice: the first time this
// continues the previous game, later it resumes play only if a game had started.
void GameOyna::OyunSecPaneliKapat(int deger) {
    isZorlukPanelAcikmi = false;
    showPanel(zorlukSecPanel, false);

    if (deger == 1) {
        isMenuActive = false;
        oncekiOyunOynandimi = true;
        isGamePlaying = true;
        isGameStarting = true;
    } else if (!oncekiOyunOynandimi) {
        oncekiOyunOynandimi = true;
        GecisPanoDegerlendir("oncekiOyunEskiOyunaDevam");
    } else if (isGameStarting) {
        isGamePlaying = true;
    }

    // Must come last, since the branches above may have switched play on. Play is off before the
    // settings open because they remember its state; on this first run their Close turns it on
    // regardless and shows the banner again.
    if (PlayerPrefsManager::GetOyunHicOynandiMi() == 0) {
        ReklamBannerGizle();
        isGamePlaying = false;
        AyarlarButtonBasildi("Ayarlar");
    }
}

}  // namespace ninesquare
