// The Italian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsIt = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "I tuoi progressi non vengono salvati."},
    {TextKey::kayitDiskDolu, "Il disco è pieno."},
    {TextKey::kayitYazilamiyor, "Impossibile scrivere il file del gioco."},
    {TextKey::kayitBaskaKopya, "Un'altra copia del gioco sta usando il file."},
    {TextKey::kayitHatasi, "Salvataggio non riuscito. Il gioco continua a riprovare."},
});

}  // namespace ninesquare::text
