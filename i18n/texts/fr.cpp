// The French column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsFr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Saisie de grille"},
    {TextKey::veriGirisiYeni, "Nouvelle saisie"},
    {TextKey::veriGirisiKoduGoster, "Afficher le code"},
    {TextKey::veriGirisiSabitIsaretle, "Marquer les indices"},
    {TextKey::veriGirisiSudokuNo, "Numéro de grille"},
    {TextKey::bankaKontrolBaslik, "Contrôle des grilles"},
    {TextKey::bankaKontrolYukle, "Charger"},
});

}  // namespace ninesquare::text
