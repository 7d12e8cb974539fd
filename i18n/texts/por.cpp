// The Portuguese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsPor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Entrada de sudokus"},
    {TextKey::veriGirisiYeni, "Nova entrada"},
    {TextKey::veriGirisiKoduGoster, "Mostrar código"},
    {TextKey::veriGirisiSabitIsaretle, "Marcar pistas"},
    {TextKey::veriGirisiSudokuNo, "Número do sudoku"},
    {TextKey::bankaKontrolBaslik, "Verificação do banco"},
    {TextKey::bankaKontrolYukle, "Carregar"},
});

}  // namespace ninesquare::text
