// The game controller: one behaviour in the game scene that owns the game in progress and carries
// every handler the board, the digit pad, the tool buttons and the panels call.
//
// The class is one, but its member definitions live in one source file per concern, in the
// folder of the subsystem that owns the concern:
//   play/game_oyna.cpp        creation, start-up sequence, frame step, properties
//   play/board.cpp            puzzle load, board and pad redraws, new game, replay offer, menu key
//   play/selection.cpp        cell selection and highlighting
//   play/digit_entry.cpp      digits, notes, delete, check, lives, sound and vibration
//   play/undo.cpp             move history and undo
//   play/clock.cpp            the time limit (the Timer and TimerLight behaviours: play/clock.h)
//   play/hints.cpp            magnifier and lamp
//   play/game_end.cpp         completion, success, failure, score panel, level bar
//   storage/saved_game.cpp    restore and clear of the saved game
//   screens/dispatcher.cpp    the panel keyword dispatcher
//   screens/settings.cpp      settings panel and themes
//   screens/menu.cpp          main menu, message and privacy panels, exit
//   screens/puzzle_select.cpp puzzle selection panel
//   screens/effects.cpp       floating text
//   screens/tutorial.cpp      how-to-play tutorial
//   screens/statistics.cpp    statistics panel (the Istatistik behaviour: screens/statistics.h)
//   screens/share.cpp         sharing
//   i18n/apply_language.cpp   language choice and text slots
//   ads/rewards.cpp           lamp grants, reward panel, rating prompt
//   ads/advert_flow.cpp       advert offers and the between-games advert
//   online/games_service.cpp  sign-in and reports to the games service
//
// Scene objects are found by tag on every operation (cells "ButtonRakam", pad buttons
// "ButtonAltRakam", ...); the fields below that point at scene objects are set by the scene
// builder, and each object carries the name of its field.
#pragma once

#include "platform/engine/engine.h"
#include "play/next_step.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ninesquare {

class ButtonRakam;
class BannerViewController;
class InterstitialAdController;
class RewardedAdController;
class RewardedInterstitialAdController;
class GoogleMobileAdsConsentController;
namespace online {
class GamesService;
}

class GameOyna : public Behaviour {
public:
    // The single live controller; cleared when it is destroyed, so a test can build scene after
    // scene.
    static GameOyna* helper;

    GameOyna();
    ~GameOyna() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;
    // The controller only watches the back key, which arrives with an input event.
    bool needsFrames() const override { return false; }

    // ---- properties over the play flags and clocks -------------------------------------------
    bool TimerSifirlandi() const { return timerSifirlandi; }
    void TimerSifirlandi(bool v) { timerSifirlandi = v; }
    float TimerLight() const { return timerLight; }
    void TimerLight(float v) { timerLight = v; }
    double TimeCounter() const { return timeCounter; }
    void TimeCounter(double v) { timeCounter = v; }
    bool IsGamePlaying() const { return isGamePlaying; }
    void IsGamePlaying(bool v) { isGamePlaying = v; }
    bool IsGameStarting() const { return isGameStarting; }
    void IsGameStarting(bool v) { isGameStarting = v; }
    bool IsMenuActive() const { return isMenuActive; }
    void IsMenuActive(bool v) { isMenuActive = v; }
    bool IsZorlukPanelAcikmi() const { return isZorlukPanelAcikmi; }
    void IsZorlukPanelAcikmi(bool v) { isZorlukPanelAcikmi = v; }
    bool IsAyniOyunPanelAcikmi() const { return isAyniOyunPanelAcikmi; }
    void IsAyniOyunPanelAcikmi(bool v) { isAyniOyunPanelAcikmi = v; }

    // ---- board: load and redraw (play/board.cpp) ------------------------------------------------
    void sudokuListesiniHazirla();
    void ObjeleriBaslangicBoyutunaDegerlerineGetir();
    void RakamlariYerlestir(bool kontrolEtdenMiGeliyor);
    void AlttakiRakamlariYerlestir();
    void OyunZorlukTextiDuzenle(int zorluk, int oyunNo);
    void oyunuBaslat();
    void OyunTekrarButtonBasildi();
    void MenuButtonBasildi();

