// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// The legal texts keep the English form: two line breaks, the title, a blank line.
constexpr std::string_view kPrivacyPolicy =
    "\n\nPolítica de privacidad\n\n"
    "Fecha de entrada en vigor: 2026-12-23\n\n"
    "Ninesquare es un juego de Sudoku creado por " NINESQUARE_MAKER_NAME " («nosotros»). Esta "
    "política explica qué guarda el juego, dónde lo guarda y por qué nada sale de tu "
    "dispositivo.\n\n"
    "Recopilación y uso de la información\n"
    "El juego no te pide tu nombre, tu correo electrónico, tu ubicación ni ningún otro dato "
    "personal, y no recopilamos ninguno. Lo que el juego recuerda (tus ajustes, tu progreso, tu "
    "nivel y tu puntuación, los récords de cada sudoku, la partida sin terminar que puedes "
    "continuar y tu elección sobre los anuncios personalizados) se guarda solo en un archivo local "
    "de tu dispositivo: en la versión de escritorio, una pequeña base de datos SQLite del propio "
    "juego; en la versión de navegador, el almacenamiento local del navegador para este sitio. "
    "Nunca se envía ni a nosotros ni a nadie, y al borrar los datos del juego en tu dispositivo "
    "desaparece.\n"
    "Solo se comparte algo cuando tú lo pides: en el escritorio, «Compartir» copia un mensaje corto "
    "y el enlace a la página del juego en la tienda en tu portapapeles; en la versión de navegador "
    "los entrega a la función de compartir de tu dispositivo. Solo van adonde tú los envíes.\n\n"
    "Cookies\n"
    "El juego no usa cookies ni lee ningún identificador publicitario. La versión de navegador "
    "guarda sus datos en el almacenamiento local del navegador para este sitio, que se queda en tu "
    "dispositivo.\n\n"
    "Proveedores de servicios\n"
    "El juego no usa servicios de otras empresas. Sus anuncios y su servicio de juegos son suyos y "
    "funcionan en tu dispositivo:\n"
    "- Anuncios: el juego solo muestra anuncios propios (consejos sobre sus funciones, las otras "
    "dificultades y las lámparas diarias), que dibuja él mismo. No se contacta con ninguna red "
    "publicitaria, no se lee ningún identificador publicitario y no se envía a ninguna parte nada "
    "sobre ti. El juego te pregunta si aceptas los datos, anuncios y contenidos personalizados, y "
    "guarda tu elección en su archivo local. Si no lo aceptas, no se ofrecen anuncios con premio y "
    "sus premios no se pueden ganar.\n"
    "- Servicio de juegos: los logros y las clasificaciones los guarda un servicio de juegos local "
    "del propio juego, en un archivo aparte junto a los datos del juego en este equipo, con tu "
    "nombre de usuario del sistema (o un nombre visible que fije la instalación). No se envía nada "
    "a ninguna parte, y al borrar los datos del juego también desaparecen.\n\n"
    "Seguridad\n"
    "Tus datos de juego se quedan en tu dispositivo y los protege su propia seguridad, como el "
    "bloqueo de pantalla y las cuentas de usuario. Los archivos no están cifrados y no contienen "
    "nada delicado: ajustes, puntuaciones, logros y el tablero de una partida sin terminar. El "
    "juego no envía nada por internet, así que nada puede leerse por el camino. Aun así, ninguna "
    "forma de guardar datos es totalmente segura, por lo que no podemos prometer una seguridad "
    "absoluta.\n\n"
    "Enlaces a otros sitios\n"
    "«Acerca del juego» y «Valorar el juego» abren la página del juego en la tienda. Esa página no "
    "la gestionamos nosotros y tiene su propia política de privacidad; no controlamos lo que "
    "recopila y te recomendamos leer su política. El juego no deja allí ninguna cookie.\n\n"
    "Privacidad de los niños\n"
    "El juego no pide a nadie su edad ni sus datos personales, y no recopilamos a sabiendas "
    "información personal de niños menores de 13 años ni de nadie más. Nada de lo que un niño hace "
    "en el juego sale del dispositivo. Si eres madre, padre o tutor y tienes alguna pregunta sobre "
    "esto, escríbenos y te ayudaremos con gusto.\n\n"
    "Cambios en esta política de privacidad\n"
    "Podemos actualizar esta política de vez en cuando. Cada versión nueva llega con una "
    "actualización del juego y lleva una nueva fecha de entrada en vigor, así que échale un vistazo "
    "de vez en cuando. Los cambios rigen desde la fecha que indican.\n\n"
    "Contacto\n"
    "Si tienes alguna pregunta o sugerencia sobre esta política de privacidad, escríbenos a "
    NINESQUARE_CONTACT_ADDRESS ".";

