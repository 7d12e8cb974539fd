// Typed access to the preference store: one getter and setter per key family, each building
// its key and supplying the default of an absent key. The only code that touches the store.
//
// What a caller must know:
// - setStore() chooses the store every accessor uses. Until a store is set (and after
//   setStore(nullptr)) a built-in memory store serves, emptied by each setStore(nullptr), so
//   nothing crashes and tests that forget it do not leak values into each other.
// - Setters write through to memory at once; the file gets them at the next commit(), which
//   the app calls after each input event and each frame, so one action is one transaction.
// - Composite keys are the stem, "_", the first number and, for two numbers, "_" and the
//   second, in plain decimal: zorluk_oyun_zaman_2_37, girilen_not_14_9, kalan_odul_1.
// - The parameter of GetOynananOyunSayisi, GetKazanilanOyunSayisi and GetEnIyiZaman (and their
//   setters) is named oyunNo, but every caller passes the difficulty: the keys are per
//   difficulty.
// - Every getter checks the stored value against its key's kind and range (the catalogue in the
//   source file): a value no game writes reads as the key's default, with a developer-log line.
#pragma once

#include "platform/preference_store.h"

#include <string>

namespace ninesquare {

class PlayerPrefsManager {
public:
    // Key stems. Composite keys are stem + "_" + numbers.
    static constexpr const char* TEMA_KEY = "tema";
    static constexpr const char* SOUND_KEY = "ses";
    static constexpr const char* VIBRATION_KEY = "titresim";
    static constexpr const char* SOUND_VOLUME_KEY = "sound_volume";
    static constexpr const char* GUNLUK_ODUL_KEY = "gunluk_odul";
    static constexpr const char* KALAN_ODUL_KEY = "kalan_odul";
    static constexpr const char* SON_OYNANAN_OYUN_KEY = "son_oynanan_oyun";
    static constexpr const char* SON_OYNANAN_ZORLUK_KEY = "son_oynanan_zorluk";
    static constexpr const char* OYNANAN_OYUN_SAYISI_KEY = "oynanan_oyun_sayisi";
    static constexpr const char* KAZANILAN_OYUN_SAYISI_KEY = "kazanilan_oyun_sayisi";
    static constexpr const char* EN_IYI_ZAMAN_KEY = "en_iyi_zaman";
    static constexpr const char* OYUN_HIC_OYNANDIMI_KEY = "nasil_oynanir_gosterildimi";
    static constexpr const char* HATALI_GOSTERILSINMI_BUTTON_KEY = "hatali_button";
    static constexpr const char* VOTE_COUNT_KEY = "vote_count";
    static constexpr const char* VOTE_ODUL_KEY = "vote_odul";
    static constexpr const char* LEVEL_DEGER_KEY = "lv_deger";
    static constexpr const char* LEVEL_EXP_MEVCUT_KEY = "lv_exp_mevcut";
    static constexpr const char* TOTAL_SCORE = "toplam_score";
    static constexpr const char* GIRILEN_DEGER = "girilen_deger";
    static constexpr const char* GIRILEN_NOT = "girilen_not";
    static constexpr const char* SON_OYUN_ZAMANI_KEY = "son_oyun_zamani";
    static constexpr const char* SON_ADIM = "son_adim";
    static constexpr const char* SON_CAN_KEY = "son_can";
    static constexpr const char* EN_IYI_ADIM = "en_iyi_adim";
    static constexpr const char* EN_IYI_PUAN = "en_iyi_puan";
    static constexpr const char* ZORLUK_OYUN_ADIM_KEY = "zorluk_oyun_adim";
    static constexpr const char* ZORLUK_OYUN_ZAMAN_KEY = "zorluk_oyun_zaman";
    static constexpr const char* ZORLUK_OYUN_CAN_KEY = "zorluk_oyun_can";
    static constexpr const char* ZORLUK_OYUN_KAZANILAN_PUAN_KEY = "zorluk_oyun_kazanilan_puan";
    static constexpr const char* ZORLUK_OYUN_BASARILIMI = "zorluk_oyun_basarilimi";
    static constexpr const char* KAZANILAN_ZORLUK = "kazanilan_zorluk";
    static constexpr const char* SISTEM_DILI = "sistem_dili";
    // The player's answer on the advert consent form: 0 not asked yet, 1 personalised adverts,
    // 2 no personalised adverts.
    static constexpr const char* REKLAM_IZNI_KEY = "reklam_izni";
    static constexpr const char* NEXT_STEP_TIP_KEY = "next_step_tip";
    // The desktop window's last windowed placement in screen points (written by the window
    // only; a run without a window never touches them) and whether it was full screen.
    static constexpr const char* WINDOW_X_KEY = "window_x";
    static constexpr const char* WINDOW_Y_KEY = "window_y";
    static constexpr const char* WINDOW_WIDTH_KEY = "window_width";
    static constexpr const char* WINDOW_HEIGHT_KEY = "window_height";
    static constexpr const char* WINDOW_FULLSCREEN_KEY = "window_fullscreen";
    // What the window's getters give for a value never saved (or damaged): no saved placement.
    static constexpr int kNoWindowPosition = -2147483647 - 1;
    static constexpr int kNoWindowSize = 0;

