// The Portuguese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsPor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Anúncio"},
    {TextKey::reklamTestEtiketi, "Anúncio de teste"},
    {TextKey::reklamOdulBekle, "Assista até o fim para ganhar sua recompensa"},
    {TextKey::reklamOdulHazir, "Recompensa ganha! Feche o anúncio para recebê-la."},
    {TextKey::reklamIpucu1, "Quer mais? Médio, Difícil e Especialista têm 100 quebra-cabeças cada."},
    {TextKey::reklamIpucu2, "Volte todos os dias: uma recompensa diária de 2 lâmpadas espera por você."},
    {TextKey::reklamIpucu3, "Travou? A lupa escreve como notas os dígitos possíveis de uma célula."},
    {TextKey::reklamIpucu4, "Uma lâmpada mostra o dígito certo da célula escolhida."},
    {TextKey::reklamIpucu5, "Anote suas ideias: toque em Nota e depois nos dígitos."},
    {TextKey::reklamIzniBaslik, "Sua escolha de anúncios"},
    {TextKey::reklamIzniMetni, "O Ninesquare mostra seus próprios anúncios: dicas sobre o jogo, desenhadas neste aparelho. Nada sobre você é enviado a lugar nenhum.\n\nVocê aceita anúncios e conteúdo personalizados? Sem o seu consentimento nenhum anúncio é mostrado, e as recompensas deles (um coração, lâmpadas) não podem ser ganhas.\n\nVocê pode mudar sua escolha a qualquer momento em Privacidade."},
    {TextKey::reklamIzniEvet, "Aceitar"},
    {TextKey::reklamIzniHayir, "Não aceitar"},
    {TextKey::reklamIzniAyarlari, "Opções de anúncios"},
});

}  // namespace ninesquare::text
