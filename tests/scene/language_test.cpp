// Choosing the interface language and putting every text in its slot.
#include "i18n/language_resources.h"
#include "tests/scene/scene_fixture.h"

namespace ninesquare::testing {
namespace {

using LanguageTest = SceneFixture;

// One row of the device table: the language tag the device reports and the code the game is
// expected to end up with.
struct DeviceCase {
    const char* deviceLanguage;
    int code;
};

// GoogleTest builds a new fixture object for each parameter, so a code one case stores in a
// fixture member does not carry over into the next case.
class DeviceLanguageTest : public SceneFixture, public ::testing::WithParamInterface<DeviceCase> {};

// No code is stored beforehand, so the device language is the input under test. It has to be set
// before start(), which is where the code gets derived.
TEST_P(DeviceLanguageTest, TheFirstStartDerivesTheCodeFromTheDeviceAndStoresIt) {
    device.setLanguage(GetParam().deviceLanguage);
    start();
    EXPECT_EQ(g->SistemDili, GetParam().code);
    // The -1 is what getInt returns for a missing key. It is no language code, so this fails if
    // the code was set in memory but never written.
    EXPECT_EQ(store.getInt("sistem_dili", -1), GetParam().code);
}

// Several tags may share a code: both Chinese scripts give 8, while "nl" and an empty tag are
// expected to give 7, the same as "en".
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageTest,
                         ::testing::Values(DeviceCase{"tr", 1}, DeviceCase{"de", 2}, DeviceCase{"fr", 3},
                                           DeviceCase{"es", 4}, DeviceCase{"pt-BR", 5}, DeviceCase{"it", 6},
                                           DeviceCase{"en", 7}, DeviceCase{"nl", 7}, DeviceCase{"zh-Hans", 8},
                                           DeviceCase{"zh-Hant", 8}, DeviceCase{"ja", 9}, DeviceCase{"ru", 10},
                                           DeviceCase{"ko", 11}, DeviceCase{"", 7}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and names must be non-empty and unique. So "pt-BR"
                             // becomes "pt_BR" and the empty tag becomes "none"; a new row must
                             // still give a distinct name after this replacement.
                             std::string name = info.param.deviceLanguage;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name.empty() ? std::string("none") : name;
                         });

// The device says "de", which alone would give 2, so a result of 1 can only come from the store.
TEST_F(LanguageTest, AStoredCodeWinsOverTheDeviceLanguage) {
    store.setInt("sistem_dili", 1);
    device.setLanguage("de");
    start();
    EXPECT_EQ(g->SistemDili, 1);
    // The expected title is built from the resource table, so rewording a translation does not
    // break the test. The "-1" suffix is the puzzle number.
    EXPECT_EQ(text("sudokuNoText").text(), std::string(LanguageResources::text(1, TextKey::OyunModeKolay)) + "-1");
    EXPECT_EQ(g->name_Str, std::string(LanguageResources::text(1, TextKey::NameGuest)));
}

// Checks the wiring between objects and keys, not the wording: both sides come from the same
// table, so a slot filled from the wrong key fails wherever the two texts differ.
TEST_F(LanguageTest, EverySlotTakesTheTextOfItsKey) {
    start();
    struct Slot {
        const char* object;
        TextKey key;
    };
    // Object and key names do not always match, and one key may fill several slots: YeniOyun
    // appears both in the difficulty title and in the menu. A new text slot needs its own row here
    // to be covered.
    const Slot slots[] = {
        {"Del_Text", TextKey::Del}, {"Not_Text", TextKey::Not}, {"PanelGameStartingCounter_Start_Text", TextKey::Start},
        {"oncekiOyunPanelTitle", TextKey::SonOyunaDevamTitle}, {"oncekiOyunPanelText", TextKey::SonOyunaDevamText},
        {"farkliOyunText", TextKey::FarkliOyun}, {"eskiOyunuOynaText", TextKey::Evet},
        {"ayniOyunPanelText", TextKey::ayniOyunTekrarOyna}, {"ayniOyunIptalButtonText", TextKey::Iptal},
        {"ayniOyunTekrarButtonText", TextKey::Tekrarla}, {"votePanel_Title", TextKey::votePanel_Title},
        {"votePanel_Text", TextKey::votePanel_Text}, {"votePanel_buttonIstemiyorum", TextKey::votePanel_buttonIstemiyorum},
        {"votePanel_buttonDahaSonraHatirilat", TextKey::votePanel_buttonDahaSonraHatirilat},
        {"votePanel_buttonIstiyorum", TextKey::votePanel_buttonIstiyorum}, {"zorlukTitle_Text", TextKey::YeniOyun},
        {"OyunModeKolay_Text", TextKey::OyunModeKolay}, {"OyunModeOrta_Text", TextKey::OyunModeOrta},
        {"OyunModeZor_Text", TextKey::OyunModeZor}, {"OyunModeUzman_Text", TextKey::OyunModeUzman},
        {"menuYeniOyun_Text", TextKey::YeniOyun}, {"menuNasilOynanir_Text", TextKey::nasilOynanir},
        {"menuIstatistik_Text", TextKey::Istatistik}, {"menuGooglePlay_Text", TextKey::googlePlay},
        {"menuoyunHakkinda_Text", TextKey::oyunHakkinda}, {"menuOyVer_Text", TextKey::oyVer},
        {"menuPaylas_Text", TextKey::paylas}, {"menuGizlilik_Text", TextKey::gizlilik}, {"menuCikis_Text", TextKey::cikis},
        {"menuDilSecimi_Text", TextKey::dilSecimi}, {"nasilOynanir_Title", TextKey::nasilOynanir},
        {"gizlilikPanelGizlilikButtonText", TextKey::gizlilik}, {"gizlilikPanelSartlarButtonText", TextKey::sartlar},
        {"gizlilikPanelCloseButtonText", TextKey::kapat}, {"ReklamIzleCanKazanPanelTitleText", TextKey::ReklamIzleTitle},
        {"ReklamIzleCanKazanPanelReklamOyunuBitirText", TextKey::ReklamIzleOyunuBitir},
        {"ReklamIzleLambaKazanPanelTitleText", TextKey::ReklamIzleLambaTitle},
        {"ReklamIzleLambaKazanPanelIptalText", TextKey::ReklamIzleLambaIptal},
        {"IstatistikPanelBaslikText", TextKey::Istatistik}, {"googlePlayGamesPanelTitleText", TextKey::googlePlay},
        {"ayarlarBaslik", TextKey::ayarlarBaslik}, {"ayarlarDilText", TextKey::ayarlarDilText},
        {"GizlilikMetni_Text", TextKey::GizlilikMetni}, {"GDPR_Metni_Text", TextKey::GDPR_Metni_Str},
        {"GDPR_Panel_DevamBtnText", TextKey::Devam}, {"ReklamIzleLambaKazanPanelText", TextKey::ReklamIzleLambaDevam},
        {"ReklamIzleCanKazanPanelReklamIzleText", TextKey::ReklamIzleCanDevam},
    };
    // All four languages run in the same scene, so each pass must overwrite the texts the previous
    // one left behind. A slot skipped by the switch would still show the old language.
    for (int code : {7, 1, 8, 11}) {
        g->DilSecimiYapidi(code);
        for (const Slot& s : slots)
            EXPECT_EQ(text(s.object).text(), std::string(LanguageResources::text(code, s.key))) << s.object << " " << code;
        // These texts are kept as strings on the game object instead of being read from a scene
        // slot, so they are compared there.
        EXPECT_EQ(g->TimeOver_Str, std::string(LanguageResources::text(code, TextKey::TimeOver)));
        EXPECT_EQ(g->gunlukOduluAldiniz_Str, std::string(LanguageResources::text(code, TextKey::odulAldiniz)));
        EXPECT_EQ(g->tebrikler_Str, std::string(LanguageResources::text(code, TextKey::puanPanelTebrikler)));
        EXPECT_EQ(g->GizlilikSartlarMetni_Str, std::string(LanguageResources::text(code, TextKey::SartlarMetni)));
        EXPECT_EQ(g->NasilOynanirAdimText_Str[9], std::string(LanguageResources::text(code, TextKey::NasilOynanirAdim9Text)));
        EXPECT_EQ(g->RankaUlasilmiyorMesaj, std::string(LanguageResources::text(code, TextKey::RankaUlasilmiyorMesaj)));
        // The board title follows the language.
        EXPECT_EQ(text("sudokuNoText").text(), std::string(LanguageResources::text(code, TextKey::OyunModeKolay)) + "-1");
    }
}

// The states are assigned directly and DiliAyarla is then called to compose the labels from them.
// The literals are English, so the test relies on start() ending in a language that shows English.
TEST_F(LanguageTest, TheSettingsLabelsFollowTheCurrentStates) {
    start();
    // Sound is off while vibration is on, so a label that read the other's state would be caught.
    g->soundIsOn = 0;
    g->vibrationIsOn = 1;
    g->hataliGosterilsinIsOn = 0;
    g->temaNo = 2;
    g->DiliAyarla();
    EXPECT_EQ(text("ayarlarSesText").text(), "Sound: Off");
    EXPECT_EQ(text("ayarlarTitresimText").text(), "Vibration: On");
    EXPECT_EQ(text("ayarlarHataGosterimiText").text(), "Sudoku Checking: Manual");
    EXPECT_EQ(text("ayarlarTemaText").text(), "Theme: Dark");
    g->soundIsOn = 1;
    g->hataliGosterilsinIsOn = 1;
    g->temaNo = 1;
    g->DiliAyarla();
    EXPECT_EQ(text("ayarlarSesText").text(), "Sound: On");
    EXPECT_EQ(text("ayarlarHataGosterimiText").text(), "Sudoku Checking: Automatic");
    // The trailing space is part of the expected text, since the comparison is exact.
    EXPECT_EQ(text("ayarlarTemaText").text(), "Theme: White ");
}

TEST_F(LanguageTest, CodesOutsideTheTableShowEnglishAndTheComposedLinesAreRebuilt) {
    start();
    // The codes in use run from 1 to 11, so 12 is the first one past the end. The score below is
    // also grouped the English way: 98765 gives "98,765".
    g->SistemDili = 12;
    g->toplamPuan = 98765;
    g->hamleGercekDeger = 14;
    g->DiliAyarla();
    EXPECT_EQ(text("totalScoreText").text(), "Score : 98,765");
    EXPECT_EQ(text("hamleText").text(), "Step : 14");
    EXPECT_EQ(text("nameText").text(), "Guest");
    EXPECT_EQ(text("sudokuNoText").text(), "Easy-1");
}

TEST_F(LanguageTest, ChoosingALanguageStoresItVibratesAndClosesThePanel) {
    start();
    GameOyna::showPanel(g->dilPanel, true);
    // Startup may already have made device calls and log lines. Both lists are emptied because the
    // checks below compare them whole, so one extra entry would fail.
    device.clear();
    log.clear();
    press("dilPanel:3");
    EXPECT_EQ(g->SistemDili, 3);
    EXPECT_EQ(store.getInt("sistem_dili", -1), 3);
    EXPECT_EQ(device.calls(), std::vector<std::string>{"vibrate 10ms"});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Dil Secimi = 3", "Dil Secimi tamamlandı "}));
    EXPECT_FALSE(shown("dilPanel"));
    EXPECT_EQ(text("sudokuNoText").text(), std::string(LanguageResources::text(3, TextKey::OyunModeKolay)) + "-1");

    // The close control changes nothing, stores nothing and does not vibrate.
    GameOyna::showPanel(g->dilPanel, true);
    device.clear();
    log.clear();
    // Entry 0 is the close control, not a language. Its press is still logged, but the completion
    // line that followed choice 3 must be absent.
    press("dilPanel:0");
    EXPECT_EQ(store.getInt("sistem_dili", -1), 3);
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Dil Secimi = 0"});
    EXPECT_FALSE(shown("dilPanel"));
}

TEST_F(LanguageTest, TheLanguagePanelMarksTheLanguageInUseInEitherTheme) {
    // Storing 7 fixes which button carries the mark, whatever the device language is.
    store.setInt("sistem_dili", 7);
    start();
    GameOyna::showPanel(g->dilPanel, true);
    frames(1);
    // Button 1 is not in use, so its colours serve as the unmarked reference. Comparing the others
    // with it avoids writing theme colours into the test.
    const auto plain = bytes(image("dilPanel:1").color());
    const auto plainCaption = bytes(text("dilPanel:1.name").color());
    EXPECT_NE(bytes(image("dilPanel:7").color()), plain);
    EXPECT_NE(bytes(text("dilPanel:7.name").color()), plainCaption);
    // With 1 as the reference and 7 checked above, these nine codes complete the set, so exactly
    // one button is marked.
    for (int code : {2, 3, 4, 5, 6, 8, 9, 10, 11}) EXPECT_EQ(bytes(image("dilPanel:" + std::to_string(code)).color()), plain);

    // A choice moves the mark: it shows the next time the panel opens.
    press("dilPanel:3");
    // Choosing a language closes the panel, so it is opened again and given a frame before the
    // colours are read.
    GameOyna::showPanel(g->dilPanel, true);
    frames(1);
    EXPECT_EQ(bytes(image("dilPanel:7").color()), plain);
    EXPECT_EQ(bytes(text("dilPanel:7.name").color()), plainCaption);
    EXPECT_NE(bytes(image("dilPanel:3").color()), plain);

    // In the dark theme the mark stays and the other buttons take the dark look.
    g->AyarlarButtonBasildi("Tema");
    frames(2);
    // The reference is taken again because the unmarked colour itself changes with the theme.
    // Button 3 must differ from this new value, not from the light one.
    const auto darkPlain = bytes(image("dilPanel:1").color());
    EXPECT_NE(darkPlain, plain);
    EXPECT_NE(bytes(image("dilPanel:3").color()), darkPlain);
    EXPECT_NE(bytes(image("dilPanel:3").color()), bytes(image("dilPanel:7").color()));
}

}  // namespace
}  // namespace ninesquare::testing
