// The German column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsGe = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Dein Fortschritt wird nicht gespeichert."},
    {TextKey::kayitDiskDolu, "Der Datenträger ist voll."},
    {TextKey::kayitYazilamiyor, "Die Datei des Spiels kann nicht geschrieben werden."},
    {TextKey::kayitBaskaKopya, "Eine andere Kopie des Spiels nutzt die Datei."},
    {TextKey::kayitHatasi, "Speichern fehlgeschlagen. Das Spiel versucht es weiter."},
});

}  // namespace ninesquare::text