    // ---- selection (play/selection.cpp) -------------------------------------------------------
    void ButtonRakamBasildi(int BttnrakamId);
    // Keyboard arrows: selects the neighbouring cell (dx, dy in board coordinates); selects the
    // first cell when none is selected. Goes through ButtonRakamBasildi.
    void SecimiTasi(int dx, int dy);

    // ---- digits, notes, lives (play/digit_entry.cpp) -------------------------------------------
    void AlttakiButtonRakamBasildi(int BttnrakamId);
    void AlttakiButtonRakamBasildiIslem(int BttnrakamId, bool adimBackdenmiGeldi);
    void NotButtonBasildi();
    void DeleteButtonBasildi(int DbuttonId);
    void KontrolEtButtonBasildi();
    void CanEksilt();
    void CanlariDoldur();
    void SesCikar(const std::string& calinacakKlip);
    void TitreKisa();
    void TitreUzun();

    // ---- moves (play/undo.cpp) ----------------------------------------------------------------
    void HamleSayisiniBirArtir(int hButtonId, int hButtonDeger, int hButtonOncekiDeger);
    void AdimGeriButtonBasildi();

    // ---- clock (play/clock.cpp) ---------------------------------------------------------------
    void SureDoldu();

    // ---- hints (play/hints.cpp) ---------------------------------------------------------------
    void YardimButtonBasildi();
    void odulluLambaButtonBasildi();

    // ---- next step (play/next_step.cpp) -------------------------------------------------------
    // Shows the easiest deduction from what the player can see over the board: places nothing,
    // costs nothing, is no move and no cell press. The next press of a cell or tool dismisses it.
    void NextStepButtonPressed();
    void NextStepDismiss();
    // The board as the hint reads it: digits, solution, givens and the wrong digits shown.
    NextStepBoard nextStepBoard() const;

    // ---- end of a game (play/game_end.cpp) ----------------------------------------------------
    void SudokuTamamlandiMi();
    void SudokuBasariylaTamamlandi();
    void sudokuBasarisiz(const std::string& metin);
    void OyunBittiPanelPuanliAc(const std::string& metin, const std::string& buttonMetin1,
                                const std::string& islem1, const std::string& buttonMetin2,
                                const std::string& islem2);
    void OyunBittiPanelKapat(int tiklananButton);
    void LvExpBarGuncelle(int alinanPuan, bool sudokuBasarilimi);

    // ---- saved game (storage/saved_game.cpp) ---------------------------------------------------
    void OncekiOyunuYukle();
    void SonOyunKayitDegerleriniSifirla();

    // ---- panels (screens/) ------------------------------------------------------------------
    void GecisPanoDegerlendir(const std::string& islem);
    void AyarlarButtonBasildi(const std::string& islem);
    void TemayiAyarla();
    void MenuSecimiYapidi(const std::string& islem);
    void MenudenSecilenPanelCloseButtonuBasildi(const std::string& islem);
    void GizlilikSartlarButtonBasildi(const std::string& islem);
    void MesajPanelAc(const std::string& mesajTitleStr, const std::string& mesajStr,
                      const std::string& devamButtonStr);
    void MesajPanelKapat();
    void ExitGame();
    void OyunSecPaneliAc(int zorluk);
    void OyunSecPaneliOyunSecildi(int oyunNo);
    void OyunSecPaneliKapat(int deger);
    void TMTextGoster(const std::string& metin);

    // ---- how-to-play tutorial (screens/tutorial.cpp) ------------------------------------------
    void nasilOynanirPanelAc();
    void nasilOynanirPanelAdimlar(int adim);
    void AdimSagSolButtonBasildi(int yon);
    void NasilOynanirAdimlaGameobject(GameObject* gameObj, int action);
    void nasilOynanirPanelKapat();

    // ---- sharing (screens/share.cpp) ----------------------------------------------------------
    // The share routine for Scene::startRoutine: its first step waits for the end of the frame,
    // its second hands the subject and the message with the store's web link to the share
    // service (and tells the player when it went to the clipboard).
    std::vector<std::function<void()>> ShareAndroidText();

    // ---- languages (i18n/apply_language.cpp) --------------------------------------------------
    void SistemDiliniBelirle();
    void DiliAyarla();
    void DilSecimiYapidi(int islem);

