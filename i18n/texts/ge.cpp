// The German column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsGe = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Rätseleingabe"},
    {TextKey::veriGirisiYeni, "Neue Eingabe"},
    {TextKey::veriGirisiKoduGoster, "Code zeigen"},
    {TextKey::veriGirisiSabitIsaretle, "Vorgaben markieren"},
    {TextKey::veriGirisiSudokuNo, "Rätselnummer"},
    {TextKey::bankaKontrolBaslik, "Rätselbank prüfen"},
    {TextKey::bankaKontrolYukle, "Laden"},
});

}  // namespace ninesquare::text
