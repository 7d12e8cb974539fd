// The keys of the text catalogue: one enumerator per phrase the player can see.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ninesquare {

// Every key, in one list, so that the enum and the key names never drift apart. The names are
// the catalogue's own (Turkish as they stand). Adding a key here makes the English column fail
// to compile until it has a text for it.
#define NINESQUARE_TEXT_KEYS(X)                                                                   \
    /* messages, buttons and board labels */                                                      \
    X(Devam)                                                                                      \
    X(GameOverFaild)                                                                              \
    X(GameOverBasarili)                                                                           \
    X(TimeOver)                                                                                   \
    X(odulAldiniz)                                                                                \
    X(reklamIzlemeOduluAldiniz)                                                                   \
    X(Del)                                                                                        \
    X(Not)                                                                                        \
    X(Start)                                                                                      \
    X(NameGuest)                                                                                  \
    X(hamle)                                                                                      \
    /* continue panel and replay offer */                                                         \
    X(SonOyunaDevamTitle)                                                                         \
    X(SonOyunaDevamText)                                                                          \
    X(FarkliOyun)                                                                                 \
    X(Evet)                                                                                       \
    X(ayniOyunTekrarOyna)                                                                         \
    X(Iptal)                                                                                      \
    X(Tekrarla)                                                                                   \
    /* score panel */                                                                             \
    X(puanPanelOyun)                                                                              \
    X(puanPanelZorluk)                                                                            \
    X(puanPanelCan)                                                                               \
    X(puanPanelOyunSuresi)                                                                        \
    X(puanPanelKazanilan)                                                                         \
    X(TekrarOyna)                                                                                 \
    X(YeniOyun)                                                                                   \
    X(puanPanelTebrikler)                                                                         \
    X(puanPanelBirazDahaCalismalisiniz)                                                           \
    X(puanPanelCokAzPuanAldiniz)                                                                  \
    X(puanPanelCokSefilPuanAldiniz)                                                               \
    X(puanPanelEksiPuanAldiniz)                                                                   \
    X(LevelUp)                                                                                    \
    X(totalScore)                                                                                 \
    /* rating prompt */                                                                           \
    X(votePanel_Title)                                                                            \
    X(votePanel_Text)                                                                             \
    X(votePanel_buttonIstemiyorum)                                                                \
    X(votePanel_buttonDahaSonraHatirilat)                                                         \
    X(votePanel_buttonIstiyorum)                                                                  \
    /* difficulty names (puzzle selection tabs, board title, statistics columns) */               \
    X(OyunModeKolay)                                                                              \
    X(OyunModeOrta)                                                                               \
    X(OyunModeZor)                                                                                \
    X(OyunModeUzman)                                                                              \
    /* main menu */                                                                               \
    X(nasilOynanir)                                                                               \
    X(Istatistik)                                                                                 \
    X(googlePlay)                                                                                 \
    X(oyunHakkinda)                                                                               \
    X(oyVer)                                                                                      \
    X(paylas)                                                                                     \
    X(gizlilik)                                                                                   \
    X(cikis)                                                                                      \
    X(dilSecimi)                                                                                  \
    /* tutorial pages */                                                                          \
    X(NasilOynanirAdim1Text)                                                                      \
    X(NasilOynanirAdim2Text)                                                                      \
    X(NasilOynanirAdim3Text)                                                                      \
    X(NasilOynanirAdim4Text)                                                                      \
    X(NasilOynanirAdim5Text)                                                                      \
    X(NasilOynanirAdim6Text)                                                                      \
    X(NasilOynanirAdim7Text)                                                                      \
    X(NasilOynanirAdim8Text)                                                                      \
    X(NasilOynanirAdim9Text)                                                                      \
    /* privacy panel and consent notice */                                                        \
    X(GizlilikMetni)                                                                              \
    X(SartlarMetni)                                                                               \
    X(sartlar)                                                                                    \
    X(kapat)                                                                                      \
    X(GDPR_Metni_Str)                                                                             \
    /* rewarded-advert offers */                                                                  \
    X(ReklamIzleTitle)                                                                            \
    X(ReklamIzleOyunuBitir)                                                                       \
    X(ReklamIzleLambaTitle)                                                                       \
    X(ReklamIzleLambaIptal)                                                                       \
    X(ReklamIzleCanDevam)                                                                         \
    X(ReklamIzleLambaDevam)                                                                       \
    X(ReklamKalmadi)                                                                              \
    /* sharing and the games service */                                                           \
    X(ToShareKonusu_Str)                                                                          \
    X(ToShareMesaji_Str)                                                                          \
    X(RankaUlasilmiyorTitle)                                                                      \
    X(RankaUlasilmiyorMesaj)                                                                      \
    /* settings panel: the labels ending in 1 / 0 follow the state (see LanguageResources) */     \
    X(ayarlarHataGosterimiText1)                                                                  \
    X(ayarlarHataGosterimiText0)                                                                  \
    X(ayarlarTitresimText1)                                                                       \
    X(ayarlarTitresimText0)                                                                       \
    X(ayarlarSesText1)                                                                            \
    X(ayarlarSesText0)                                                                            \
    X(ayarlarTemaText1)                                                                           \
    X(ayarlarTemaText2)                                                                           \
    X(ayarlarBaslik)                                                                              \
    X(ayarlarDilText)                                                                             \
    /* statistics panel captions */                                                               \
    X(oynananOyun)                                                                                \
    X(kazanilanOyun)                                                                              \
    X(enIyiZaman)                                                                                 \
    X(basariYuzdesi)                                                                              \
    X(EnIyiPuan)                                                                                  \
    X(EnIyiAdim)                                                                                  \
    /* the notice that progress is not being saved, and why */                                    \
    X(kayitYapilamiyor)                                                                           \
    X(kayitDiskDolu)                                                                              \
    X(kayitYazilamiyor)                                                                           \
    X(kayitBaskaKopya)                                                                            \
    X(kayitHatasi)                                                                                \
    /* the message when the game met an error and carried on */                                   \
    X(beklenmeyenHataBaslik)                                                                      \
    X(beklenmeyenHataMesaj)                                                                       \
    /* sharing: the note when the message went to the clipboard */                                \
    X(PanoyaKopyalandi)                                                                           \
    /* authoring tools: the puzzle entry tool and the bank checker */                             \
    X(veriGirisiBaslik)                                                                           \
    X(veriGirisiYeni)                                                                             \
    X(veriGirisiKoduGoster)                                                                       \
    X(veriGirisiSabitIsaretle)                                                                    \
    X(veriGirisiSudokuNo)                                                                         \
    X(bankaKontrolBaslik)                                                                         \
    X(bankaKontrolYukle)                                                                          \
    /* house adverts and the advert consent form */                                               \
    X(reklamEtiketi)                                                                              \
    X(reklamTestEtiketi)                                                                          \
    X(reklamOdulBekle)                                                                            \
    X(reklamOdulHazir)                                                                            \
    X(reklamIpucu1)                                                                               \
    X(reklamIpucu2)                                                                               \
    X(reklamIpucu3)                                                                               \
    X(reklamIpucu4)                                                                               \
    X(reklamIpucu5)                                                                               \
    X(reklamIzniBaslik)                                                                           \
    X(reklamIzniMetni)                                                                            \
    X(reklamIzniEvet)                                                                             \
    X(reklamIzniHayir)                                                                            \
    X(reklamIzniAyarlari)                                                                         \
    /* games service: the games panel, its two screens and the achievement catalogue */       \
    X(gsAchievements)                                                                         \
    X(gsLeaderboards)                                                                         \
    X(gsBoardLevel)                                                                           \
    X(gsBoardScore)                                                                           \
    X(gsUnlocked)                                                                             \
    X(gsNoScores)                                                                             \
    X(gsEasyName)                                                                             \
    X(gsEasyDesc)                                                                             \
    X(gsMediumName)                                                                           \
    X(gsMediumDesc)                                                                           \
    X(gsHardName)                                                                             \
    X(gsHardDesc)                                                                             \
    X(gsExpertName)                                                                           \
    X(gsExpertDesc)                                                                           \
    X(gsEasyKingName)                                                                         \
    X(gsEasyKingDesc)                                                                         \
    X(gsMediumKingName)                                                                       \
    X(gsMediumKingDesc)                                                                       \
    X(gsHardKingName)                                                                         \
    X(gsHardKingDesc)                                                                         \
    X(gsExpertKingName)                                                                       \
    X(gsExpertKingDesc)                                                                       \
    X(gsLevel3Name)                                                                           \
    X(gsLevel3Desc)                                                                           \
    X(gsLevel10Name)                                                                          \
    X(gsLevel10Desc)                                                                          \
    X(gsLevel50Name)                                                                          \
    X(gsLevel50Desc)                                                                          \
    X(gsScore100kName)                                                                        \
    X(gsScore100kDesc)                                                                        \
    X(gsScore250kName)                                                                        \
    X(gsScore250kDesc)                                                                        \
    X(gsScore1mName)                                                                          \
    X(gsScore1mDesc)                                                                          \
    X(gsLampCollectorName)                                                                    \
    X(gsLampCollectorDesc)

