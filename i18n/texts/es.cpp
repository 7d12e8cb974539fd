// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsEs = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Anuncio"},
    {TextKey::reklamTestEtiketi, "Anuncio de prueba"},
    {TextKey::reklamOdulBekle, "Míralo hasta el final para ganar tu recompensa"},
    {TextKey::reklamOdulHazir, "¡Recompensa ganada! Cierra el anuncio para recibirla."},
    {TextKey::reklamIpucu1, "¿Quieres más? Medio, Difícil y Experto tienen 100 sudokus cada uno."},
    {TextKey::reklamIpucu2, "Vuelve cada día: te espera una recompensa diaria de 2 lámparas."},
    {TextKey::reklamIpucu3, "¿Atascado? La lupa escribe como notas los dígitos posibles de una casilla."},
    {TextKey::reklamIpucu4, "Una lámpara muestra el dígito correcto de la casilla elegida."},
    {TextKey::reklamIpucu5, "Anota tus ideas: pulsa Nota y luego los dígitos."},
    {TextKey::reklamIzniBaslik, "Tu elección de anuncios"},
    {TextKey::reklamIzniMetni, "Ninesquare muestra sus propios anuncios: consejos sobre el juego, dibujados en este dispositivo. No se envía nada sobre ti a ningún sitio.\n\n¿Aceptas anuncios y contenido personalizados? Sin tu consentimiento no se muestran anuncios y sus recompensas (un corazón, lámparas) no se pueden ganar.\n\nPuedes cambiar tu elección en cualquier momento en Privacidad."},
    {TextKey::reklamIzniEvet, "Aceptar"},
    {TextKey::reklamIzniHayir, "No aceptar"},
    {TextKey::reklamIzniAyarlari, "Opciones de anuncios"},
});

}  // namespace ninesquare::text
