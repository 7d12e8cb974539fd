// The interface language: the start-up choice from the device language, the player's choice on
// the language panel, and putting every text of the active language into its slot.
#include "i18n/language_resources.h"
#include "i18n/number_format.h"
#include "i18n/system_language.h"
#include "platform/log.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

#include <string_view>

namespace ninesquare {

// Settles the language code only and puts no text on screen; that is DiliAyarla's work, and it
// reads the SistemDili set here. A stored 0 counts as "not chosen yet".
void GameOyna::SistemDiliniBelirle() {
    SistemDili = PlayerPrefsManager::GetSistemDili();
    if (SistemDili != 0) return;  // a stored code always wins over the device language
    SistemDili = languageCodeForSystemLanguages(scene().device().preferredLanguages());
    // The detected code is stored at once, so the next start returns early above. A later change
    // of the device language therefore has no effect while that non-zero code stays stored.
    PlayerPrefsManager::SetSistemDili(SistemDili);
}

// Handles a press on the language panel. A code of 0 leaves the language and the stored setting
// alone and just closes the panel.
void GameOyna::DilSecimiYapidi(int islem) {
    Log::write("Dil Secimi = " + std::to_string(islem));
    if (islem != 0) {
        TitreKisa();
        // The member has to change before DiliAyarla runs, because that method takes no argument
        // and picks its column from SistemDili.
        SistemDili = islem;
        PlayerPrefsManager::SetSistemDili(SistemDili);
        DiliAyarla();
        Log::write("Dil Secimi tamamlandı ");
    }
    // Outside the condition on purpose: the panel closes whether or not a language was picked.
    showPanel(dilPanel, false);
}

// Fills two kinds of slot: texts that stand alone go straight to their scene object, while the
// _Str members keep phrases for later use or for joining with numbers. Everything is overwritten
// on each call, so it can run again after any language change. It also reads the switches, theme,
// score, move count and current puzzle, so those must hold their real values beforehand.
void GameOyna::DiliAyarla() {
    // 1. The column: 1..6 and 8..11 their own language, 7 and every other code English.
    const int code = SistemDili;
    // Copies the catalogue's view into a std::string, which the members can own and setText can
    // take.
    auto text = [code](TextKey key) { return std::string(LanguageResources::text(code, key)); };
    // Captures by reference, so it must not outlive this call.
    auto show = [&](GameObject* o, TextKey key) { setText(o, text(key)); };

    // 2. Every slot from its key.
    Devam_Str = text(TextKey::Devam);
    GameOverFaild_Str = text(TextKey::GameOverFaild);
    GameOverBasarili_Str = text(TextKey::GameOverBasarili);
    TimeOver_Str = text(TextKey::TimeOver);
    // The key is named differently from the member here, so searching the catalogue for the
    // member's name will not find this phrase.
    gunlukOduluAldiniz_Str = text(TextKey::odulAldiniz);
    reklamIzlemeOduluAldiniz_Str = text(TextKey::reklamIzlemeOduluAldiniz);
    show(Del_Text, TextKey::Del);
    show(Not_Text, TextKey::Not);
    show(PanelGameStartingCounter_Start_Text, TextKey::Start);
    name_Str = text(TextKey::NameGuest);
    hamle_Str = text(TextKey::hamle);
    show(oncekiOyunPanelTitle, TextKey::SonOyunaDevamTitle);
    show(oncekiOyunPanelText, TextKey::SonOyunaDevamText);
    show(farkliOyunText, TextKey::FarkliOyun);
    show(eskiOyunuOynaText, TextKey::Evet);
    show(ayniOyunPanelText, TextKey::ayniOyunTekrarOyna);
    show(ayniOyunIptalButtonText, TextKey::Iptal);
    show(ayniOyunTekrarButtonText, TextKey::Tekrarla);
    puanPanelOyun_Str = text(TextKey::puanPanelOyun);
    puanPanelZorluk_Str = text(TextKey::puanPanelZorluk);
    puanPanelCan_Str = text(TextKey::puanPanelCan);
    puanPanelOyunSuresi_Str = text(TextKey::puanPanelOyunSuresi);
    puanPanelKazanilanStr = text(TextKey::puanPanelKazanilan);
    TekrarOyna_Str = text(TextKey::TekrarOyna);
    YeniOyun_Str = text(TextKey::YeniOyun);
    tebrikler_Str = text(TextKey::puanPanelTebrikler);
    puanPanelBirazDahaCalismalisiniz_Str = text(TextKey::puanPanelBirazDahaCalismalisiniz);
    puanPanelCokAzPuanAldiniz_Str = text(TextKey::puanPanelCokAzPuanAldiniz);
    puanPanelCokSefilPuanAldiniz_Str = text(TextKey::puanPanelCokSefilPuanAldiniz);
    puanPanelEksiPuanAldiniz_Str = text(TextKey::puanPanelEksiPuanAldiniz);
    LevelUp_Str = text(TextKey::LevelUp);
    totalScore_Str = text(TextKey::totalScore);
    show(votePanel_Title, TextKey::votePanel_Title);
    show(votePanel_Text, TextKey::votePanel_Text);
    show(votePanel_buttonIstemiyorum, TextKey::votePanel_buttonIstemiyorum);
    show(votePanel_buttonDahaSonraHatirilat, TextKey::votePanel_buttonDahaSonraHatirilat);
    show(votePanel_buttonIstiyorum, TextKey::votePanel_buttonIstiyorum);
    // The YeniOyun phrase fills three slots: the YeniOyun_Str member, this title and the menu
    // entry below. Rewording it in the catalogue changes all three.
    show(zorlukTitle_Text, TextKey::YeniOyun);
    show(OyunModeKolay_Text, TextKey::OyunModeKolay);
    show(OyunModeOrta_Text, TextKey::OyunModeOrta);
    show(OyunModeZor_Text, TextKey::OyunModeZor);
    show(OyunModeUzman_Text, TextKey::OyunModeUzman);
    show(menuYeniOyun_Text, TextKey::YeniOyun);
    show(menuNasilOynanir_Text, TextKey::nasilOynanir);
    show(menuIstatistik_Text, TextKey::Istatistik);
    show(menuGooglePlay_Text, TextKey::googlePlay);
    show(menuoyunHakkinda_Text, TextKey::oyunHakkinda);
    show(menuOyVer_Text, TextKey::oyVer);
    show(menuPaylas_Text, TextKey::paylas);
    show(menuGizlilik_Text, TextKey::gizlilik);
    show(menuCikis_Text, TextKey::cikis);
    show(menuDilSecimi_Text, TextKey::dilSecimi);
    show(nasilOynanir_Title, TextKey::nasilOynanir);
    // Indexed by page number. Entry 0 is a filler that repeats step 1 and is not read, so steps[1]
    // is step 1 and steps[9] is step 9 with no offset in the loop.
    static constexpr TextKey steps[10] = {
        TextKey::NasilOynanirAdim1Text, TextKey::NasilOynanirAdim1Text, TextKey::NasilOynanirAdim2Text,
        TextKey::NasilOynanirAdim3Text, TextKey::NasilOynanirAdim4Text, TextKey::NasilOynanirAdim5Text,
        TextKey::NasilOynanirAdim6Text, TextKey::NasilOynanirAdim7Text, TextKey::NasilOynanirAdim8Text,
        TextKey::NasilOynanirAdim9Text};
    NasilOynanirAdimText_Str[0].clear();  // pages are 1..9
    for (std::size_t page = 1; page <= 9; ++page) NasilOynanirAdimText_Str[page] = text(steps[page]);
    GizlilikMetni_Str = text(TextKey::GizlilikMetni);
    // Only kept here, unlike the privacy text above, which is also put on screen in part 3.
    GizlilikSartlarMetni_Str = text(TextKey::SartlarMetni);
    show(gizlilikPanelGizlilikButtonText, TextKey::gizlilik);
    show(gizlilikPanelSartlarButtonText, TextKey::sartlar);
    show(gizlilikPanelCloseButtonText, TextKey::kapat);
    GDPR_Metni_Str = text(TextKey::GDPR_Metni_Str);
    show(ReklamIzleCanKazanPanelTitleText, TextKey::ReklamIzleTitle);
    show(ReklamIzleCanKazanPanelReklamOyunuBitirText, TextKey::ReklamIzleOyunuBitir);
    show(ReklamIzleLambaKazanPanelTitleText, TextKey::ReklamIzleLambaTitle);
    show(ReklamIzleLambaKazanPanelIptalText, TextKey::ReklamIzleLambaIptal);
    ReklamIzleCanKazanPanelReklamIzleText_Str = text(TextKey::ReklamIzleCanDevam);
    ReklamIzleLambaKazanPanelText_Str = text(TextKey::ReklamIzleLambaDevam);
    ReklamKalmadi_Str = text(TextKey::ReklamKalmadi);
    show(IstatistikPanelBaslikText, TextKey::Istatistik);
    ToShareKonusu_Str = text(TextKey::ToShareKonusu_Str);
    ToShareMesaji_Str = text(TextKey::ToShareMesaji_Str);
    show(googlePlayGamesPanelTitleText, TextKey::googlePlay);
    RankaUlasilmiyorTitle = text(TextKey::RankaUlasilmiyorTitle);
    RankaUlasilmiyorMesaj = text(TextKey::RankaUlasilmiyorMesaj);
    PanoyaKopyalandi_Str = text(TextKey::PanoyaKopyalandi);
    // The settings labels follow the current states.
    show(ayarlarHataGosterimiText, LanguageResources::checkingLabel(hataliGosterilsinIsOn));
    show(ayarlarTitresimText, LanguageResources::vibrationLabel(vibrationIsOn));
    show(ayarlarSesText, LanguageResources::soundLabel(soundIsOn));
    show(ayarlarTemaText, LanguageResources::themeLabel(temaNo));

    // 3. The same for every language.
    show(ayarlarDilText, TextKey::ayarlarDilText);
    show(ayarlarBaslik, TextKey::ayarlarBaslik);
    // From here on the slots are filled from the members set in part 2, so this block has to stay
    // after it; moved up, it would show the previous language or empty text.
    setText(GizlilikMetni_Text, GizlilikMetni_Str);
    setText(GDPR_Metni_Text, GDPR_Metni_Str);
    setText(GDPR_Panel_DevamBtnText, Devam_Str);
    setText(ReklamIzleLambaKazanPanelText, ReklamIzleLambaKazanPanelText_Str);
    setText(ReklamIzleCanKazanPanelReklamIzleText, ReklamIzleCanKazanPanelReklamIzleText_Str);
    // The label and the number formatting both take the language, so the whole line is rebuilt
    // here even though the score has not changed.
    setText(totalScoreText, totalScore_Str + " : " + formatN0(toplamPuan, SistemDili));
    // Runs after part 2 so that any phrase member it uses is already in the new language.
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
    // The move count is written as plain digits, without the language-dependent formatting used
    // for the score: a count of 12 gives the label followed by " : 12".
    setText(hamleText, hamle_Str + " : " + std::to_string(hamleGercekDeger));
    // A signed-in player keeps the games service's name in every language.
    setText(nameText, shownPlayerName());
    // The callback is optional and comes last, once all the texts are in place. Its tag follows
    // the same fallback as the texts: code 8 passes "zh-CN", while 0 or any code outside 1..11
    // passes "en".
    if (onTextLanguage) onTextLanguage(std::string(LanguageResources::language(code).fontTag));
}

}  // namespace ninesquare