// Values run from 0 in list order without gaps, since no enumerator is given a number: Devam is 0,
// GameOverFaild 1, GameOverBasarili 2. That makes a key's value usable directly as an array index,
// which is how makeTextColumn places a text in its column. Inserting or moving a key renumbers
// those after it; the columns follow because their entries name keys rather than numbers, but a
// raw number kept from an earlier build would then mean another phrase. The fixed 16-bit type can
// also hold values past the last key, so code that indexes with a key checks it against
// kTextKeyCount first, as makeTextColumn does.
enum class TextKey : std::uint16_t {
// Turns one list item into one enumerator, so X(Devam) becomes "Devam,"; the comma left after the
// last key is legal in an enum. A name listed twice stops the build here as a redefined
// enumerator. The enum is scoped, so short names such as Del, Not and Start need TextKey:: in
// front and do not collide with other identifiers, though a macro of the same name defined before
// this header would still replace them.
#define NINESQUARE_TEXT_KEY_ENUM(name) name,
    // The list expands here, with the helper macro standing in for X, so the helper has to be
    // defined by this point and can be dropped right after. The whole list is one macro body: each
    // of its lines but the last must end in a backslash, and a key added at the end needs one put
    // on the line before it. Notes inside the list have to be block comments, because lines are
    // joined before comments are removed and a // would swallow every key after it.
    NINESQUARE_TEXT_KEYS(NINESQUARE_TEXT_KEY_ENUM)
#undef NINESQUARE_TEXT_KEY_ENUM
};