// The pieces are joined into one literal by the compiler, so NINESQUARE_MAKER_NAME and
// NINESQUARE_CONTACT_ADDRESS must expand to string literals; a variable or function call there
// would not compile. Nothing is inserted at a join, so a piece that stops in mid-sentence has to
// end with its own space, or two words run together. One \n follows a section heading and \n\n
// closes a section. The buttons quoted here repeat the texts of TextKey::oyunHakkinda and
// TextKey::oyVer letter for letter, so renaming either label means editing this text and the
// privacy policy too. The effective date is also written out separately in each of the two texts.
constexpr std::string_view kTermsOfUse =
    "\n\nTérminos y condiciones\n\n"
    "Fecha de entrada en vigor: 2026-12-23\n\n"
    "Estos términos se aplican cuando instalas o juegas a Ninesquare, un juego de Sudoku creado por "
    NINESQUARE_MAKER_NAME " («nosotros»). Léelos antes de jugar; si no estás de acuerdo con ellos, "
    "no uses el juego.\n\n"
    "Uso y copia del juego\n"
    "Puedes instalar el juego y jugar en tus propios dispositivos. El juego, sus sudokus, imágenes "
    "y textos nos pertenecen. Salvo que lo permitamos por escrito, no puedes vender el juego ni "
    "ninguna parte de él, repartir copias, hacer pasar una versión modificada por la nuestra ni "
    "usar el nombre del juego o el nuestro de forma que parezca que hemos creado o respaldado algo "
    "que no es nuestro.\n\n"
    "Tu progreso\n"
    "El juego guarda sus ajustes, tu progreso, tus récords y la partida guardada en un archivo "
    "local de tu dispositivo, y sus logros y clasificaciones en un archivo aparte junto a él (ver "
    "la política de privacidad). Si se borran esos archivos o los datos del juego, tu progreso se "
    "pierde y no podemos recuperarlo.\n\n"
    "Anuncios y servicio de juegos\n"
    "El juego funciona sin conexión a internet. Sus anuncios son anuncios propios y sus logros y "
    "clasificaciones los guarda un servicio de juegos local en tu dispositivo; ninguno de los dos "
    "necesita conexión ni implica a otra empresa. Los premios de los anuncios solo se pueden ganar "
    "si has dado tu consentimiento y se ofrece un anuncio con premio. Solo la página de la tienda "
    "que abren «Acerca del juego» y «Valorar el juego» necesita conexión.\n\n"
    "Sin garantía\n"
    "Hacemos el juego con cuidado, pero se ofrece tal cual, sin ninguna garantía. En la medida en "
    "que la ley lo permita, no somos responsables de las pérdidas que cause su uso, como un "
    "progreso perdido. Podemos cambiar o mejorar el juego, o dejar de ofrecerlo, en cualquier "
    "momento.\n\n"
    "Cambios en estos términos\n"
    "Podemos actualizar estos términos de vez en cuando. Cada versión nueva llega con una "
    "actualización del juego y lleva una nueva fecha de entrada en vigor, así que échales un "
    "vistazo de vez en cuando. Los cambios rigen desde la fecha que indican.\n\n"
    "Contacto\n"
    "Si tienes alguna pregunta o sugerencia sobre estos términos, escríbenos a "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Los anuncios con premio no aparecen si no aceptas los datos, anuncios y contenidos "
    "personalizados, o si desactivas los proveedores.\r\n\r\n"
    "Entonces no se pueden ganar sus premios.";

