// The Russian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsRus = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Ваш прогресс не сохраняется."},
    {TextKey::kayitDiskDolu, "Диск заполнен."},
    {TextKey::kayitYazilamiyor, "Невозможно записать файл игры."},
    {TextKey::kayitBaskaKopya, "Файл используется другой копией игры."},
    {TextKey::kayitHatasi, "Не удалось сохранить. Игра продолжает попытки."},
});

}  // namespace ninesquare::text
