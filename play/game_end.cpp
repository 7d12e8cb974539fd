// The end of a game: the completion check, success and failure with their scores and records,
// the score panel, and the experience bar, level and total score.
#include "play/game_oyna.h"

#include "ads/advert_controllers.h"

#include "board/records.h"
#include "board/constant_values.h"
#include "i18n/number_format.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ninesquare {

using P = PlayerPrefsManager;

namespace {

// A time in seconds rounded to whole seconds (halves away from zero), as the time row shows it.
long long roundedSeconds(float t) { return std::isfinite(t) ? std::llround(t) : 0; }

// A sum taken in 64 bits, brought back into the 32-bit range the store keeps.
int saturatedInt(long long v) {
    // Clamping comes before the cast, so 3,000,000,000 becomes 2,147,483,647 rather than wrapping
    // to a negative number.
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Takes the game as finished, then lets each empty or wrong cell set isGamePlaying back to true.
// What remains after the loop is the verdict: false means a full and correct board. The two other
// flags tell an unfilled board from one with mistakes.
void GameOyna::SudokuTamamlandiMi() {
    isGamePlaying = false;
    degerSifirMevcut = false;
    hataliMevcut = false;
    for (const CellParts& part : cellParts()) {
        const ButtonRakam& c = *part.rec;
        if (c.buttonDeger == 0) {
            isGamePlaying = true;
            degerSifirMevcut = true;
        } else if (c.buttonHataliRakammi) {
            isGamePlaying = true;
            hataliMevcut = true;
        }
    }
    if (isGamePlaying)
        buttonId = 0;
    else
        SudokuBasariylaTamamlandi();

    // Manual checking: a full board with wrong digits shows them, as the check button would.
    if (hataliGosterilsinIsOn == 0 && hataliMevcut && !degerSifirMevcut) {
        SesCikar(audioClipGameFail);
        TitreUzun();
        // isGamePlaying is still true here, so the player can correct the marked digits. A win
        // cannot reach this block, as it needs hataliMevcut.
        RakamlariYerlestir(true);
    }
}

// Settles a win in order: the difficulty's totals, the panel and its score rows, the puzzle's own
// records, then the level bar and the clearing of the saved game. The score has to be known before
// the last two groups, which both use it.
void GameOyna::SudokuBasariylaTamamlandi() {
    const int d = suOynananZorluk;
    const int n = suOynananNo;
    const auto t = static_cast<float>(timeCounter);
    isGameStarting = false;

    P::SetZorlukOyunBasarilimi(d, n, 1);
    P::SetKazanilanZorlukCount(d, P::GetKazanilanZorlukCount(d) + 1);
    const float best = P::GetEnIyiZaman(d);
    // A stored 0 stands for no time yet; without that test no real time could ever beat it.
    if (t < best || best == 0.0f) P::SetEnIyiZaman(d, t);
    P::SetKazanilanOyunSayisi(d, P::GetKazanilanOyunSayisi(d) + 1);

    SesCikar(audioClipGameOver);
    TitreUzun();

    const std::string mmss = formatMinutesSeconds(t);
    // The two action names are only stored now. OyunBittiPanelKapat runs one of them once a button
    // is pressed.
    OyunBittiPanelPuanliAc(GameOverBasarili_Str + "\n" + puanPanelOyunSuresi_Str + " : " + mmss,
                           YeniOyun_Str, "yeniOyunBaslat", TekrarOyna_Str, "ayniOyunTekrar");

    const int base = ConstantValues::puanOyunTabanPuan;
    const int perLevel = ConstantValues::puanOyunZorlukIleCarpilipEklenecekPuan;
    const int perLife = ConstantValues::puanCan;
    setText(oyunPuaniText, puanPanelOyun_Str + " (100%)");
    setText(oyunPuaniDeger, "+ " + formatN0(base, SistemDili));
    setText(zorlukPuaniText, puanPanelZorluk_Str + " (" + suOynananZorlukStr + ")  (100%)");
    setText(zorlukPuaniDeger, "+ " + formatN0(perLevel * d, SistemDili));
    setText(CanPuaniText, puanPanelCan_Str + " (" + std::to_string(canSayisi) + "x" +
                              std::to_string(perLife) + ")");
    setText(CanPuaniDeger, "+ " + formatN0(perLife * canSayisi, SistemDili));
    setText(oyunSuresiPuaniText, puanPanelOyunSuresi_Str + " (" + mmss + ")");
    setText(oyunSuresiPuaniDeger, "- " + formatN0(roundedSeconds(t), SistemDili));
    setText(puanSonucText, puanPanelKazanilanStr);
    // Part seconds are dropped, so 90.6 seconds cost 90 points. Nothing holds the result at zero:
    // a slow game can score below it, and the code that takes the points must accept negative
    // values.
    kazanilanPuan = base + perLevel * d + perLife * canSayisi - static_cast<int>(std::floor(t));
    setText(puanSonucDeger, formatN0(kazanilanPuan, SistemDili));
    setText(tebriklerText, tebrikler_Str);

    // The puzzle's records; a stored 0 means no record yet.
    const float bestTime = P::GetZorlukOyunZaman(d, n);
    if (bestTime == 0.0f || t < bestTime) P::SetZorlukOyunZaman(d, n, t);
    const int bestMoves = P::GetZorlukOyunAdim(d, n);
    if (bestMoves == 0 || hamleGercekDeger < bestMoves) P::SetZorlukOyunAdim(d, n, hamleGercekDeger);
    // More is better for lives and points, so a plain comparison is enough and a stored 0 needs no
    // case of its own.
    if (canSayisi > P::GetZorlukOyunCan(d, n)) P::SetZorlukOyunCan(d, n, canSayisi);
    if (kazanilanPuan > P::GetZorlukOyunKazanilanPuan(d, n)) P::SetZorlukOyunKazanilanPuan(d, n, kazanilanPuan);

    // Counted before the panel closes, so OyunBittiPanelKapat sees this win included when it
    // decides on the rating prompt.
    if (P::GetVoteCount() < ConstantValues::VoteMaxCount) P::SetVoteCount(P::GetVoteCount() + 1);

    LvExpBarGuncelle(kazanilanPuan, true);
    SonOyunKayitDegerleriniSifirla();
}

// Ends a lost game and gives points in proportion to the part solved. The text passed in is both
// the headline and the reason, as it is compared with TimeOver_Str below.
void GameOyna::sudokuBasarisiz(const std::string& metin) {
    isGamePlaying = false;
    isGameStarting = false;
    SesCikar(audioClipGameFail);
    TitreUzun();

    // Timer::update sets timeCounter to 0 before it reports the time-out. Putting the limit back
    // makes the panel show the full time and the score pay for it.
    if (metin == TimeOver_Str) timeCounter = ConstantValues::timerMax;
    const auto t = static_cast<float>(timeCounter);
    const int d = suOynananZorluk;
    const std::string mmss = formatMinutesSeconds(t);
    const std::string headline = metin + "\n" + puanPanelOyunSuresi_Str + " : " + mmss;

    int givens = 0;
    int correct = 0;
    for (const CellParts& part : cellParts()) {
        const ButtonRakam& c = *part.rec;
        // Givens are left out of the player's share, and wrong digits count as unsolved.
        if (c.buttonGorunuyormuEnBastan)
            ++givens;
        else if (c.buttonDeger != 0 && !c.buttonHataliRakammi)
            ++correct;
    }
    const int open = ConstantValues::toplamRakamSayisi - givens;
    // Whole percent, rounded down: 20 correct of 50 open cells gives 40, of 51 gives 39. A board
    // without open cells gives 0 instead of a division by zero.
    const int p = open > 0 ? (correct * 100) / open : 0;

    const int base = ConstantValues::puanOyunTabanPuan;
    const int perLevel = ConstantValues::puanOyunZorlukIleCarpilipEklenecekPuan;
    const int perLife = ConstantValues::puanCan;
    const int completion = (base * p) / 100;
    // Multiplied out before the division so that small shares are not lost: d = 3, p = 40 and 50
    // points per level give 6000 / 100 = 60.
    const int level = (d * p * perLevel) / 100;
    const std::string pct = std::to_string(p) + "%)";
    setText(oyunPuaniText, puanPanelOyun_Str + " (" + pct);
    setText(oyunPuaniDeger, "+ " + std::to_string(completion));
    setText(zorlukPuaniText, puanPanelZorluk_Str + " (" + suOynananZorlukStr + ") (" + pct);
    setText(zorlukPuaniDeger, "+ " + std::to_string(level));
    setText(CanPuaniText, puanPanelCan_Str + " (" + std::to_string(canSayisi) + "x" +
                              std::to_string(perLife) + ")");
    setText(CanPuaniDeger, "+ " + std::to_string(perLife * canSayisi));
    setText(oyunSuresiPuaniText, puanPanelOyunSuresi_Str + " (" + mmss + ")");
    setText(oyunSuresiPuaniDeger, "- " + std::to_string(roundedSeconds(t)));
    setText(puanSonucText, puanPanelKazanilanStr);
    // Only the base and difficulty points shrink with the percentage; the lives left count in full
    // and the time is taken off in full.
    kazanilanPuan = completion + perLife * canSayisi + level - static_cast<int>(std::floor(t));
    setText(puanSonucDeger, formatN0(kazanilanPuan, SistemDili));
    // Neither title is the one for a win, which is how OyunBittiPanelKapat tells the two outcomes
    // apart.
    setText(tebriklerText, kazanilanPuan >= 1 ? puanPanelCokAzPuanAldiniz_Str : puanPanelEksiPuanAldiniz_Str);

    LvExpBarGuncelle(kazanilanPuan, false);
    SonOyunKayitDegerleriniSifirla();
    OyunBittiPanelPuanliAc(headline, YeniOyun_Str, "yeniOyunBaslat", TekrarOyna_Str, "ayniOyunTekrar");
}

void GameOyna::OyunBittiPanelPuanliAc(const std::string& metin, const std::string& buttonMetin1,
                                      const std::string& islem1, const std::string& buttonMetin2,
                                      const std::string& islem2) {
    ReklamBannerGizle();
    // Kept in the controller because the choice comes later, in another call: button 1 runs
    // islem1Str and button 2 runs islem2Str.
    islem1Str = islem1;
    islem2Str = islem2;
    showPanel(panelOyunBittiPuanli, true);
    setText(puanPanelMetinText, metin);
    setText(puanPanelSolButtonText, buttonMetin1);
    setText(puanPanelSagButtonText, buttonMetin2);
    fire(oyunBittiPanelilkTest, "etkilendiBitti");
    // Asked only so that a between-games advert starts loading for the next game.
    if (RewardedInterstitialAdController_ != nullptr) RewardedInterstitialAdController_->IsAdReady();
}

void GameOyna::OyunBittiPanelKapat(int tiklananButton) {
    showPanel(OyunBittiPanelPuanli, false);

    // After a win the rating prompt may take the place of the chosen action.
    const Text* verdict = textOf(tebriklerText);
    const int votes = P::GetVoteCount();
    // A win is recognised by its title on the panel, so the label must still hold exactly
    // tebrikler_Str. When the prompt opens, the chosen action is not run by this call.
    if (verdict != nullptr && verdict->text() == tebrikler_Str && (votes == 10 || votes == 15 || votes == 20)) {
        showPanel(votePanel, true);
        return;
    }

    isGamePlaying = false;
    switch (tiklananButton) {
        case 3:
            ReklamGosterOdulluGecis();
            isReklamGecisIzlendi = true;
            break;
        case 2:
            GecisPanoDegerlendir(islem2Str);
            break;
        case 1:
            GecisPanoDegerlendir(islem1Str);
            break;
        default:
            break;
    }
}

// Adds the points to the level, the experience and the total, then draws them. With
// levelBarDrawOnly set nothing is stored or sent, though alinanPuan still enters the values shown.
void GameOyna::LvExpBarGuncelle(int alinanPuan, bool sudokuBasarilimi) {
    const int d = suOynananZorluk;
    const bool draw = levelBarDrawOnly;
    // Not tied to a win: a lost game can set the best score as well.
    if (!draw && P::GetEnIyiPuan(d) < alinanPuan) P::SetEnIyiPuan(d, alinanPuan);

    if (sudokuBasarilimi && !draw) {
        if (particleObj != nullptr) {
            // The template waits under a hidden holder; its copy goes on top of everything.
            scene().instantiate(*particleObj)->setActive(true);
        }
        const int bestMoves = P::GetEnIyiAdim(d);
        if (bestMoves == 0 || hamleGercekDeger < bestMoves) P::SetEnIyiAdim(d, hamleGercekDeger);
    }

    // The store bounds the level and the experience it hands out, and the sums are taken wide
    // and saturated, so no stored value can overflow them.
    const long long step = ConstantValues::puanLvExpNextLvKatsayisi;
    const long long base = ConstantValues::puanOyunTabanPuan;
    LvDeger = P::GetLevel();
    // A negative score lowers the experience, but no step below ever lowers the level.
    LvExpMevcut = saturatedInt(static_cast<long long>(P::GetLevelExpMevcut()) + alinanPuan);
    LvExpNextLv = saturatedInt(LvDeger * step + base);
    if (!draw && LvExpMevcut >= LvExpNextLv) {
        LvDeger += 1;
        // The surplus carries over. If a level takes 800 and the player has 900, the new level
        // starts at 100. The threshold is then worked out again for the new level, and one call
        // raises the level by one at most.
        LvExpMevcut -= LvExpNextLv;
        LvExpNextLv = saturatedInt(LvDeger * step + base);
        TMTextGoster(LevelUp_Str);
        SesCikar(audioClipSupriz);
        TitreUzun();
    }
    if (!draw) {
        P::SetLevel(LvDeger);
        P::SetLevelExpMevcut(LvExpMevcut);
    }
    setText(LvText, "Lv-" + std::to_string(LvDeger));

    // The product is taken in 64 bits and the division drops the fraction: 455 of 800 gives 56, a
    // bar at 0.56 of its width. LvExpNextLv must not be 0 here.
    const float q = static_cast<float>((static_cast<long long>(LvExpMevcut) * 100) / LvExpNextLv);
    setText(LvExpYuzdeText, std::to_string(static_cast<long long>(q)) + " %");
    if (imageYuzde != nullptr) {
        const Vec2 s = imageYuzde->localScale();
        // Only the width follows the percentage; the height keeps its scale.
        imageYuzde->setLocalScale(Vec2{q / 100.0f, s.y});
    }

    toplamPuan = saturatedInt(static_cast<long long>(toplamPuan) + alinanPuan);
    setText(totalScoreText, totalScore_Str + " : " + formatN0(toplamPuan, SistemDili));
    // A draw-only call ends here, before the total is stored and the result sent on.
    if (draw) return;
    P::SetToplamScore(toplamPuan);

    GooglePlayServiseGonder(sudokuBasarilimi);
}

}  // namespace ninesquare