// Names in braces are slots and must keep their exact spelling in translation. The unit texts
// start in lower case and carry their article because they are worded to stand inside a sentence:
// with 4 for {n}, nextStepRow gives "la fila 4", and nextStepFullHouse then reads "en la fila 4
// solo queda una casilla vacía". A \n inside a button label is a deliberate second line. Some
// entries quote others: nextStepTip names the caption "Paso", reklamIpucu1 repeats the three
// difficulty labels, and reklamIzniMetni sends the player to "Privacidad", the text of
// TextKey::gizlilik. Change such a label and its mentions together.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Continuar"},
    {TextKey::GameOverFaild, "Sudoku fallido."},
    {TextKey::GameOverBasarili, "Sudoku completado."},
    {TextKey::TimeOver, "El tiempo se acabó"},
    {TextKey::odulAldiniz, "Premio diario."},
    {TextKey::reklamIzlemeOduluAldiniz, "Premio por anuncio"},
    {TextKey::Del, "Borrar"},
    {TextKey::Not, "Nota"},
    {TextKey::Start, "¡Vamos!"},
    {TextKey::NameGuest, "Invitado"},
    {TextKey::hamle, "Jugadas"},

    {TextKey::SonOyunaDevamTitle, "Hay una partida sin terminar."},
    {TextKey::SonOyunaDevamText, "¿Quieres continuar la partida?"},
    {TextKey::FarkliOyun, "Otra partida"},
    {TextKey::Evet, "Sí"},
    {TextKey::ayniOyunTekrarOyna, "La misma partida volverá a empezar"},
    {TextKey::Iptal, "Cancelar"},
    {TextKey::Tekrarla, "Otra vez"},

    {TextKey::puanPanelOyun, "Partida completada"},
    {TextKey::puanPanelZorluk, "Dificultad"},
    {TextKey::puanPanelCan, "Corazones restantes"},
    {TextKey::puanPanelOyunSuresi, "Tiempo de juego"},
    {TextKey::puanPanelKazanilan, "Puntos ganados"},
    {TextKey::TekrarOyna, "Misma partida"},
    {TextKey::YeniOyun, "Nueva partida"},
    {TextKey::puanPanelTebrikler, "¡Felicidades!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "¡Tienes que practicar un poco más!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Has sacado muy pocos puntos"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "¡Qué puntuación tan miserable!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Puntos negativos. ¡Bravo!"},
    {TextKey::LevelUp, "Has subido de nivel"},
    {TextKey::totalScore, "Puntos"},

    {TextKey::votePanel_Title, "Valora el juego"},
    {TextKey::votePanel_Text,
     "Si te gusta nuestro juego, ¿quieres valorarlo y dar tu opinión en Google Play?"},
    {TextKey::votePanel_buttonIstemiyorum, "No, gracias"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Más tarde\nRecuérdamelo"},
    {TextKey::votePanel_buttonIstiyorum, "Valorar en Google Play"},

    {TextKey::OyunModeKolay, "Fácil"},
    {TextKey::OyunModeOrta, "Medio"},
    {TextKey::OyunModeZor, "Duro"},
    {TextKey::OyunModeUzman, "Experto"},

    {TextKey::nasilOynanir, "Cómo jugar"},
    {TextKey::Istatistik, "Estadísticas"},
    {TextKey::googlePlay, "Google Play Juegos\nLogros y clasificaciones"},
    {TextKey::oyunHakkinda, "Acerca del juego"},
    {TextKey::oyVer, "Valorar el juego"},
    {TextKey::paylas, "Compartir"},
    {TextKey::gizlilik, "Privacidad"},
    {TextKey::cikis, "Salir del juego"},
    {TextKey::dilSecimi, "Idiomas"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku:\n"
     "Es un juego en el que encuentras los números ya fijados en casillas que forman 9 bloques, "
     "9 filas y 9 columnas.\n"
     "Cada bloque, cada fila y cada columna tiene los números del 1 al 9.\n"
     "Un número solo puede aparecer una vez en cada bloque, cada columna y cada fila."},
    {TextKey::NasilOynanirAdim2Text,
     "El objetivo del juego:\n"
     "Encontrar los números que faltan en el tablero.\n"
     "Para jugar:\n"
     "Toca una casilla para elegirla.\n"
     "Su bloque, su fila y su columna se muestran en otros colores."},
    {TextKey::NasilOynanirAdim3Text,
     "Después toca un número de la fila de abajo para escribirlo.\n"
     "El número de arriba es el que escribes y el de abajo indica cuántos quedan."},
    {TextKey::NasilOynanirAdim4Text,
     "Botón Deshacer\n"
     "Si notas que te has equivocado, puedes deshacer tus jugadas con el botón «Deshacer». Lo que "
     "escribas como nota no se puede deshacer. El contador de jugadas sigue avanzando con cada "
     "deshacer."},
    {TextKey::NasilOynanirAdim5Text,
     "Botón Borrar\n"
     "Si ves un número equivocado, elige su casilla y bórralo con «Borrar». En una casilla vacía "
     "se borran las notas. Cada borrado también cuenta como una jugada."},
    {TextKey::NasilOynanirAdim6Text,
     "Botón Nota\n"
     "Activa «Nota» para escribir tus suposiciones como notas en la casilla elegida."},
    {TextKey::NasilOynanirAdim7Text,
     "Botón Comprobar\n"
     "Con este botón compruebas tu solución cuando quieras. Te muestra los números mal puestos."},
    {TextKey::NasilOynanirAdim8Text,
     "Botón de ayuda - 1\n"
     "La «Lupa» de arriba a la derecha muestra como «Notas» los números que caben en la casilla "
     "elegida."},
    {TextKey::NasilOynanirAdim9Text,
     "Botón de ayuda - 2\n"
     "La «Lámpara» de arriba a la derecha muestra el número de la casilla elegida en la fila de "
     "abajo y escribe el número correcto."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Términos y condiciones"},
    {TextKey::kapat, "Cerrar"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "¡No te quedan corazones!"},
    {TextKey::ReklamIzleOyunuBitir, "Terminar partida"},
    {TextKey::ReklamIzleLambaTitle, "¡No te quedan lámparas!"},
    {TextKey::ReklamIzleLambaIptal, "Cancelar"},
    {TextKey::ReklamIzleCanDevam, "Ver anuncios, ganar corazones"},
    {TextKey::ReklamIzleLambaDevam, "Ver anuncios\nGanar lámparas"},
    {TextKey::ReklamKalmadi, "No quedan anuncios con premio"},

    {TextKey::ToShareKonusu_Str, "Juego de Sudoku"},
    {TextKey::ToShareMesaji_Str,
     "Este juego de Sudoku es genial. ¡Tienes que jugarlo tú también! Haz clic para descargarlo."},
    {TextKey::RankaUlasilmiyorTitle, "Para ver la clasificación:"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Tu dispositivo debe estar conectado a internet y tener instalado Google Play Juegos"},

    {TextKey::ayarlarHataGosterimiText1, "Comprobación: Automática"},
    {TextKey::ayarlarHataGosterimiText0, "Comprobación: Manual"},
    {TextKey::ayarlarTitresimText1, "Vibración: Activada"},
    {TextKey::ayarlarTitresimText0, "Vibración: Desactivada"},
    {TextKey::ayarlarSesText1, "Sonido: Activado"},
    {TextKey::ayarlarSesText0, "Sonido: Desactivado"},
    {TextKey::ayarlarTemaText1, "Tema: Blanco "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Tema: Oscuro"},
    {TextKey::ayarlarBaslik, "Ajustes"},
    {TextKey::ayarlarDilText, "Idiomas"},

    {TextKey::oynananOyun, "Partidas jugadas"},
    {TextKey::kazanilanOyun, "Partidas ganadas"},
    {TextKey::enIyiZaman, "Mejor tiempo"},
    {TextKey::basariYuzdesi, "Éxito"},
    {TextKey::EnIyiPuan, "Mejor puntuación"},
    {TextKey::EnIyiAdim, "Menos jugadas"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copiado al portapapeles"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Tu progreso no se está guardando."},
    {TextKey::kayitDiskDolu, "El disco está lleno."},
    {TextKey::kayitYazilamiyor, "No se puede escribir el archivo del juego."},
    {TextKey::kayitBaskaKopya, "Otra copia del juego está usando su archivo."},
    {TextKey::kayitHatasi, "No se pudo guardar. El juego lo sigue intentando."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Algo salió mal"},
    {TextKey::beklenmeyenHataMesaj, "El juego encontró un error y sigue adelante. Tu progreso se conserva."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Entrada de sudokus"},
    {TextKey::veriGirisiYeni, "Nueva entrada"},
    {TextKey::veriGirisiKoduGoster, "Mostrar código"},
    {TextKey::veriGirisiSabitIsaretle, "Marcar pistas"},
    {TextKey::veriGirisiSudokuNo, "Número de sudoku"},
    {TextKey::bankaKontrolBaslik, "Revisión del banco"},
    {TextKey::bankaKontrolYukle, "Cargar"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Anuncio"},
    {TextKey::reklamTestEtiketi, "Anuncio de prueba"},
    {TextKey::reklamOdulBekle, "Míralo hasta el final para ganar tu recompensa"},
    {TextKey::reklamOdulHazir, "¡Recompensa ganada! Cierra el anuncio para recibirla."},
    {TextKey::reklamIpucu1, "¿Quieres más? Medio, Duro y Experto tienen 100 sudokus cada uno."},
    {TextKey::reklamIpucu2, "Vuelve cada día: te espera una recompensa diaria de 2 lámparas."},
    {TextKey::reklamIpucu3, "¿Atascado? La lupa escribe como notas los dígitos posibles de una casilla."},
    {TextKey::reklamIpucu4, "Una lámpara muestra el dígito correcto de la casilla elegida."},
    {TextKey::reklamIpucu5, "Anota tus ideas: pulsa Nota y luego los dígitos."},
    {TextKey::reklamIzniBaslik, "Tu elección de anuncios"},
    {TextKey::reklamIzniMetni, "Ninesquare muestra sus propios anuncios: consejos sobre el juego, dibujados en este dispositivo. No se envía nada sobre ti a ningún sitio.\n\n¿Aceptas anuncios y contenido personalizados? Sin tu consentimiento no se muestran anuncios y sus recompensas (un corazón, lámparas) no se pueden ganar.\n\nPuedes cambiar tu elección en cualquier momento en Privacidad."},
    {TextKey::reklamIzniEvet, "Aceptar"},
    {TextKey::reklamIzniHayir, "No aceptar"},
    {TextKey::reklamIzniAyarlari, "Opciones de anuncios"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Logros"},
    {TextKey::gsLeaderboards, "Clasificaciones"},
    {TextKey::gsBoardLevel, "Nivel más alto"},
    {TextKey::gsBoardScore, "Mejor puntuación"},
    {TextKey::gsUnlocked, "Desbloqueado"},
    {TextKey::gsNoScores, "Aún no hay puntuaciones"},
    {TextKey::gsEasyName, "Sudoku fácil"},
    {TextKey::gsEasyDesc, "Resuelve un sudoku fácil."},
    {TextKey::gsMediumName, "Sudoku medio"},
    {TextKey::gsMediumDesc, "Resuelve un sudoku medio."},
    {TextKey::gsHardName, "Sudoku difícil"},
    {TextKey::gsHardDesc, "Resuelve un sudoku difícil."},
    {TextKey::gsExpertName, "Sudoku experto"},
    {TextKey::gsExpertDesc, "Resuelve un sudoku experto."},
    {TextKey::gsEasyKingName, "Rey del sudoku fácil"},
    {TextKey::gsEasyKingDesc, "Resuelve 50 sudokus fáciles."},
    {TextKey::gsMediumKingName, "Rey del sudoku medio"},
    {TextKey::gsMediumKingDesc, "Resuelve 30 sudokus medios."},
    {TextKey::gsHardKingName, "Rey del sudoku difícil"},
    {TextKey::gsHardKingDesc, "Resuelve 20 sudokus difíciles."},
    {TextKey::gsExpertKingName, "Rey del sudoku experto"},
    {TextKey::gsExpertKingDesc, "Resuelve 10 sudokus expertos."},
    {TextKey::gsLevel3Name, "Nivel 3"},
    {TextKey::gsLevel3Desc, "Alcanza el nivel 3."},
    {TextKey::gsLevel10Name, "Nivel 10"},
    {TextKey::gsLevel10Desc, "Alcanza el nivel 10."},
    {TextKey::gsLevel50Name, "Nivel 50"},
    {TextKey::gsLevel50Desc, "Alcanza el nivel 50."},
    {TextKey::gsScore100kName, "100.000 puntos"},
    {TextKey::gsScore100kDesc, "Alcanza una puntuación total de 100.000."},
    {TextKey::gsScore250kName, "250.000 puntos"},
    {TextKey::gsScore250kDesc, "Alcanza una puntuación total de 250.000."},
    {TextKey::gsScore1mName, "1.000.000 de puntos"},
    {TextKey::gsScore1mDesc, "Alcanza una puntuación total de 1.000.000."},
    {TextKey::gsLampCollectorName, "Coleccionista de lámparas"},
    {TextKey::gsLampCollectorDesc, "Ten 100 lámparas."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Paso"},
    {TextKey::nextStepTip, "Paso muestra la deducción más fácil del tablero y le da nombre. Es gratis: úsalo cuantas veces quieras."},
    {TextKey::nextStepRow, "la fila {n}"},
    {TextKey::nextStepColumn, "la columna {n}"},
    {TextKey::nextStepBox, "el bloque {n}"},
    {TextKey::nextStepCell, "fila {row}, columna {col}"},
    {TextKey::nextStepFullHouse, "Última casilla: en {unit} solo queda una casilla vacía, que lleva el {digit} que falta ({cell})."},
    {TextKey::nextStepNakedSingle, "Único desnudo: todos los demás dígitos quedan descartados para la casilla resaltada, así que es un {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Único oculto: en {unit}, el {digit} solo cabe en la casilla resaltada ({cell})."},
    {TextKey::nextStepPointing, "Par apuntador: en {unit}, el {digit} solo puede ir en {line}, así que ninguna otra casilla en {line} puede llevar el {digit}."},
    {TextKey::nextStepClaiming, "Reclamación: en {unit}, el {digit} solo puede ir en {line}, así que ninguna otra casilla en {line} puede llevar el {digit}."},
    {TextKey::nextStepNakedPair, "Par desnudo: en {unit}, dos casillas solo admiten {digits}, así que ninguna otra casilla en {unit} puede llevarlos."},
    {TextKey::nextStepHiddenPair, "Par oculto: en {unit}, {digits} solo caben en dos casillas, que no pueden llevar nada más."},
    {TextKey::nextStepNakedTriple, "Trío desnudo: en {unit}, tres casillas solo admiten {digits}, así que ninguna otra casilla en {unit} puede llevarlos."},
    {TextKey::nextStepHiddenTriple, "Trío oculto: en {unit}, {digits} solo caben en tres casillas, que no pueden llevar nada más."},
    {TextKey::nextStepNakedQuad, "Cuarteto desnudo: en {unit}, cuatro casillas solo admiten {digits}, así que ninguna otra casilla en {unit} puede llevarlos."},
    {TextKey::nextStepHiddenQuad, "Cuarteto oculto: en {unit}, {digits} solo caben en cuatro casillas, que no pueden llevar nada más."},
    {TextKey::nextStepXWing, "X-Wing: en {lines}, el {digit} solo cabe en {cover}, así que ninguna otra casilla en {cover} puede llevar el {digit}."},
    {TextKey::nextStepSwordfish, "Pez espada: en {lines}, el {digit} solo cabe en {cover}, así que ninguna otra casilla en {cover} puede llevar el {digit}."},
    {TextKey::nextStepXYWing, "XY-Wing: sea cual sea el dígito del pivote ({cell}), una de sus dos alas es {digit}; ninguna casilla que vea ambas alas puede llevar el {digit}."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: el pivote ({cell}) o una de sus dos alas es {digit}; ninguna casilla que vea las tres puede llevar el {digit}."},
    {TextKey::nextStepXChain, "Cadena X: a lo largo de la cadena resaltada, el {digit} está en uno de los dos extremos; ninguna casilla que vea ambos extremos puede llevar el {digit}."},
    {TextKey::nextStepXYChain, "Cadena XY: a lo largo de la cadena resaltada de casillas con dos candidatos, uno de los extremos es {digit}; ninguna casilla que vea ambos extremos puede llevar el {digit}."},
    {TextKey::nextStepWrongDigit, "Este {digit} no encaja en la solución ({cell}). Bórralo o prueba otro dígito."},
    {TextKey::nextStepHiddenMistake, "Un dígito del tablero no encaja en la solución. Pulsa el botón de comprobar para encontrarlo."},
    {TextKey::nextStepNone, "Aquí no queda ningún paso lógico que mostrar: este sudoku necesita una suposición. Prueba la lupa o la lámpara."},
    {TextKey::nextStepSolved, "Todas las casillas están llenas."},
    {TextKey::nextStepAnd, "{a} y {b}"},
});

// The compiler evaluates this check, so it costs nothing at run time and a column that fails it
// cannot be built at all. In practice, adding a TextKey means adding its Spanish entry above in
// the same change. The condition has to be a constant expression, which is one reason why kColumn
// and the long texts it refers to are constexpr. It cannot judge the wording: a misspelt slot such
// as {digt} in a hint is still a text, so slot names need checking by eye against the other
// languages.
static_assert(isComplete(kColumn), "every key needs a Spanish text");

// The column is passed twice on purpose. The inner call measures it and the outer call packs it,
// and the measured size is a template argument, which must be known at compile time; a size taken
// from an ordinary function parameter would not be accepted there. Both calls have to name the
// same column, otherwise the size would belong to different texts. Because the size is worked out
// from the entries, lengthening or shortening a text needs no number changed by hand. The
// constexpr result has static storage duration, so it exists for the whole run of the program.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the one name the file defines outside the unnamed namespace; the helpers above stay
// private, which lets the French file reuse names such as kColumn and kPacked without a clash at
// link time. A const object at namespace scope has internal linkage by default, so other files can
// reach this one only if an extern declaration is visible before this line. constinit makes the
// build fail unless the view is initialised statically, so code running during start-up elsewhere
// can already read it. It does not imply const, hence both words. The view is taken from kPacked,
// which lives equally long.
constinit const ColumnView kTextsEs = kPacked.view();

}  // namespace ninesquare::text
