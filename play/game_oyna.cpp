// The game controller's creation, start-up sequence, frame step and the small scene helpers
// every concern shares.
#include "play/game_oyna.h"

#include "ads/advert_controllers.h"
#include "ads/house_ad_network.h"
#include "board/records.h"
#include "i18n/number_format.h"
#include "online/games_service.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

namespace ninesquare {

GameOyna* GameOyna::helper = nullptr;

GameOyna::GameOyna() = default;

GameOyna::~GameOyna() {
    if (helper == this) helper = nullptr;
}

void GameOyna::awake() {
    // One controller per scene: a later duplicate removes itself (its object stays).
    if (helper == nullptr) {
        helper = this;
    } else if (helper != this) {
        scene().destroy(this);
        return;
    }
    // The advert controllers of the scene.
    BannerViewController_ = scene().findComponent<BannerViewController>();
    InterstitialAdController_ = scene().findComponent<InterstitialAdController>();
    RewardedAdController_ = scene().findComponent<RewardedAdController>();
    RewardedInterstitialAdController_ = scene().findComponent<RewardedInterstitialAdController>();
    consentController = scene().findComponent<GoogleMobileAdsConsentController>();
}

void GameOyna::onDestroy() {
    if (helper == this) helper = nullptr;
}

void GameOyna::start() {
    // 1. The banner is shown and hidden again at once (the advert flow decides later).
    ReklamBannerGoster();
    ReklamBannerGizle();
    // 2.
    scene().device().keepScreenOn(true);
    // 3.
    isAyniOyunPanelAcikmi = false;
    buttonRakamBasildiSayisi = 0;
    isMenuActive = true;
    isZorlukPanelAcikmi = false;
    oncekiOyunOynandimi = false;
    // 4.
    audioSource = gameObject().getComponent<AudioSource>();
    if (audioSource != nullptr) audioSource->setVolume(PlayerPrefsManager::GetSoundVolume());
    // 5. The magnifier cool-down runs from start-up.
    buttonId = 0;
    timerLight = 20.0f;
    odulluLambaButtonBasildiKontrolu = false;
    // 6.
    CanlariDoldur();
    // 7.
    temaNo = PlayerPrefsManager::GetTema();
    // 8.
    soundIsOn = PlayerPrefsManager::GetSound();
    if (Image* im = imageOf(soundImage)) im->setSprite(soundIsOn == 1 ? soundOnSprite : soundOffSprite);
    // 9.
    vibrationIsOn = PlayerPrefsManager::GetVibration();
    if (Image* im = imageOf(vibrationImage))
        im->setSprite(vibrationIsOn == 1 ? vibrationOnSprite : vibrationOffSprite);
    // 10. Automatic checking shows the hearts; manual checking shows the check button.
    hataliGosterilsinIsOn = PlayerPrefsManager::GetHataliGosterilsinMi();
    if (Image* im = imageOf(HatalarImage))
        im->setSprite(hataliGosterilsinIsOn != 0 ? hataliGosterilsinOnSprite : hataliGosterilsinOffSprite);
    showPanel(canlarGroup, hataliGosterilsinIsOn != 0);
    showPanel(kontrolEtBtn, hataliGosterilsinIsOn == 0);
    // 11.
    setText(gunlukOdul1Lamba, "");
    // 12.
    SistemDiliniBelirle();
    DiliAyarla();
    // 13.
    ObjeleriBaslangicBoyutunaDegerlerineGetir();
    // 14.
    setText(nameText, name_Str);
    // 15.
    toplamPuan = PlayerPrefsManager::GetToplamScore();
    setText(totalScoreText, formatN0(toplamPuan, SistemDili));
    // 16.
    LvDeger = PlayerPrefsManager::GetLevel();
    setText(LvText, "Lv-" + std::to_string(LvDeger));
    // 17.
    setText(totalScoreText, formatN0(toplamPuan, SistemDili));
    // 18.
    setText(hamleText, "");
    hamleGercekDeger = 0;
    geciciIntDizin.clear();
    oynananHamleler.clear();
    // 19. Draws the bar only: a stored experience at or above the threshold (a win that
    // overshot the next level) stays as stored, and nothing is written or reported.
    levelBarDrawOnly = true;
    LvExpBarGuncelle(0, false);
    levelBarDrawOnly = false;
    // 20.
    suOynananZorluk = PlayerPrefsManager::GetOynananZorluk();
    // 21. The first-run flag: a fresh install starts with puzzle 1 of the stored difficulty.
    // A stored puzzle no game writes reads as the default puzzle, and its saved board is
    // dropped with it: the player lands on the puzzle selection.
    if (PlayerPrefsManager::GetOyunHicOynandiMi() != 0) {
        suOynananNo = PlayerPrefsManager::GetOynananOyun();
        if (PlayerPrefsManager::GetSonCan() <= 0 || PlayerPrefsManager::LastPuzzleIsDamaged())
            SonOyunKayitDegerleriniSifirla();
    } else {
        suOynananNo = 1;
        PlayerPrefsManager::SetOynananOyun(1);
        PlayerPrefsManager::SetOynananZorluk(suOynananZorluk);
    }
    // 22.
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
    // 23.
    sudokuListesiniHazirla();
    // 24. Restores the saved game and offers to continue it, or opens the puzzle selection.
    OncekiOyunuYukle();
    // 25.
    RakamlariYerlestir(false);
    // 26.
    AlttakiRakamlariYerlestir();
    // 27. The games service becomes the social platform, with its debug log; then sign-in.
    if (gamesPlatform != nullptr) gamesPlatform->activate(true);
    else online::setSocial(nullptr);
    ConnectToGoogleServices();
}

void GameOyna::update(float dt) {
    (void)dt;
    if (!scene().backPressed()) return;
    // Over a full-screen advert or the consent form the back key belongs to them.
    if (HouseAdNetwork* ads = HouseAdNetwork::current(); ads != nullptr && ads->coversGame()) {
        ads->backPressed();
        return;
    }
    MenuButtonBasildi();
}

// ---- scene helpers -------------------------------------------------------------------------

std::vector<GameObject*> GameOyna::cells() const { return scene().findWithTag("ButtonRakam"); }

ButtonRakam& GameOyna::record(GameObject& cell) { return *cell.getComponent<ButtonRakam>(); }

GameObject* GameOyna::cellWithId(int id) const {
    GameObject* found = nullptr;
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        if (found == nullptr && record(c).buttonId == id) found = &c;
    });
    return found;
}

