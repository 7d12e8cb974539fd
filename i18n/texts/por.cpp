// The Portuguese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsPor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Conquistas"},
    {TextKey::gsLeaderboards, "Classificações"},
    {TextKey::gsBoardLevel, "Nível mais alto"},
    {TextKey::gsBoardScore, "Maior pontuação"},
    {TextKey::gsUnlocked, "Desbloqueada"},
    {TextKey::gsNoScores, "Ainda não há pontuações"},
    {TextKey::gsEasyName, "Sudoku fácil"},
    {TextKey::gsEasyDesc, "Resolva um sudoku fácil."},
    {TextKey::gsMediumName, "Sudoku médio"},
    {TextKey::gsMediumDesc, "Resolva um sudoku médio."},
    {TextKey::gsHardName, "Sudoku difícil"},
    {TextKey::gsHardDesc, "Resolva um sudoku difícil."},
    {TextKey::gsExpertName, "Sudoku especialista"},
    {TextKey::gsExpertDesc, "Resolva um sudoku especialista."},
    {TextKey::gsEasyKingName, "Rei do sudoku fácil"},
    {TextKey::gsEasyKingDesc, "Resolva 50 sudokus fáceis."},
    {TextKey::gsMediumKingName, "Rei do sudoku médio"},
    {TextKey::gsMediumKingDesc, "Resolva 30 sudokus médios."},
    {TextKey::gsHardKingName, "Rei do sudoku difícil"},
    {TextKey::gsHardKingDesc, "Resolva 20 sudokus difíceis."},
    {TextKey::gsExpertKingName, "Rei do sudoku especialista"},
    {TextKey::gsExpertKingDesc, "Resolva 10 sudokus especialistas."},
    {TextKey::gsLevel3Name, "Nível 3"},
    {TextKey::gsLevel3Desc, "Alcance o nível 3."},
    {TextKey::gsLevel10Name, "Nível 10"},
    {TextKey::gsLevel10Desc, "Alcance o nível 10."},
    {TextKey::gsLevel50Name, "Nível 50"},
    {TextKey::gsLevel50Desc, "Alcance o nível 50."},
    {TextKey::gsScore100kName, "100.000 pontos"},
    {TextKey::gsScore100kDesc, "Alcance uma pontuação total de 100.000."},
    {TextKey::gsScore250kName, "250.000 pontos"},
    {TextKey::gsScore250kDesc, "Alcance uma pontuação total de 250.000."},
    {TextKey::gsScore1mName, "1.000.000 de pontos"},
    {TextKey::gsScore1mDesc, "Alcance uma pontuação total de 1.000.000."},
    {TextKey::gsLampCollectorName, "Colecionador de lâmpadas"},
    {TextKey::gsLampCollectorDesc, "Tenha 100 lâmpadas."},
});

}  // namespace ninesquare::text