    // ---- rewards and adverts (ads/) ----------------------------------------------------------
    void odulYardimLambasiAl(const std::string& metin, const std::string& buttonMetin,
                             const std::string& islem, int odulNo, int odulMiktari);
    void OdulResimliPanelAc(const std::string& metin, const std::string& buttonMetin1,
                            const std::string& islem, int odulNo, const std::string& odulMiktari);
    void OdulResimliPanelKapat(int tiklananButton);
    void VotePanelKapat(int tiklananButton);
    void ReklamBannerGoster();
    void ReklamBannerGizle();
    void odulluReklamGoster(GameObject* reklamPanel, const std::string& odul);
    void ReklamOdulluIzleButtonBasildi();
    void ReklamOdulluOyunBitirButtonBasildi();
    void ReklamLambaKazanIptalButtonBasildi();
    void ReklamOdulluIzlendi();
    void ReklamOdulluIzlenmediKapatildi();
    void ReklamGecisOdulluIzlendi();
    void BannerReklamTiklandi();
    void ReklamGosterOdulluGecis();
    void GDPRPanelShowAlert();
    void GDPRContiuneButtonPressed();
    // Whether a rewarded advert is ready to show (the lamp button's picture depends on it); a
    // "no" starts a load for the next question.
    bool odulluReklamHazirMi();

    // ---- games service (online/games_service.cpp) ---------------------------------------------
    bool ConnectToGoogleServices();
    void GooglePlayServiseGonder(bool sudokuBasarilimi);
    void GooglePlayGamesPanelKapat(int deger);
    // The games service the game activates at start-up (set by the scene's builder; nullptr:
    // none on this build, sign-in always fails) and the one it talks to (online::social()).
    online::GamesService* gamesPlatform = nullptr;
    online::GamesService& games() const;
    // The player's name as nameText shows it: the service's when signed in, else name_Str.
    std::string shownPlayerName() const;
    // Scratch value of one sign-in: the last leaderboard value read.
    int geciciInt = 0;

    // =========================================================================================
    // State. Fields are public: the scene builder wires the scene references, the clock
    // behaviours and the tests read them, as the rules name them.

    // Play-state flags.
    bool timerSifirlandi = false;
    bool isGamePlaying = false;
    bool isGameStarting = false;
    bool isMenuActive = false;
    bool isZorlukPanelAcikmi = false;
    bool isAyniOyunPanelAcikmi = false;
    bool ayarlarGamePlayingLastStatus = false;
    bool oncekiOyunOynandimi = false;
    bool notButtonAktifMi = false;
    bool odulluLambaButtonBasildiKontrolu = false;
    bool isConnectedToGoogleServices = false;
    bool isReklamGecisIzlendi = true;
    bool RewardedInterstitialAdIzlendi = false;
    bool reklamFail = false;
    // The pending reward of the rewarded offer: "CanKazan" (a life) or "LambaKazan" (lamps).
    std::string reklamOdulu;

    // The advert controllers and the consent controller, looked up when the controller is
    // created (null when the scene has none: every advert is then "not ready").
    BannerViewController* BannerViewController_ = nullptr;
    InterstitialAdController* InterstitialAdController_ = nullptr;
    RewardedAdController* RewardedAdController_ = nullptr;
    RewardedInterstitialAdController* RewardedInterstitialAdController_ = nullptr;
    GoogleMobileAdsConsentController* consentController = nullptr;

    // Clocks (seconds): elapsed play time and the magnifier cool-down. The play time adds up
    // in double precision, so an hour of frame steps lands on the hour to the frame.
    double timeCounter = 0.0;
    float timerLight = 20.0f;

    // The puzzle on the board and the one shown in the selection panel.
    int suOynananZorluk = 0;
    int suOynananNo = 0;
    int suSecilenZorluk = 0;
    int oyunSecPanelSayfaNo = 1;
    int sayfaNoIcinEklenecekSayi = 0;
    std::string suOynananZorlukStr;
    std::string geciciStr;

    // Selection: the selected cell and copies of its coordinates.
    GameObject* seciliButton = nullptr;
    int buttonId = 0;
    int buttonX = 0;
    int buttonY = 0;
    int buttonPanel = 0;
    int buttonRakamBasildiSayisi = 0;
    int alttakiButtonaSonBasilanRakam = 0;
    int seciliButtonOncekiDeger = 0;

    // Board arrays: remaining counts per digit, magnifier candidates.
    std::array<int, 10> kalanRakamlar{};
    std::array<bool, 10> kalanAcilacakRakamlarYardimli{};

