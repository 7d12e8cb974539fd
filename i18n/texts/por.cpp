// The Portuguese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsPor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Seu progresso não está sendo salvo."},
    {TextKey::kayitDiskDolu, "O disco está cheio."},
    {TextKey::kayitYazilamiyor, "Não é possível gravar o arquivo do jogo."},
    {TextKey::kayitBaskaKopya, "Outra cópia do jogo está usando o arquivo."},
    {TextKey::kayitHatasi, "Falha ao salvar. O jogo continua tentando."},
});

}  // namespace ninesquare::text
