// The Turkish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsTr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Başarımlar"},
    {TextKey::gsLeaderboards, "Liderlik Tabloları"},
    {TextKey::gsBoardLevel, "En Yüksek Seviye"},
    {TextKey::gsBoardScore, "En Yüksek Puan"},
    {TextKey::gsUnlocked, "Kazanıldı"},
    {TextKey::gsNoScores, "Henüz puan yok"},
    {TextKey::gsEasyName, "Kolay Sudoku"},
    {TextKey::gsEasyDesc, "Kolay bir bulmaca çöz."},
    {TextKey::gsMediumName, "Orta Sudoku"},
    {TextKey::gsMediumDesc, "Orta bir bulmaca çöz."},
    {TextKey::gsHardName, "Zor Sudoku"},
    {TextKey::gsHardDesc, "Zor bir bulmaca çöz."},
    {TextKey::gsExpertName, "Uzman Sudoku"},
    {TextKey::gsExpertDesc, "Uzman bir bulmaca çöz."},
    {TextKey::gsEasyKingName, "Kolay Sudoku Kralı"},
    {TextKey::gsEasyKingDesc, "50 kolay bulmaca çöz."},
    {TextKey::gsMediumKingName, "Orta Sudoku Kralı"},
    {TextKey::gsMediumKingDesc, "30 orta bulmaca çöz."},
    {TextKey::gsHardKingName, "Zor Sudoku Kralı"},
    {TextKey::gsHardKingDesc, "20 zor bulmaca çöz."},
    {TextKey::gsExpertKingName, "Uzman Sudoku Kralı"},
    {TextKey::gsExpertKingDesc, "10 uzman bulmaca çöz."},
    {TextKey::gsLevel3Name, "Seviye 3"},
    {TextKey::gsLevel3Desc, "3. seviyeye ulaş."},
    {TextKey::gsLevel10Name, "Seviye 10"},
    {TextKey::gsLevel10Desc, "10. seviyeye ulaş."},
    {TextKey::gsLevel50Name, "Seviye 50"},
    {TextKey::gsLevel50Desc, "50. seviyeye ulaş."},
    {TextKey::gsScore100kName, "100.000 Puan"},
    {TextKey::gsScore100kDesc, "Toplam 100.000 puana ulaş."},
    {TextKey::gsScore250kName, "250.000 Puan"},
    {TextKey::gsScore250kDesc, "Toplam 250.000 puana ulaş."},
    {TextKey::gsScore1mName, "1.000.000 Puan"},
    {TextKey::gsScore1mDesc, "Toplam 1.000.000 puana ulaş."},
    {TextKey::gsLampCollectorName, "Lamba Koleksiyoncusu"},
    {TextKey::gsLampCollectorDesc, "100 lambaya sahip ol."},
});

}  // namespace ninesquare::text