    // Lives and their hearts.
    int canSayisi = 0;
    GameObject* can1 = nullptr;
    GameObject* can2 = nullptr;
    GameObject* can3 = nullptr;
    GameObject* can4 = nullptr;
    GameObject* can5 = nullptr;
    GameObject* canlarGroup = nullptr;
    std::string canDolu = "heartFull";
    std::string canBos = "heartEmpty";

    // Moves: the counter, the history (rows of cell id, new digit, old digit) and its scratch.
    int hamleGercekDeger = 0;
    std::vector<std::array<int, 3>> oynananHamleler;
    std::vector<std::array<int, 3>> geciciIntDizin;

    // Settings mirrors and the language code.
    int temaNo = 0;
    int soundIsOn = 0;
    int vibrationIsOn = 0;
    int hataliGosterilsinIsOn = 0;
    int SistemDili = 0;

    // Progress: lamps owned, level, experience, total and last score.
    int odulYardimLambasiMevcut = 0;
    int LvDeger = 0;
    int LvExpMevcut = 0;
    int LvExpNextLv = 0;
    int toplamPuan = 0;
    int kazanilanPuan = 0;
    bool levelBarDrawOnly = false;  // the start-up call of LvExpBarGuncelle changes nothing

    // Results of the last completion check; keywords of the score panel's buttons.
    bool degerSifirMevcut = false;
    bool hataliMevcut = false;
    std::string islem1Str;
    std::string islem2Str;

    // Board sprites (named looks of the renderer's sprite registry) and the lamp button's two
    // pictures.
    std::string buttonSpriteDefault = "cell";
    std::string buttonSpriteSecili = "cellEmphasis";
    std::string buttonPasif = "padUsedUp";
    std::string ampulYaniyor = "lamp";
    std::string ampulAd = "lampAd";

    // Settings pictures.
    std::string soundOnSprite = "soundOn";
    std::string soundOffSprite = "soundOff";
    std::string vibrationOnSprite = "vibrationOn";
    std::string vibrationOffSprite = "vibrationOff";
    std::string hataliGosterilsinOnSprite = "checkOn";
    std::string hataliGosterilsinOffSprite = "checkOff";
    std::string temaAcikSprite = "themeLight";
    std::string temaKoyuSprite = "themeDark";
    // Result marks of the puzzle selection.
    std::string oyunBasarili = "check";
    std::string oyunBasarisiz = "close";

    // Sound clips (synthesised, by name) and the controller's audio source.
    std::string audioClipWrong = "audioClipWrong";
    std::string audioClipGameOver = "audioClipGameOver";
    std::string audioClipGameFail = "audioClipGameFail";
    std::string audioClipSupriz = "audioClipSupriz";
    AudioSource* audioSource = nullptr;

    // Tool buttons and the check button.
    GameObject* adimBackButton = nullptr;
    GameObject* deleteButton = nullptr;
    GameObject* notButton = nullptr;
    GameObject* odulluLambaButton = nullptr;
    GameObject* yardimButton = nullptr;
    GameObject* kontrolEtBtn = nullptr;

    // Board labels and the level bar.
    GameObject* sudokuNoText = nullptr;
    GameObject* timerText = nullptr;
    GameObject* hamleText = nullptr;
    GameObject* gunlukOdul1Lamba = nullptr;
    GameObject* nameText = nullptr;
    GameObject* totalScoreText = nullptr;
    GameObject* LvText = nullptr;
    GameObject* LvExpYuzdeText = nullptr;
    GameObject* imageYuzde = nullptr;
    GameObject* mainCamera = nullptr;

    // Panels shown over the board.
    GameObject* menuPanel = nullptr;
    GameObject* zorlukSecPanel = nullptr;
    GameObject* ayniOyunPanel = nullptr;
    GameObject* ayarlarPanel = nullptr;
    GameObject* panelOncekiOyun = nullptr;
    GameObject* panelOyunBittiPuanli = nullptr;
    GameObject* OyunBittiPanelPuanli = nullptr;  // the same panel as panelOyunBittiPuanli
    GameObject* mesajPanel = nullptr;
    GameObject* gizlilikPanel = nullptr;
    GameObject* oyunHakkindaPanel = nullptr;
    GameObject* istatistikPanel = nullptr;
    GameObject* dilPanel = nullptr;
    GameObject* googlePlayGamesPanel = nullptr;
    GameObject* nasilOynanirPanel = nullptr;
    GameObject* OdulResimliPanel = nullptr;
    GameObject* votePanel = nullptr;
    GameObject* GDPRPanel = nullptr;
    GameObject* ReklamIzleCanKazanPanel = nullptr;
    GameObject* ReklamIzleLambaKazanPanel = nullptr;
    GameObject* ReklamIzleCanKazanButton = nullptr;
    GameObject* ReklamIzleLambaKazanButton = nullptr;
    GameObject* gameStartingCounterPanel = nullptr;

