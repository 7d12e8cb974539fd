// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsEs = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Entrada de sudokus"},
    {TextKey::veriGirisiYeni, "Nueva entrada"},
    {TextKey::veriGirisiKoduGoster, "Mostrar código"},
    {TextKey::veriGirisiSabitIsaretle, "Marcar pistas"},
    {TextKey::veriGirisiSudokuNo, "Número de sudoku"},
    {TextKey::bankaKontrolBaslik, "Revisión del banco"},
    {TextKey::bankaKontrolYukle, "Cargar"},
});

}  // namespace ninesquare::text
