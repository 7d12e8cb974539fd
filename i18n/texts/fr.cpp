// The French column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsFr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Pub"},
    {TextKey::reklamTestEtiketi, "Pub de test"},
    {TextKey::reklamOdulBekle, "Regardez jusqu’au bout pour gagner votre récompense"},
    {TextKey::reklamOdulHazir, "Récompense gagnée ! Fermez la pub pour la recevoir."},
    {TextKey::reklamIpucu1, "Envie de plus ? Moyen, Difficile et Expert proposent 100 grilles chacun."},
    {TextKey::reklamIpucu2, "Revenez chaque jour : une récompense quotidienne de 2 lampes vous attend."},
    {TextKey::reklamIpucu3, "Bloqué ? La loupe écrit en notes les chiffres possibles d’une case."},
    {TextKey::reklamIpucu4, "Une lampe révèle le bon chiffre de la case choisie."},
    {TextKey::reklamIpucu5, "Notez vos idées : appuyez sur Note, puis sur les chiffres."},
    {TextKey::reklamIzniBaslik, "Votre choix de publicités"},
    {TextKey::reklamIzniMetni, "Ninesquare affiche ses propres publicités : des astuces sur le jeu, dessinées sur cet appareil. Rien vous concernant n’est envoyé nulle part.\n\nAcceptez-vous les publicités et contenus personnalisés ? Sans votre consentement, aucune publicité n’est affichée et leurs récompenses (un cœur, des lampes) ne peuvent pas être gagnées.\n\nVous pouvez modifier votre choix à tout moment dans Confidentialité."},
    {TextKey::reklamIzniEvet, "Accepter"},
    {TextKey::reklamIzniHayir, "Refuser"},
    {TextKey::reklamIzniAyarlari, "Choix des publicités"},
});

}  // namespace ninesquare::text