    // Settings panel pictures and buttons.
    GameObject* soundImage = nullptr;
    GameObject* vibrationImage = nullptr;
    GameObject* HatalarImage = nullptr;
    GameObject* TemaImage = nullptr;
    GameObject* vibrateBtn = nullptr;
    GameObject* temaBtn = nullptr;

    // Score panel labels, the celebration template and the panel's entry element.
    GameObject* puanPanelMetinText = nullptr;
    GameObject* puanPanelSolButtonText = nullptr;
    GameObject* puanPanelSagButtonText = nullptr;
    GameObject* oyunPuaniText = nullptr;
    GameObject* oyunPuaniDeger = nullptr;
    GameObject* zorlukPuaniText = nullptr;
    GameObject* zorlukPuaniDeger = nullptr;
    GameObject* CanPuaniText = nullptr;
    GameObject* CanPuaniDeger = nullptr;
    GameObject* oyunSuresiPuaniText = nullptr;
    GameObject* oyunSuresiPuaniDeger = nullptr;
    GameObject* puanSonucText = nullptr;
    GameObject* puanSonucDeger = nullptr;
    GameObject* tebriklerText = nullptr;
    GameObject* particleObj = nullptr;
    GameObject* oyunBittiPanelilkTest = nullptr;

    // Floating text.
    GameObject* gosterileceYazi_Text_GmObj = nullptr;
    GameObject* gosterileceYazi_Text_TMP = nullptr;

    // Tutorial: the page shown, the page counter, the page text and its panel, the two arrows
    // and the overlays each page shows (they mark the part of the screen the page explains).
    int nasilOynanirAdimNo = 1;
    GameObject* nasilOynanir_PageNo = nullptr;
    GameObject* NasilOynanirAdim_Text = nullptr;
    GameObject* NasilOynanirAdimTextPanel = nullptr;
    GameObject* adimSolaButton = nullptr;
    GameObject* adimSagaButton = nullptr;
    GameObject* NasilOynanirAdim1ImageSatir = nullptr;
    GameObject* NasilOynanirAdim1ImageStun = nullptr;
    GameObject* NasilOynanirAdim1ImageBlock = nullptr;
    GameObject* Adim2ImageNotSeciliButton = nullptr;
    GameObject* NasilOynanirAdim3ImageAltRakamlar = nullptr;
    GameObject* NasilOynanirAdim4ImageGeriAl = nullptr;
    GameObject* NasilOynanirAdim5ImageSil = nullptr;
    GameObject* NasilOynanirAdim6ImageNot = nullptr;
    GameObject* NasilOynanirAdim7ImageHatali = nullptr;
    GameObject* NasilOynanirAdim8ImageYardimBuyutec = nullptr;
    GameObject* NasilOynanirAdim9ImageYardimLamba = nullptr;

    // Next step: the tool and its caption, one mark per cell over the board (flat bank order;
    // child 0 the soft fill, child 1 the outline), the card with the sentence, the step shown
    // and the eliminations shown so far for the puzzle on the board (true of its solution).
    GameObject* nextStepButton = nullptr;
    GameObject* NextStep_Text = nullptr;
    GameObject* nextStepOverlay = nullptr;
    std::array<GameObject*, 81> nextStepMarks{};
    // Makes the marks under nextStepOverlay (the scene sets it; called at the tool's first press).
    std::function<void()> buildNextStepMarks;
    GameObject* nextStepCard = nullptr;
    GameObject* nextStepCardSlot = nullptr;
    GameObject* nextStepCardText = nullptr;
    NextStep nextStepShown;
    bool nextStepVisible = false;
    std::vector<std::pair<int, int>> nextStepProven;
    int nextStepProvenZorluk = 0;
    int nextStepProvenNo = 0;

