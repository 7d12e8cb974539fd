// The key catalogue: every accessor with its key, kind and default.
#include "storage/player_prefs_manager.h"

#include "platform/log.h"
#include "platform/memory_store.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>

namespace ninesquare {

static_assert(sizeof(int) == 4, "store values are 32-bit");

namespace {

PreferenceStore* chosenStore = nullptr;

std::unique_ptr<MemoryStore>& builtInStore() {
    static auto* store = new std::unique_ptr<MemoryStore>();  // lives until the process ends
    if (!*store) *store = std::make_unique<MemoryStore>("built-in memory store");
    return *store;
}

// The key catalogue: every key family with its kind, default and the values a game can write.
// A stored value outside its range (a store edited by hand, a damaged file, an older version's
// stray) reads as the default, with a developer-log line, so nothing downstream ever sees it.
struct KeyRule {
    const char* stem;
    PreferenceStore::Kind kind;
    double fallback;  // ints and floats; the one string key has its own default below
    double lo;
    double hi;
};

constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;
constexpr double kCount = 1000000000.0;  // counters: far beyond any real play, far below overflow

enum Family : std::size_t {
    Tema, Sound, Vibration, SoundVolume, Hatali, HicOynandi, SistemDili, OynananZorluk, OynananOyun,
    GirilenDeger, GirilenNot, SonOyunZamani, SonAdim, SonCan, Basarilimi, OyunZaman, OyunAdim,
    OyunCan, OyunPuan, OynananSayi, KazanilanSayi, KazanilanZorluk, EnIyiZaman, EnIyiAdim, EnIyiPuan,
    Level, LevelExp, ToplamScore, OdulKalan, VoteCount, VoteOdul, ReklamIzni,
    NextStepTip, WindowX, WindowY, WindowWidth, WindowHeight, WindowFullscreen, FamilyCount
};

using P = PlayerPrefsManager;
using K = PreferenceStore::Kind;

constexpr KeyRule kRules[FamilyCount] = {
    {P::TEMA_KEY, K::Int, 1, 1, 2},
    {P::SOUND_KEY, K::Int, 0, 0, 1},
    {P::VIBRATION_KEY, K::Int, 1, 0, 1},
    {P::SOUND_VOLUME_KEY, K::Float, 0.5, 0, 1},
    {P::HATALI_GOSTERILSINMI_BUTTON_KEY, K::Int, 1, 0, 1},
    {P::OYUN_HIC_OYNANDIMI_KEY, K::Int, 0, 0, 1},
    {P::SISTEM_DILI, K::Int, 0, 0, 11},
    {P::SON_OYNANAN_ZORLUK_KEY, K::Int, 1, 1, 4},
    {P::SON_OYNANAN_OYUN_KEY, K::Int, 4, 1, 100},
    {P::GIRILEN_DEGER, K::Int, 0, 0, 9},
    {P::GIRILEN_NOT, K::Int, 0, 0, 1},
    {P::SON_OYUN_ZAMANI_KEY, K::Float, 0, 0, 3600},
    {P::SON_ADIM, K::Int, 0, 0, kCount},
    {P::SON_CAN_KEY, K::Int, 5, 0, 5},
    {P::ZORLUK_OYUN_BASARILIMI, K::Int, 0, 0, 9},  // 0, 1 or 9; see readInt
    {P::ZORLUK_OYUN_ZAMAN_KEY, K::Float, 0, 0, 3600},
    {P::ZORLUK_OYUN_ADIM_KEY, K::Int, 0, 0, kCount},
    {P::ZORLUK_OYUN_CAN_KEY, K::Int, 0, 0, 5},
    {P::ZORLUK_OYUN_KAZANILAN_PUAN_KEY, K::Int, 0, -kCount, kCount},
    {P::OYNANAN_OYUN_SAYISI_KEY, K::Int, 0, 0, kCount},
    {P::KAZANILAN_OYUN_SAYISI_KEY, K::Int, 0, 0, kCount},
    {P::KAZANILAN_ZORLUK, K::Int, 0, 0, kCount},
    {P::EN_IYI_ZAMAN_KEY, K::Float, 0, 0, 3600},
    {P::EN_IYI_ADIM, K::Int, 0, 0, kCount},
    {P::EN_IYI_PUAN, K::Int, 0, -kCount, kCount},
    // Levels grow by one a game; the bound keeps level x 1500 + 5000 inside 32 bits.
    {P::LEVEL_DEGER_KEY, K::Int, 1, 1, 1000000},
    {P::LEVEL_EXP_MEVCUT_KEY, K::Int, 0, -kCount, kCount},
    {P::TOTAL_SCORE, K::Int, 0, kIntMin, kIntMax},
    {P::KALAN_ODUL_KEY, K::Int, 1, 0, kCount},
    {P::VOTE_COUNT_KEY, K::Int, 0, 0, 32},
    {P::VOTE_ODUL_KEY, K::Int, 0, 0, 1},
    {P::REKLAM_IZNI_KEY, K::Int, 0, 0, 2},
    // The next-step tool's one-time tip: 1 once it has been shown.
    {P::NEXT_STEP_TIP_KEY, K::Int, 0, 0, 1},
    // The desktop window: positions as X11 and the other window systems can hold them, sizes
    // as --size takes them; the defaults say "none saved" and are outside the ranges.
    {P::WINDOW_X_KEY, K::Int, P::kNoWindowPosition, -32768, 32767},
    {P::WINDOW_Y_KEY, K::Int, P::kNoWindowPosition, -32768, 32767},
    {P::WINDOW_WIDTH_KEY, K::Int, P::kNoWindowSize, 100, 16384},
    {P::WINDOW_HEIGHT_KEY, K::Int, P::kNoWindowSize, 100, 16384},
    {P::WINDOW_FULLSCREEN_KEY, K::Int, 0, 0, 1},
};

std::string key(const char* stem, int a) { return std::string(stem) + "_" + std::to_string(a); }
std::string key(const char* stem, int a, int b) { return key(stem, a) + "_" + std::to_string(b); }

void reportBad(const std::string& k) { Log::write("stored value out of range, default used: " + k); }

// True when the value under k (if any) is one the game could have written.
// True when `v` (absent: nullptr) is a value the game could have written under a key of `f`.
bool fits(Family f, const PreferenceStore::Value* v) {
    if (v == nullptr) return true;
    const KeyRule& rule = kRules[f];
    if (static_cast<std::size_t>(v->index()) != static_cast<std::size_t>(rule.kind)) return false;
    const double x = rule.kind == K::Int ? static_cast<double>(std::get<std::int32_t>(*v))
                                         : static_cast<double>(std::get<float>(*v));
    if (!(x >= rule.lo && x <= rule.hi)) return false;  // NaN fails too
    if (f == Basarilimi) return x == 0 || x == 1 || x == 9;
    return true;
}

bool storedValueFits(Family f, const std::string& k) { return fits(f, P::store().find(k)); }

// One lookup a read: the value found is both checked and returned.
template <class T>
T readChecked(Family f, const std::string& k) {
    const auto fallback = static_cast<T>(kRules[f].fallback);
    const PreferenceStore::Value* v = P::store().find(k);
    if (!fits(f, v)) {
        reportBad(k);
        return fallback;
    }
    if (v == nullptr) return fallback;
    if constexpr (std::is_same_v<T, int>) return std::get<std::int32_t>(*v);
    else return std::get<float>(*v);
}

int readInt(Family f, const std::string& k) { return readChecked<int>(f, k); }
float readFloat(Family f, const std::string& k) { return readChecked<float>(f, k); }

int readInt(Family f) { return readInt(f, kRules[f].stem); }
float readFloat(Family f) { return readFloat(f, kRules[f].stem); }
int readInt(Family f, int a) { return readInt(f, key(kRules[f].stem, a)); }
int readInt(Family f, int a, int b) { return readInt(f, key(kRules[f].stem, a, b)); }
float readFloat(Family f, int a) { return readFloat(f, key(kRules[f].stem, a)); }
float readFloat(Family f, int a, int b) { return readFloat(f, key(kRules[f].stem, a, b)); }

void setInt(const std::string& k, int v) { P::store().setInt(k, v); }
void setFloat(const std::string& k, float v) { P::store().setFloat(k, v); }

// "MMddyy", or the default "0000" of a reward never granted.
bool isRewardDate(const std::string& s) {
    if (s == "0000") return true;
    if (s.size() != 6) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

void P::setStore(PreferenceStore* store) {
    // Back to a fresh built-in store, so whatever ran before leaves nothing behind.
    if (!store) builtInStore().reset();
    chosenStore = store;
}

PreferenceStore& P::store() { return chosenStore ? *chosenStore : *builtInStore(); }

bool P::commit() { return store().commit(); }

bool P::LastPuzzleIsDamaged() {
    return !storedValueFits(OynananZorluk, SON_OYNANAN_ZORLUK_KEY) ||
           !storedValueFits(OynananOyun, SON_OYNANAN_OYUN_KEY);
}

// Settings.
int P::GetTema() { return readInt(Tema); }
void P::SetTema(int deger) { setInt(TEMA_KEY, deger); }
int P::GetSound() { return readInt(Sound); }
void P::SetSound(int deger) { setInt(SOUND_KEY, deger); }
int P::GetVibration() { return readInt(Vibration); }
void P::SetVibration(int deger) { setInt(VIBRATION_KEY, deger); }
float P::GetSoundVolume() { return readFloat(SoundVolume); }
void P::SetSoundVolume(float volume) {
    if (volume >= 0.0f && volume <= 1.0f) {  // false for NaN too
        setFloat(SOUND_VOLUME_KEY, volume);
    } else {
        Log::write("Music volume out of range");
    }
}
int P::GetHataliGosterilsinMi() { return readInt(Hatali); }
void P::SetHataliGosterilsinMi(int deger) { setInt(HATALI_GOSTERILSINMI_BUTTON_KEY, deger); }
int P::GetOyunHicOynandiMi() { return readInt(HicOynandi); }
void P::SetOyunHicOynandiMi(int deger) { setInt(OYUN_HIC_OYNANDIMI_KEY, deger); }
int P::GetSistemDili() { return readInt(SistemDili); }
void P::SetSistemDili(int deger) { setInt(SISTEM_DILI, deger); }

// The last puzzle started.
int P::GetOynananZorluk() { return readInt(OynananZorluk); }
void P::SetOynananZorluk(int zorlukNo) { setInt(SON_OYNANAN_ZORLUK_KEY, zorlukNo); }
int P::GetOynananOyun() { return readInt(OynananOyun); }
void P::SetOynananOyun(int oyunNo) { setInt(SON_OYNANAN_OYUN_KEY, oyunNo); }

// The saved game.
int P::GetGirilenDeger(int buttonId) { return readInt(GirilenDeger, buttonId); }
void P::SetGirilenDeger(int buttonId, int deger) { setInt(key(GIRILEN_DEGER, buttonId), deger); }
int P::GetGirilenNot(int buttonId, int notId) { return readInt(GirilenNot, buttonId, notId); }
void P::SetGirilenNot(int buttonId, int notId, int deger) { setInt(key(GIRILEN_NOT, buttonId, notId), deger); }
float P::GetSonOyunZamani() { return readFloat(SonOyunZamani); }
void P::SetSonOyunZamani(float zaman) { setFloat(SON_OYUN_ZAMANI_KEY, zaman); }
int P::GetSonAdim() { return readInt(SonAdim); }
void P::SetSonAdim(int deger) { setInt(SON_ADIM, deger); }
int P::GetSonCan() { return readInt(SonCan); }
void P::SetSonCan(int deger) { setInt(SON_CAN_KEY, deger); }

// Per-puzzle results and records.
int P::GetZorlukOyunBasarilimi(int zorluk, int oyun) { return readInt(Basarilimi, zorluk, oyun); }
void P::SetZorlukOyunBasarilimi(int zorluk, int oyun, int basari) {
    setInt(key(ZORLUK_OYUN_BASARILIMI, zorluk, oyun), basari);
}
float P::GetZorlukOyunZaman(int zorluk, int oyun) { return readFloat(OyunZaman, zorluk, oyun); }
void P::SetZorlukOyunZaman(int zorluk, int oyun, float zaman) {
    setFloat(key(ZORLUK_OYUN_ZAMAN_KEY, zorluk, oyun), zaman);
}
int P::GetZorlukOyunAdim(int zorluk, int oyun) { return readInt(OyunAdim, zorluk, oyun); }
void P::SetZorlukOyunAdim(int zorluk, int oyun, int adim) { setInt(key(ZORLUK_OYUN_ADIM_KEY, zorluk, oyun), adim); }
int P::GetZorlukOyunCan(int zorluk, int oyun) { return readInt(OyunCan, zorluk, oyun); }
void P::SetZorlukOyunCan(int zorluk, int oyun, int can) { setInt(key(ZORLUK_OYUN_CAN_KEY, zorluk, oyun), can); }
int P::GetZorlukOyunKazanilanPuan(int zorluk, int oyun) { return readInt(OyunPuan, zorluk, oyun); }
void P::SetZorlukOyunKazanilanPuan(int zorluk, int oyun, int puan) {
    setInt(key(ZORLUK_OYUN_KAZANILAN_PUAN_KEY, zorluk, oyun), puan);
}

// Per-difficulty statistics; oyunNo is the difficulty.
int P::GetOynananOyunSayisi(int oyunNo) { return readInt(OynananSayi, oyunNo); }
void P::SetOynananOyunSayisi(int oyunNo, int sayi) { setInt(key(OYNANAN_OYUN_SAYISI_KEY, oyunNo), sayi); }
int P::GetKazanilanOyunSayisi(int oyunNo) { return readInt(KazanilanSayi, oyunNo); }
void P::SetKazanilanOyunSayisi(int oyunNo, int sayi) { setInt(key(KAZANILAN_OYUN_SAYISI_KEY, oyunNo), sayi); }
int P::GetKazanilanZorlukCount(int zorluk) { return readInt(KazanilanZorluk, zorluk); }
void P::SetKazanilanZorlukCount(int zorluk, int deger) { setInt(key(KAZANILAN_ZORLUK, zorluk), deger); }
float P::GetEnIyiZaman(int oyunNo) { return readFloat(EnIyiZaman, oyunNo); }
void P::SetEnIyiZaman(int oyunNo, float zaman) { setFloat(key(EN_IYI_ZAMAN_KEY, oyunNo), zaman); }
int P::GetEnIyiAdim(int zorluk) { return readInt(EnIyiAdim, zorluk); }
void P::SetEnIyiAdim(int zorluk, int deger) { setInt(key(EN_IYI_ADIM, zorluk), deger); }
int P::GetEnIyiPuan(int zorluk) { return readInt(EnIyiPuan, zorluk); }
void P::SetEnIyiPuan(int zorluk, int deger) { setInt(key(EN_IYI_PUAN, zorluk), deger); }

// Level, experience and total score.
int P::GetLevel() { return readInt(Level); }
void P::SetLevel(int deger) { setInt(LEVEL_DEGER_KEY, deger); }
int P::GetLevelExpMevcut() { return readInt(LevelExp); }
void P::SetLevelExpMevcut(int deger) { setInt(LEVEL_EXP_MEVCUT_KEY, deger); }
int P::GetToplamScore() { return readInt(ToplamScore); }
void P::SetToplamScore(int deger) { setInt(TOTAL_SCORE, deger); }

// Rewards and the rating prompt.
int P::GetOdulKalan(int odulNo) { return readInt(OdulKalan, odulNo); }
void P::SetOdulKalan(int odulNo, int deger) { setInt(key(KALAN_ODUL_KEY, odulNo), deger); }
std::string P::GetGunlukOdul(int odulNo) {
    const std::string k = key(GUNLUK_ODUL_KEY, odulNo);
    const PreferenceStore::Value* v = store().find(k);
    if (v != nullptr && !(v->index() == 2 && isRewardDate(std::get<std::string>(*v)))) {
        reportBad(k);
        return "0000";
    }
    return store().getString(k, "0000");
}
void P::SetGunlukOdul(int odulNo, const std::string& tarih) { store().setString(key(GUNLUK_ODUL_KEY, odulNo), tarih); }
int P::GetVoteCount() { return readInt(VoteCount); }
void P::SetVoteCount(int deger) { setInt(VOTE_COUNT_KEY, deger); }
int P::GetVoteOdul() { return readInt(VoteOdul); }
void P::SetVoteOdul(int deger) { setInt(VOTE_ODUL_KEY, deger); }
int P::GetNextStepTipShown() { return readInt(NextStepTip); }
void P::SetNextStepTipShown(int deger) { setInt(NEXT_STEP_TIP_KEY, deger); }

// The window's placement.
int P::GetWindowX() { return readInt(WindowX); }
void P::SetWindowX(int x) { setInt(WINDOW_X_KEY, x); }
int P::GetWindowY() { return readInt(WindowY); }
void P::SetWindowY(int y) { setInt(WINDOW_Y_KEY, y); }
int P::GetWindowWidth() { return readInt(WindowWidth); }
void P::SetWindowWidth(int width) { setInt(WINDOW_WIDTH_KEY, width); }
int P::GetWindowHeight() { return readInt(WindowHeight); }
void P::SetWindowHeight(int height) { setInt(WINDOW_HEIGHT_KEY, height); }
int P::GetWindowFullscreen() { return readInt(WindowFullscreen); }
void P::SetWindowFullscreen(int fullscreen) { setInt(WINDOW_FULLSCREEN_KEY, fullscreen); }

// Advert consent.
int P::GetReklamIzni() { return readInt(ReklamIzni); }
void P::SetReklamIzni(int deger) { setInt(REKLAM_IZNI_KEY, deger); }

ScopedPrefsStore::ScopedPrefsStore(PreferenceStore& store) : previous_(chosenStore) { chosenStore = &store; }

ScopedPrefsStore::~ScopedPrefsStore() { chosenStore = previous_; }

}  // namespace ninesquare
