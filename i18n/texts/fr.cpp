// The French column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsFr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Votre progression n’est pas enregistrée."},
    {TextKey::kayitDiskDolu, "Le disque est plein."},
    {TextKey::kayitYazilamiyor, "Le fichier du jeu ne peut pas être écrit."},
    {TextKey::kayitBaskaKopya, "Une autre copie du jeu utilise son fichier."},
    {TextKey::kayitHatasi, "L’enregistrement a échoué. Le jeu réessaie."},
});

}  // namespace ninesquare::text
