// The German column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsGe = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Werbung"},
    {TextKey::reklamTestEtiketi, "Testwerbung"},
    {TextKey::reklamOdulBekle, "Bis zum Ende ansehen, um die Belohnung zu erhalten"},
    {TextKey::reklamOdulHazir, "Belohnung verdient! Schließe die Werbung, um sie abzuholen."},
    {TextKey::reklamIpucu1, "Lust auf mehr? Mittel, Schwer und Experte bieten je 100 Rätsel."},
    {TextKey::reklamIpucu2, "Komm jeden Tag wieder: Eine tägliche Belohnung von 2 Lampen wartet auf dich."},
    {TextKey::reklamIpucu3, "Kommst du nicht weiter? Die Lupe schreibt die möglichen Ziffern einer Zelle als Notizen."},
    {TextKey::reklamIpucu4, "Eine Lampe zeigt die richtige Ziffer der gewählten Zelle."},
    {TextKey::reklamIpucu5, "Notiere deine Ideen: Drücke Notiz, dann die Ziffern."},
    {TextKey::reklamIzniBaslik, "Deine Wahl bei Werbung"},
    {TextKey::reklamIzniMetni, "Ninesquare zeigt eigene Werbung: Tipps zum Spiel, auf diesem Gerät gezeichnet. Nichts über dich wird irgendwohin gesendet.\n\nStimmst du personalisierter Werbung und personalisierten Inhalten zu? Ohne deine Zustimmung wird keine Werbung gezeigt, und ihre Belohnungen (ein Herz, Lampen) können nicht verdient werden.\n\nDu kannst deine Wahl jederzeit unter Datenschutz ändern."},
    {TextKey::reklamIzniEvet, "Zustimmen"},
    {TextKey::reklamIzniHayir, "Nicht zustimmen"},
    {TextKey::reklamIzniAyarlari, "Werbeeinstellungen"},
});

}  // namespace ninesquare::text
