// The Italian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsIt = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Inserimento sudoku"},
    {TextKey::veriGirisiYeni, "Nuovo inserimento"},
    {TextKey::veriGirisiKoduGoster, "Mostra codice"},
    {TextKey::veriGirisiSabitIsaretle, "Segna i numeri dati"},
    {TextKey::veriGirisiSudokuNo, "Numero del sudoku"},
    {TextKey::bankaKontrolBaslik, "Controllo dell'archivio"},
    {TextKey::bankaKontrolYukle, "Carica"},
});

}  // namespace ninesquare::text