    // Sharing: the short note that says the message went to the clipboard.
    GameObject* paylasNotu = nullptr;
    GameObject* paylasNotuText = nullptr;

    // Reward picture panel.
    GameObject* OdulResimliPanelText = nullptr;
    GameObject* gecisPanelResimliTekliResimText = nullptr;
    GameObject* OdulResimliPanelOnaylaButton = nullptr;
    std::array<GameObject*, 2> odulResim{};
    std::array<std::string, 2> odulResimSprite{};

    // Message and privacy panels.
    GameObject* mesajPanelmesajTitleText = nullptr;
    GameObject* mesajPanelmesajText = nullptr;
    GameObject* mesajPaneldevamButtonText = nullptr;
    GameObject* GizlilikMetni_Text = nullptr;
    GameObject* gizlilikScroolBar = nullptr;

    // Text objects filled by DiliAyarla (named after their fields).
    GameObject* Del_Text = nullptr;
    GameObject* Not_Text = nullptr;
    GameObject* PanelGameStartingCounter_Start_Text = nullptr;
    GameObject* oncekiOyunPanelTitle = nullptr;
    GameObject* oncekiOyunPanelText = nullptr;
    GameObject* farkliOyunText = nullptr;
    GameObject* eskiOyunuOynaText = nullptr;
    GameObject* ayniOyunPanelText = nullptr;
    GameObject* ayniOyunIptalButtonText = nullptr;
    GameObject* ayniOyunTekrarButtonText = nullptr;
    GameObject* votePanel_Title = nullptr;
    GameObject* votePanel_Text = nullptr;
    GameObject* votePanel_buttonIstemiyorum = nullptr;
    GameObject* votePanel_buttonDahaSonraHatirilat = nullptr;
    GameObject* votePanel_buttonIstiyorum = nullptr;
    GameObject* zorlukTitle_Text = nullptr;
    GameObject* OyunModeKolay_Text = nullptr;
    GameObject* OyunModeOrta_Text = nullptr;
    GameObject* OyunModeZor_Text = nullptr;
    GameObject* OyunModeUzman_Text = nullptr;
    GameObject* menuYeniOyun_Text = nullptr;
    GameObject* menuNasilOynanir_Text = nullptr;
    GameObject* menuIstatistik_Text = nullptr;
    GameObject* menuGooglePlay_Text = nullptr;
    GameObject* menuoyunHakkinda_Text = nullptr;
    GameObject* menuOyVer_Text = nullptr;
    GameObject* menuPaylas_Text = nullptr;
    GameObject* menuGizlilik_Text = nullptr;
    GameObject* menuCikis_Text = nullptr;
    GameObject* menuDilSecimi_Text = nullptr;
    GameObject* nasilOynanir_Title = nullptr;
    GameObject* gizlilikPanelGizlilikButtonText = nullptr;
    GameObject* gizlilikPanelSartlarButtonText = nullptr;
    GameObject* gizlilikPanelCloseButtonText = nullptr;
    GameObject* GDPR_Metni_Text = nullptr;
    GameObject* GDPR_Panel_DevamBtnText = nullptr;
    GameObject* ReklamIzleCanKazanPanelTitleText = nullptr;
    GameObject* ReklamIzleCanKazanPanelReklamOyunuBitirText = nullptr;
    GameObject* ReklamIzleCanKazanPanelReklamIzleText = nullptr;
    GameObject* ReklamIzleLambaKazanPanelTitleText = nullptr;
    GameObject* ReklamIzleLambaKazanPanelIptalText = nullptr;
    GameObject* ReklamIzleLambaKazanPanelText = nullptr;
    GameObject* IstatistikPanelBaslikText = nullptr;
    GameObject* googlePlayGamesPanelTitleText = nullptr;
    GameObject* ayarlarHataGosterimiText = nullptr;
    GameObject* ayarlarTitresimText = nullptr;
    GameObject* ayarlarSesText = nullptr;
    GameObject* ayarlarTemaText = nullptr;
    GameObject* ayarlarBaslik = nullptr;
    GameObject* ayarlarDilText = nullptr;

    // Told each time the tutorial shows a page, so the scene can place the page's overlays and
    // its text panel at once. May be empty.
    std::function<void()> onTutorialPage;

    // Told the language each time DiliAyarla applies one (its font tag: "tr", "zh-CN", "ja", ...),
    // so a front end can pick the fonts of that language. May be empty.
    std::function<void(const std::string&)> onTextLanguage;

