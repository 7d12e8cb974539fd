// The French column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsFr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Succès"},
    {TextKey::gsLeaderboards, "Classements"},
    {TextKey::gsBoardLevel, "Niveau le plus haut"},
    {TextKey::gsBoardScore, "Meilleur score"},
    {TextKey::gsUnlocked, "Débloqué"},
    {TextKey::gsNoScores, "Aucun score pour l'instant"},
    {TextKey::gsEasyName, "Sudoku facile"},
    {TextKey::gsEasyDesc, "Résolvez une grille facile."},
    {TextKey::gsMediumName, "Sudoku moyen"},
    {TextKey::gsMediumDesc, "Résolvez une grille moyenne."},
    {TextKey::gsHardName, "Sudoku difficile"},
    {TextKey::gsHardDesc, "Résolvez une grille difficile."},
    {TextKey::gsExpertName, "Sudoku expert"},
    {TextKey::gsExpertDesc, "Résolvez une grille experte."},
    {TextKey::gsEasyKingName, "Roi du sudoku facile"},
    {TextKey::gsEasyKingDesc, "Résolvez 50 grilles faciles."},
    {TextKey::gsMediumKingName, "Roi du sudoku moyen"},
    {TextKey::gsMediumKingDesc, "Résolvez 30 grilles moyennes."},
    {TextKey::gsHardKingName, "Roi du sudoku difficile"},
    {TextKey::gsHardKingDesc, "Résolvez 20 grilles difficiles."},
    {TextKey::gsExpertKingName, "Roi du sudoku expert"},
    {TextKey::gsExpertKingDesc, "Résolvez 10 grilles expertes."},
    {TextKey::gsLevel3Name, "Niveau 3"},
    {TextKey::gsLevel3Desc, "Atteignez le niveau 3."},
    {TextKey::gsLevel10Name, "Niveau 10"},
    {TextKey::gsLevel10Desc, "Atteignez le niveau 10."},
    {TextKey::gsLevel50Name, "Niveau 50"},
    {TextKey::gsLevel50Desc, "Atteignez le niveau 50."},
    {TextKey::gsScore100kName, "100 000 points"},
    {TextKey::gsScore100kDesc, "Atteignez un score total de 100 000."},
    {TextKey::gsScore250kName, "250 000 points"},
    {TextKey::gsScore250kDesc, "Atteignez un score total de 250 000."},
    {TextKey::gsScore1mName, "1 000 000 points"},
    {TextKey::gsScore1mDesc, "Atteignez un score total de 1 000 000."},
    {TextKey::gsLampCollectorName, "Collectionneur de lampes"},
    {TextKey::gsLampCollectorDesc, "Possédez 100 lampes."},
});

}  // namespace ninesquare::text
