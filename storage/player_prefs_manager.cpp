// The key catalogue: every accessor with its key, kind and default.
#include "storage/player_prefs_manager.h"

#include "platform/log.h"
#include "platform/memory_store.h"

#include <memory>

namespace ninesquare {

static_assert(sizeof(int) == 4, "store values are 32-bit");

namespace {

PreferenceStore* chosenStore = nullptr;

std::unique_ptr<MemoryStore>& builtInStore() {
    static auto* store = new std::unique_ptr<MemoryStore>();  // lives until the process ends
    if (!*store) *store = std::make_unique<MemoryStore>("built-in memory store");
    return *store;
}

std::string key(const char* stem, int a) { return std::string(stem) + "_" + std::to_string(a); }
std::string key(const char* stem, int a, int b) { return key(stem, a) + "_" + std::to_string(b); }

int getInt(const std::string& k, int fallback) { return PlayerPrefsManager::store().getInt(k, fallback); }
float getFloat(const std::string& k, float fallback) { return PlayerPrefsManager::store().getFloat(k, fallback); }
void setInt(const std::string& k, int v) { PlayerPrefsManager::store().setInt(k, v); }
void setFloat(const std::string& k, float v) { PlayerPrefsManager::store().setFloat(k, v); }

}  // namespace

using P = PlayerPrefsManager;

void P::setStore(PreferenceStore* store) {
    // Back to a fresh built-in store, so whatever ran before leaves nothing behind.
    if (!store) builtInStore().reset();
    chosenStore = store;
}

PreferenceStore& P::store() { return chosenStore ? *chosenStore : *builtInStore(); }

bool P::commit() { return store().commit(); }

// Settings.
int P::GetTema() { return getInt(TEMA_KEY, 1); }
void P::SetTema(int deger) { setInt(TEMA_KEY, deger); }
int P::GetSound() { return getInt(SOUND_KEY, 0); }
void P::SetSound(int deger) { setInt(SOUND_KEY, deger); }
int P::GetVibration() { return getInt(VIBRATION_KEY, 1); }
void P::SetVibration(int deger) { setInt(VIBRATION_KEY, deger); }
float P::GetSoundVolume() { return getFloat(SOUND_VOLUME_KEY, 0.5f); }
void P::SetSoundVolume(float volume) {
    if (volume >= 0.0f && volume <= 1.0f) {  // false for NaN too
        setFloat(SOUND_VOLUME_KEY, volume);
    } else {
        Log::write("Music volume out of range");
    }
}
int P::GetHataliGosterilsinMi() { return getInt(HATALI_GOSTERILSINMI_BUTTON_KEY, 1); }
void P::SetHataliGosterilsinMi(int deger) { setInt(HATALI_GOSTERILSINMI_BUTTON_KEY, deger); }
int P::GetOyunHicOynandiMi() { return getInt(OYUN_HIC_OYNANDIMI_KEY, 0); }
void P::SetOyunHicOynandiMi(int deger) { setInt(OYUN_HIC_OYNANDIMI_KEY, deger); }
int P::GetSistemDili() { return getInt(SISTEM_DILI, 0); }
void P::SetSistemDili(int deger) { setInt(SISTEM_DILI, deger); }

// The last puzzle started.
int P::GetOynananZorluk() { return getInt(SON_OYNANAN_ZORLUK_KEY, 1); }
void P::SetOynananZorluk(int zorlukNo) { setInt(SON_OYNANAN_ZORLUK_KEY, zorlukNo); }
int P::GetOynananOyun() { return getInt(SON_OYNANAN_OYUN_KEY, 4); }
void P::SetOynananOyun(int oyunNo) { setInt(SON_OYNANAN_OYUN_KEY, oyunNo); }

// The saved game.
int P::GetGirilenDeger(int buttonId) { return getInt(key(GIRILEN_DEGER, buttonId), 0); }
void P::SetGirilenDeger(int buttonId, int deger) { setInt(key(GIRILEN_DEGER, buttonId), deger); }
int P::GetGirilenNot(int buttonId, int notId) { return getInt(key(GIRILEN_NOT, buttonId, notId), 0); }
void P::SetGirilenNot(int buttonId, int notId, int deger) { setInt(key(GIRILEN_NOT, buttonId, notId), deger); }
float P::GetSonOyunZamani() { return getFloat(SON_OYUN_ZAMANI_KEY, 0.0f); }
void P::SetSonOyunZamani(float zaman) { setFloat(SON_OYUN_ZAMANI_KEY, zaman); }
int P::GetSonAdim() { return getInt(SON_ADIM, 0); }
void P::SetSonAdim(int deger) { setInt(SON_ADIM, deger); }
int P::GetSonCan() { return getInt(SON_CAN_KEY, 5); }
void P::SetSonCan(int deger) { setInt(SON_CAN_KEY, deger); }

// Per-puzzle results and records.
int P::GetZorlukOyunBasarilimi(int zorluk, int oyun) { return getInt(key(ZORLUK_OYUN_BASARILIMI, zorluk, oyun), 0); }
void P::SetZorlukOyunBasarilimi(int zorluk, int oyun, int basari) {
    setInt(key(ZORLUK_OYUN_BASARILIMI, zorluk, oyun), basari);
}
float P::GetZorlukOyunZaman(int zorluk, int oyun) { return getFloat(key(ZORLUK_OYUN_ZAMAN_KEY, zorluk, oyun), 0.0f); }
void P::SetZorlukOyunZaman(int zorluk, int oyun, float zaman) {
    setFloat(key(ZORLUK_OYUN_ZAMAN_KEY, zorluk, oyun), zaman);
}
int P::GetZorlukOyunAdim(int zorluk, int oyun) { return getInt(key(ZORLUK_OYUN_ADIM_KEY, zorluk, oyun), 0); }
void P::SetZorlukOyunAdim(int zorluk, int oyun, int adim) { setInt(key(ZORLUK_OYUN_ADIM_KEY, zorluk, oyun), adim); }
int P::GetZorlukOyunCan(int zorluk, int oyun) { return getInt(key(ZORLUK_OYUN_CAN_KEY, zorluk, oyun), 0); }
void P::SetZorlukOyunCan(int zorluk, int oyun, int can) { setInt(key(ZORLUK_OYUN_CAN_KEY, zorluk, oyun), can); }
int P::GetZorlukOyunKazanilanPuan(int zorluk, int oyun) {
    return getInt(key(ZORLUK_OYUN_KAZANILAN_PUAN_KEY, zorluk, oyun), 0);
}
void P::SetZorlukOyunKazanilanPuan(int zorluk, int oyun, int puan) {
    setInt(key(ZORLUK_OYUN_KAZANILAN_PUAN_KEY, zorluk, oyun), puan);
}

// Per-difficulty statistics; oyunNo is the difficulty.
int P::GetOynananOyunSayisi(int oyunNo) { return getInt(key(OYNANAN_OYUN_SAYISI_KEY, oyunNo), 0); }
void P::SetOynananOyunSayisi(int oyunNo, int sayi) { setInt(key(OYNANAN_OYUN_SAYISI_KEY, oyunNo), sayi); }
int P::GetKazanilanOyunSayisi(int oyunNo) { return getInt(key(KAZANILAN_OYUN_SAYISI_KEY, oyunNo), 0); }
void P::SetKazanilanOyunSayisi(int oyunNo, int sayi) { setInt(key(KAZANILAN_OYUN_SAYISI_KEY, oyunNo), sayi); }
int P::GetKazanilanZorlukCount(int zorluk) { return getInt(key(KAZANILAN_ZORLUK, zorluk), 0); }
void P::SetKazanilanZorlukCount(int zorluk, int deger) { setInt(key(KAZANILAN_ZORLUK, zorluk), deger); }
float P::GetEnIyiZaman(int oyunNo) { return getFloat(key(EN_IYI_ZAMAN_KEY, oyunNo), 0.0f); }
void P::SetEnIyiZaman(int oyunNo, float zaman) { setFloat(key(EN_IYI_ZAMAN_KEY, oyunNo), zaman); }
int P::GetEnIyiAdim(int zorluk) { return getInt(key(EN_IYI_ADIM, zorluk), 0); }
void P::SetEnIyiAdim(int zorluk, int deger) { setInt(key(EN_IYI_ADIM, zorluk), deger); }
int P::GetEnIyiPuan(int zorluk) { return getInt(key(EN_IYI_PUAN, zorluk), 0); }
void P::SetEnIyiPuan(int zorluk, int deger) { setInt(key(EN_IYI_PUAN, zorluk), deger); }

// Level, experience and total score.
int P::GetLevel() { return getInt(LEVEL_DEGER_KEY, 1); }
void P::SetLevel(int deger) { setInt(LEVEL_DEGER_KEY, deger); }
int P::GetLevelExpMevcut() { return getInt(LEVEL_EXP_MEVCUT_KEY, 0); }
void P::SetLevelExpMevcut(int deger) { setInt(LEVEL_EXP_MEVCUT_KEY, deger); }
int P::GetToplamScore() { return getInt(TOTAL_SCORE, 0); }
void P::SetToplamScore(int deger) { setInt(TOTAL_SCORE, deger); }

// Rewards and the rating prompt.
int P::GetOdulKalan(int odulNo) { return getInt(key(KALAN_ODUL_KEY, odulNo), 1); }
void P::SetOdulKalan(int odulNo, int deger) { setInt(key(KALAN_ODUL_KEY, odulNo), deger); }
std::string P::GetGunlukOdul(int odulNo) { return store().getString(key(GUNLUK_ODUL_KEY, odulNo), "0000"); }
void P::SetGunlukOdul(int odulNo, const std::string& tarih) { store().setString(key(GUNLUK_ODUL_KEY, odulNo), tarih); }
int P::GetVoteCount() { return getInt(VOTE_COUNT_KEY, 0); }
void P::SetVoteCount(int deger) { setInt(VOTE_COUNT_KEY, deger); }
int P::GetVoteOdul() { return getInt(VOTE_ODUL_KEY, 0); }
void P::SetVoteOdul(int deger) { setInt(VOTE_ODUL_KEY, deger); }

// Advert consent.
int P::GetReklamIzni() { return getInt(REKLAM_IZNI_KEY, 0); }
void P::SetReklamIzni(int deger) { setInt(REKLAM_IZNI_KEY, deger); }

ScopedPrefsStore::ScopedPrefsStore(PreferenceStore& store) : previous_(chosenStore) { chosenStore = &store; }

ScopedPrefsStore::~ScopedPrefsStore() { chosenStore = previous_; }

}  // namespace ninesquare