    // String slots filled by DiliAyarla.
    std::string Devam_Str, GameOverFaild_Str, GameOverBasarili_Str, TimeOver_Str;
    std::string gunlukOduluAldiniz_Str, reklamIzlemeOduluAldiniz_Str, name_Str, hamle_Str;
    std::string puanPanelOyun_Str, puanPanelZorluk_Str, puanPanelCan_Str, puanPanelOyunSuresi_Str;
    std::string puanPanelKazanilanStr, TekrarOyna_Str, YeniOyun_Str, tebrikler_Str;
    std::string puanPanelBirazDahaCalismalisiniz_Str, puanPanelCokAzPuanAldiniz_Str;
    std::string puanPanelCokSefilPuanAldiniz_Str, puanPanelEksiPuanAldiniz_Str;
    std::string LevelUp_Str, totalScore_Str;
    std::array<std::string, 10> NasilOynanirAdimText_Str;  // index 1..9
    std::string GizlilikMetni_Str, GizlilikSartlarMetni_Str, GDPR_Metni_Str;
    std::string ReklamIzleCanKazanPanelReklamIzleText_Str, ReklamIzleLambaKazanPanelText_Str;
    std::string ReklamKalmadi_Str, ToShareKonusu_Str, ToShareMesaji_Str;
    std::string RankaUlasilmiyorTitle, RankaUlasilmiyorMesaj;
    std::string PanoyaKopyalandi_Str;

    // Colour roles of the theme (transparent black until TemayiAyarla runs).
    Color colorSabitRakamText{0, 0, 0, 0};
    Color colorGirilenRakamText{0, 0, 0, 0};
    Color colorDefaultRakamText{0, 0, 0, 0};
    Color colorDefaultRakamButton{0, 0, 0, 0};
    Color colorTiklananRakamButton{0, 0, 0, 0};
    Color colorTiklananRakamBaglantiliButton{0, 0, 0, 0};
    Color colorTiklananRakamAyniRakamliBaglantiliButton{0, 0, 0, 0};
    Color colorTiklananRakamAyniRakamliButton{0, 0, 0, 0};
    Color colorGirilenRakamHataliButton{0, 0, 0, 0};
    Color colorGirilenRakamHataliText{0, 0, 0, 0};
    Color colorRakamPanelleri{0, 0, 0, 0};
    Color colorAnaPanel{0, 0, 0, 0};
    Color colorMainCameraBackground{0, 0, 0, 0};
    Color colorAltRakamButtonDefault{0, 0, 0, 0};
    Color colorAltRakamButtonTiklanan{0, 0, 0, 0};
    Color colorAltRakamButtonText{0, 0, 0, 0};
    Color colorAltRakamButtonTextAlttaki{0, 0, 0, 0};
    Color colortimerText{0, 0, 0, 0};
    Color colorTextZorlukSudokuNo{0, 0, 0, 0};
    Color colorNotButtonAktif{0, 0, 0, 0};
    Color colorNotButtonDefault{0, 0, 0, 0};
    Color colorNotButtonText{0, 0, 0, 0};

    // Selection palette (the same in both themes) and the three roles of the shown difficulty.
    Color kolayButtonColor{0, 0, 0, 0}, ortaButtonColor{0, 0, 0, 0};
    Color zorButtonColor{0, 0, 0, 0}, cokZorButtonColor{0, 0, 0, 0};
    Color kolayButtonTamamlanmisColor{0, 0, 0, 0}, ortaButtonTamamlanmisColor{0, 0, 0, 0};
    Color zorButtonTamamlanmisColor{0, 0, 0, 0}, cokZorButtonTamamlanmisColor{0, 0, 0, 0};
    Color kolayButtonBasarisizColor{0, 0, 0, 0}, ortaButtonBasarisizColor{0, 0, 0, 0};
    Color zorButtonBasarisizColor{0, 0, 0, 0}, cokZorButtonBasarisizColor{0, 0, 0, 0};
    Color oyunZorlukSecBasariliCheck{0, 0, 0, 0}, oyunZorlukSecBasarisizCheck{0, 0, 0, 0};
    Color oyunZorlukSecCheckOff{0, 0, 0, 0};
    Color oyunZorlukSecOynanmamisColor{0, 0, 0, 0}, oyunZorlukSecTamamlanmisColor{0, 0, 0, 0};
    Color oyunZorlukSecBasarisizColor{0, 0, 0, 0};

