// The Italian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsIt = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Pubblicità"},
    {TextKey::reklamTestEtiketi, "Pubblicità di prova"},
    {TextKey::reklamOdulBekle, "Guarda fino alla fine per ottenere il premio"},
    {TextKey::reklamOdulHazir, "Premio ottenuto! Chiudi la pubblicità per riceverlo."},
    {TextKey::reklamIpucu1, "Vuoi di più? Medio, Difficile ed Esperto hanno 100 sudoku ciascuno."},
    {TextKey::reklamIpucu2, "Torna ogni giorno: ti aspetta un premio giornaliero di 2 lampade."},
    {TextKey::reklamIpucu3, "Bloccato? La lente scrive come note le cifre possibili di una casella."},
    {TextKey::reklamIpucu4, "Una lampada mostra la cifra giusta della casella scelta."},
    {TextKey::reklamIpucu5, "Annota le tue idee: premi Nota, poi le cifre."},
    {TextKey::reklamIzniBaslik, "La tua scelta sulla pubblicità"},
    {TextKey::reklamIzniMetni, "Ninesquare mostra pubblicità proprie: consigli sul gioco, disegnati su questo dispositivo. Nulla su di te viene inviato da nessuna parte.\n\nAcconsenti a pubblicità e contenuti personalizzati? Senza il tuo consenso non viene mostrata alcuna pubblicità e i suoi premi (un cuore, lampade) non si possono ottenere.\n\nPuoi cambiare la tua scelta in qualsiasi momento in Privacy."},
    {TextKey::reklamIzniEvet, "Acconsento"},
    {TextKey::reklamIzniHayir, "Non acconsento"},
    {TextKey::reklamIzniAyarlari, "Scelte sulla pubblicità"},
});

}  // namespace ninesquare::text
