// The Russian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsRus = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Ввод головоломки"},
    {TextKey::veriGirisiYeni, "Новый ввод"},
    {TextKey::veriGirisiKoduGoster, "Показать код"},
    {TextKey::veriGirisiSabitIsaretle, "Отметить подсказки"},
    {TextKey::veriGirisiSudokuNo, "Номер головоломки"},
    {TextKey::bankaKontrolBaslik, "Проверка банка"},
    {TextKey::bankaKontrolYukle, "Загрузить"},
});

}  // namespace ninesquare::text