    // ---- small scene helpers shared by the concerns ----------------------------------------
    // The 81 cells (tag "ButtonRakam"); the record of a cell; the cell with an id or (X, Y).
    std::vector<GameObject*> cells() const;
    static ButtonRakam& record(GameObject& cell);
    GameObject* cellWithId(int id) const;
    GameObject* cellAt(int x, int y) const;
    // A cell's digit label (first text in its hierarchy) and note slot k (child k of child 1).
    static Text* digitLabel(GameObject& cell);
    // The colour of a cell's digit label. Every digit colour goes through these two, so a wrong
    // digit never rests on its red alone: the label's first child, when the scene gives it one,
    // is a wrong-digit shape shown exactly while the label wears colorGirilenRakamHataliText.
    static void setDigitColor(Text* label, const Color& color);  // hides the shape
    void markDigitWrong(Text* label);                              // the red, and the shape
    static GameObject* noteSlot(GameObject& cell, int k);
    static bool anyNoteShown(GameObject& cell);
    // The first text label of an object's subtree (nullptr for a null object).
    static Text* textOf(GameObject* o);
    static Image* imageOf(GameObject* o);
    static void setText(GameObject* o, const std::string& text);
    static void setInteractable(GameObject* o, bool on);
    static void showPanel(GameObject* o, bool on);
    // Whether the object is shown (active in the hierarchy); false for a null object.
    static bool panelShown(const GameObject* o);
    static void fire(GameObject* o, const std::string& trigger);

    // ---- helpers of play (play/selection.cpp, play/digit_entry.cpp, play/undo.cpp) -----------
    // Whether note slot k (1..9) of a cell is shown; shows or hides it (the store untouched).
    static bool noteShown(GameObject& cell, int k);
    static void setNoteShown(GameObject& cell, int k, bool on);
    // Hides every shown note of a cell and stores those notes as 0.
    void hideNotes(GameObject& cell);
    // The move label: hamle_Str + " : " + hamleGercekDeger.
    void showMoveCount();
    // The 81 cells with the parts every pass over the board touches, looked up once while the
    // set of cells stays the same (the board's cells live as long as the scene).
    struct CellParts {
        GameObject* cell;
        ButtonRakam* rec;
        Image* image;                // the background (the cell's own image)
        Text* label;                 // the digit label
        std::array<Text*, 10> notes;  // the first label under each child of the note container
    };
    const std::vector<CellParts>& cellParts();
    std::vector<CellParts> cellParts_;
    // Answers of the games service reach the controller through this handle, which dies with it.
    std::shared_ptr<GameOyna*> gamesAnswers_ = std::make_shared<GameOyna*>(this);
};

// The main menu's transition behaviour, on the menu panel object. The end of the menu's exit
// animation ("UsttenCik") calls PaneliKapat; TextiKapat only hides the menu panel.
class MenuGecisScrpt : public Behaviour {
public:
    GameObject* zorlukSecPanel = nullptr;
    GameObject* ayniOyunPanel = nullptr;
    GameObject* sonrakiGameObj = nullptr;  // not used by its operations

    void PaneliKapat();
    void TextiKapat();
    bool needsFrames() const override { return false; }
};

// A puzzle button of the selection panel: its position on the page, 1..25 (the same number its
// press passes to OyunSecPaneliOyunSecildi).
class OyunSecBttn : public Behaviour {
public:
    explicit OyunSecBttn(int id = 0) : ButtonId(id) {}
    int ButtonId = 0;
    bool needsFrames() const override { return false; }
};

// The objects the scene makes for the two clock behaviours. play/clock.cpp puts the `Timer` on
// `timer` (its timeText = the board clock label, the same label as GameOyna::timerText) and the
// `TimerLight` on `timerLight` (its timeText = the magnifier's cool-down label, its lambaImage =
// the lamp picture on the magnifier button).
struct ClockObjects {
    GameObject* timer = nullptr;
    GameObject* timerLight = nullptr;
    Text* timeText = nullptr;
    Text* coolDownText = nullptr;
    Image* lambaImage = nullptr;
};
// Called once by the scene builder, after the controller exists and before the first frame.
void attachClockBehaviours(const ClockObjects& objects);

}  // namespace ninesquare
