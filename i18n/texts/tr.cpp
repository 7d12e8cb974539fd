// The Turkish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsTr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "İlerlemeniz kaydedilmiyor."},
    {TextKey::kayitDiskDolu, "Disk dolu."},
    {TextKey::kayitYazilamiyor, "Oyunun dosyasına yazılamıyor."},
    {TextKey::kayitBaskaKopya, "Oyunun başka bir kopyası dosyayı kullanıyor."},
    {TextKey::kayitHatasi, "Kayıt başarısız. Oyun denemeye devam ediyor."},
});

}  // namespace ninesquare::text
