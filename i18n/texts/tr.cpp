// The Turkish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsTr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Bulmaca girişi"},
    {TextKey::veriGirisiYeni, "Yeni giriş"},
    {TextKey::veriGirisiKoduGoster, "Kodu göster"},
    {TextKey::veriGirisiSabitIsaretle, "Sabitleri işaretle"},
    {TextKey::veriGirisiSudokuNo, "Bulmaca numarası"},
    {TextKey::bankaKontrolBaslik, "Bulmaca bankası denetimi"},
    {TextKey::bankaKontrolYukle, "Yükle"},
});

}  // namespace ninesquare::text