    // The store every accessor uses; the caller keeps it alive while it is set.
    static void setStore(PreferenceStore* store);
    static PreferenceStore& store();
    // Commits the writes since the last commit as one transaction (see PreferenceStore).
    static bool commit();
    // True when the stored last difficulty or puzzle number is one no game writes: the saved
    // game that goes with it cannot be trusted either.
    static bool LastPuzzleIsDamaged();

    // Settings.
    static int GetTema();
    static void SetTema(int deger);
    static int GetSound();
    static void SetSound(int deger);
    static int GetVibration();
    static void SetVibration(int deger);
    static float GetSoundVolume();
    // Stores the volume only when 0.0 <= volume <= 1.0; otherwise logs
    // "Music volume out of range" and stores nothing.
    static void SetSoundVolume(float volume);
    static int GetHataliGosterilsinMi();
    static void SetHataliGosterilsinMi(int deger);
    static int GetOyunHicOynandiMi();
    static void SetOyunHicOynandiMi(int deger);
    static int GetSistemDili();
    static void SetSistemDili(int deger);

    // The last puzzle started.
    static int GetOynananZorluk();
    static void SetOynananZorluk(int zorlukNo);
    static int GetOynananOyun();
    static void SetOynananOyun(int oyunNo);

    // The saved game.
    static int GetGirilenDeger(int buttonId);
    static void SetGirilenDeger(int buttonId, int deger);
    static int GetGirilenNot(int buttonId, int notId);
    static void SetGirilenNot(int buttonId, int notId, int deger);
    static float GetSonOyunZamani();
    static void SetSonOyunZamani(float zaman);
    static int GetSonAdim();
    static void SetSonAdim(int deger);
    static int GetSonCan();
    static void SetSonCan(int deger);

    // Per-puzzle results and records.
    static int GetZorlukOyunBasarilimi(int zorluk, int oyun);
    static void SetZorlukOyunBasarilimi(int zorluk, int oyun, int basari);
    static float GetZorlukOyunZaman(int zorluk, int oyun);
    static void SetZorlukOyunZaman(int zorluk, int oyun, float zaman);
    static int GetZorlukOyunAdim(int zorluk, int oyun);
    static void SetZorlukOyunAdim(int zorluk, int oyun, int adim);
    static int GetZorlukOyunCan(int zorluk, int oyun);
    static void SetZorlukOyunCan(int zorluk, int oyun, int can);
    static int GetZorlukOyunKazanilanPuan(int zorluk, int oyun);
    static void SetZorlukOyunKazanilanPuan(int zorluk, int oyun, int puan);

    // Per-difficulty statistics (oyunNo is the difficulty).
    static int GetOynananOyunSayisi(int oyunNo);
    static void SetOynananOyunSayisi(int oyunNo, int sayi);
    static int GetKazanilanOyunSayisi(int oyunNo);
    static void SetKazanilanOyunSayisi(int oyunNo, int sayi);
    static int GetKazanilanZorlukCount(int zorluk);
    static void SetKazanilanZorlukCount(int zorluk, int deger);
    static float GetEnIyiZaman(int oyunNo);
    static void SetEnIyiZaman(int oyunNo, float zaman);
    static int GetEnIyiAdim(int zorluk);
    static void SetEnIyiAdim(int zorluk, int deger);
    static int GetEnIyiPuan(int zorluk);
    static void SetEnIyiPuan(int zorluk, int deger);

    // Level, experience and total score.
    static int GetLevel();
    static void SetLevel(int deger);
    static int GetLevelExpMevcut();
    static void SetLevelExpMevcut(int deger);
    static int GetToplamScore();
    static void SetToplamScore(int deger);

    // Rewards and the rating prompt.
    static int GetOdulKalan(int odulNo);
    static void SetOdulKalan(int odulNo, int deger);
    static std::string GetGunlukOdul(int odulNo);
    static void SetGunlukOdul(int odulNo, const std::string& tarih);
    static int GetVoteCount();
    static void SetVoteCount(int deger);
    static int GetVoteOdul();
    static void SetVoteOdul(int deger);

    // The advert consent choice (REKLAM_IZNI_KEY), kept by the consent form.
    static int GetReklamIzni();
    static void SetReklamIzni(int deger);
    // The next-step tool: 1 once its one-time tip has been shown (0 or 1).
    static int GetNextStepTipShown();
    static void SetNextStepTipShown(int deger);

    // The window's placement. Positions are -32768..32767 (else kNoWindowPosition), sizes
    // 100..16384 as --size takes them (else kNoWindowSize), full screen 0 or 1 (default 0).
    // The front end writes the four together, so any one missing means none was saved.
    static int GetWindowX();
    static void SetWindowX(int x);
    static int GetWindowY();
    static void SetWindowY(int y);
    static int GetWindowWidth();
    static void SetWindowWidth(int width);
    static int GetWindowHeight();
    static void SetWindowHeight(int height);
    static int GetWindowFullscreen();
    static void SetWindowFullscreen(int fullscreen);
};

// Sets a store for as long as it lives and puts the previous one back after (tests).
class ScopedPrefsStore {
public:
    explicit ScopedPrefsStore(PreferenceStore& store);
    ~ScopedPrefsStore();
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;

private:
    PreferenceStore* previous_;
};

}  // namespace ninesquare