GameObject* GameOyna::cellAt(int x, int y) const {
    GameObject* found = nullptr;
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        const ButtonRakam& r = record(c);
        if (found == nullptr && r.buttonX == x && r.buttonY == y) found = &c;
    });
    return found;
}

Text* GameOyna::digitLabel(GameObject& cell) { return cell.getComponentInChildren<Text>(); }

namespace {

void showWrongShape(Text& label, bool on, const Color& color) {
    GameObject* shape = label.gameObject().child(0);
    if (shape == nullptr) return;
    shape->setActive(on);
    if (on)
        if (Image* im = shape->getComponent<Image>()) im->setColor(color);
}

}  // namespace

void GameOyna::setDigitColor(Text* label, const Color& color) {
    if (label == nullptr) return;
    label->setColor(color);
    showWrongShape(*label, false, color);
}

void GameOyna::markDigitWrong(Text* label) {
    if (label == nullptr) return;
    label->setColor(colorGirilenRakamHataliText);
    showWrongShape(*label, true, colorGirilenRakamHataliText);
}

GameObject* GameOyna::noteSlot(GameObject& cell, int k) {
    GameObject* notes = cell.child(1);
    return notes == nullptr || k < 0 ? nullptr : notes->child(static_cast<std::size_t>(k));
}

bool GameOyna::anyNoteShown(GameObject& cell) {
    for (int k = 1; k <= 9; ++k) {
        GameObject* slot = noteSlot(cell, k);
        Text* t = slot == nullptr ? nullptr : slot->getComponentInChildren<Text>();
        if (t != nullptr && t->enabled()) return true;
    }
    return false;
}

Text* GameOyna::textOf(GameObject* o) { return o == nullptr ? nullptr : o->getComponentInChildren<Text>(); }

Image* GameOyna::imageOf(GameObject* o) { return o == nullptr ? nullptr : o->getComponentInChildren<Image>(); }

void GameOyna::setText(GameObject* o, const std::string& text) {
    if (Text* t = textOf(o)) t->setText(text);
}

void GameOyna::setInteractable(GameObject* o, bool on) {
    if (o == nullptr) return;
    if (auto* s = o->getComponent<Selectable>()) s->setInteractable(on);
}

void GameOyna::showPanel(GameObject* o, bool on) {
    if (o != nullptr) o->setActive(on);
}

bool GameOyna::panelShown(const GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

void GameOyna::fire(GameObject* o, const std::string& trigger) {
    if (o == nullptr) return;
    if (auto* a = o->getComponent<Animator>()) a->setTrigger(trigger);
}

}  // namespace ninesquare
