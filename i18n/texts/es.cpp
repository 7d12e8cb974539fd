// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsEs = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Logros"},
    {TextKey::gsLeaderboards, "Clasificaciones"},
    {TextKey::gsBoardLevel, "Nivel más alto"},
    {TextKey::gsBoardScore, "Mejor puntuación"},
    {TextKey::gsUnlocked, "Desbloqueado"},
    {TextKey::gsNoScores, "Aún no hay puntuaciones"},
    {TextKey::gsEasyName, "Sudoku fácil"},
    {TextKey::gsEasyDesc, "Resuelve un sudoku fácil."},
    {TextKey::gsMediumName, "Sudoku medio"},
    {TextKey::gsMediumDesc, "Resuelve un sudoku medio."},
    {TextKey::gsHardName, "Sudoku difícil"},
    {TextKey::gsHardDesc, "Resuelve un sudoku difícil."},
    {TextKey::gsExpertName, "Sudoku experto"},
    {TextKey::gsExpertDesc, "Resuelve un sudoku experto."},
    {TextKey::gsEasyKingName, "Rey del sudoku fácil"},
    {TextKey::gsEasyKingDesc, "Resuelve 50 sudokus fáciles."},
    {TextKey::gsMediumKingName, "Rey del sudoku medio"},
    {TextKey::gsMediumKingDesc, "Resuelve 30 sudokus medios."},
    {TextKey::gsHardKingName, "Rey del sudoku difícil"},
    {TextKey::gsHardKingDesc, "Resuelve 20 sudokus difíciles."},
    {TextKey::gsExpertKingName, "Rey del sudoku experto"},
    {TextKey::gsExpertKingDesc, "Resuelve 10 sudokus expertos."},
    {TextKey::gsLevel3Name, "Nivel 3"},
    {TextKey::gsLevel3Desc, "Alcanza el nivel 3."},
    {TextKey::gsLevel10Name, "Nivel 10"},
    {TextKey::gsLevel10Desc, "Alcanza el nivel 10."},
    {TextKey::gsLevel50Name, "Nivel 50"},
    {TextKey::gsLevel50Desc, "Alcanza el nivel 50."},
    {TextKey::gsScore100kName, "100.000 puntos"},
    {TextKey::gsScore100kDesc, "Alcanza una puntuación total de 100.000."},
    {TextKey::gsScore250kName, "250.000 puntos"},
    {TextKey::gsScore250kDesc, "Alcanza una puntuación total de 250.000."},
    {TextKey::gsScore1mName, "1.000.000 de puntos"},
    {TextKey::gsScore1mDesc, "Alcanza una puntuación total de 1.000.000."},
    {TextKey::gsLampCollectorName, "Coleccionista de lámparas"},
    {TextKey::gsLampCollectorDesc, "Ten 100 lámparas."},
});

}  // namespace ninesquare::text
