// The German column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsGe = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Erfolge"},
    {TextKey::gsLeaderboards, "Bestenlisten"},
    {TextKey::gsBoardLevel, "Höchstes Level"},
    {TextKey::gsBoardScore, "Höchste Punktzahl"},
    {TextKey::gsUnlocked, "Freigeschaltet"},
    {TextKey::gsNoScores, "Noch keine Punkte"},
    {TextKey::gsEasyName, "Leichtes Sudoku"},
    {TextKey::gsEasyDesc, "Löse ein leichtes Rätsel."},
    {TextKey::gsMediumName, "Mittleres Sudoku"},
    {TextKey::gsMediumDesc, "Löse ein mittleres Rätsel."},
    {TextKey::gsHardName, "Schweres Sudoku"},
    {TextKey::gsHardDesc, "Löse ein schweres Rätsel."},
    {TextKey::gsExpertName, "Experten-Sudoku"},
    {TextKey::gsExpertDesc, "Löse ein Experten-Rätsel."},
    {TextKey::gsEasyKingName, "König der leichten Sudokus"},
    {TextKey::gsEasyKingDesc, "Löse 50 leichte Rätsel."},
    {TextKey::gsMediumKingName, "König der mittleren Sudokus"},
    {TextKey::gsMediumKingDesc, "Löse 30 mittlere Rätsel."},
    {TextKey::gsHardKingName, "König der schweren Sudokus"},
    {TextKey::gsHardKingDesc, "Löse 20 schwere Rätsel."},
    {TextKey::gsExpertKingName, "König der Experten-Sudokus"},
    {TextKey::gsExpertKingDesc, "Löse 10 Experten-Rätsel."},
    {TextKey::gsLevel3Name, "Level 3"},
    {TextKey::gsLevel3Desc, "Erreiche Level 3."},
    {TextKey::gsLevel10Name, "Level 10"},
    {TextKey::gsLevel10Desc, "Erreiche Level 10."},
    {TextKey::gsLevel50Name, "Level 50"},
    {TextKey::gsLevel50Desc, "Erreiche Level 50."},
    {TextKey::gsScore100kName, "100.000 Punkte"},
    {TextKey::gsScore100kDesc, "Erreiche insgesamt 100.000 Punkte."},
    {TextKey::gsScore250kName, "250.000 Punkte"},
    {TextKey::gsScore250kDesc, "Erreiche insgesamt 250.000 Punkte."},
    {TextKey::gsScore1mName, "1.000.000 Punkte"},
    {TextKey::gsScore1mDesc, "Erreiche insgesamt 1.000.000 Punkte."},
    {TextKey::gsLampCollectorName, "Lampensammler"},
    {TextKey::gsLampCollectorDesc, "Besitze 100 Lampen."},
});

}  // namespace ninesquare::text