// Counts the keys by adding one for each: the helper ignores the name and yields +1, so a list of
// three keys would read 0 +1 +1 +1, which is 3. The leading 0 keeps the expression valid even for
// an empty list. As values start at 0 without gaps, the result is also one past the last key, so
// index < kTextKeyCount is the test for a real key. It sizes TextColumn, the ends table of
// PackedColumn and kAllTextKeys, so adding a key grows all of them together. The closing semicolon
// sits on its own line because the #undef before it must have a line to itself.
inline constexpr std::size_t kTextKeyCount = 0
#define NINESQUARE_TEXT_KEY_COUNT(name) +1
    NINESQUARE_TEXT_KEYS(NINESQUARE_TEXT_KEY_COUNT)
#undef NINESQUARE_TEXT_KEY_COUNT
    ;

// Every key in list order, for whoever needs to visit them all.
inline constexpr std::array<TextKey, kTextKeyCount> kAllTextKeys = {
#define NINESQUARE_TEXT_KEY_ITEM(name) TextKey::name,
    NINESQUARE_TEXT_KEYS(NINESQUARE_TEXT_KEY_ITEM)
#undef NINESQUARE_TEXT_KEY_ITEM
};

// The key's name as the catalogue spells it ("Devam"); empty for a value outside the list.
std::string_view textKeyName(TextKey key);

// The key with that exact (case-sensitive) name, if there is one.
std::optional<TextKey> textKeyFromName(std::string_view name);

}  // namespace ninesquare
