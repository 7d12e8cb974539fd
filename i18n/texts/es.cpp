// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsEs = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Tu progreso no se está guardando."},
    {TextKey::kayitDiskDolu, "El disco está lleno."},
    {TextKey::kayitYazilamiyor, "No se puede escribir el archivo del juego."},
    {TextKey::kayitBaskaKopya, "Otra copia del juego está usando su archivo."},
    {TextKey::kayitHatasi, "No se pudo guardar. El juego lo sigue intentando."},
});

}  // namespace ninesquare::text
