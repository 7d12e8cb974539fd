// The Italian column of the text catalogue.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them.
constexpr std::string_view kPrivacyPolicy =
    "\n\nInformativa sulla privacy\n\n"
    "Data di entrata in vigore: 2026-12-23\n\n"
    "Ninesquare è un gioco di Sudoku realizzato da " NINESQUARE_MAKER_NAME " (\"noi\"). Questa "
    "informativa spiega che cosa conserva il gioco e perché nulla lascia il tuo dispositivo.\n\n"
    "Raccolta e uso delle informazioni\n"
    "Il gioco non chiede il tuo nome, il tuo indirizzo e-mail, la tua posizione né altri dati "
    "personali, e noi non raccogliamo nulla. Ciò che il gioco ricorda (impostazioni, progressi, "
    "livello e punteggio, i record di ogni puzzle, la partita da continuare e la tua scelta sul "
    "consenso) resta soltanto in un file locale sul tuo dispositivo: sul computer un piccolo "
    "database SQLite del gioco, nella versione per browser la memoria locale del browser per "
    "questo sito. Non viene mai inviato a noi né ad altri; cancellando i dati del gioco lo "
    "elimini.\n"
    "Si condivide solo quando lo chiedi tu: sul computer la voce 'Condividi' copia negli appunti "
    "un breve messaggio con il link alla pagina del gioco nello store; nella versione per browser "
    "usa la funzione di condivisione del dispositivo. Il messaggio va solo dove lo mandi tu.\n\n"
    "Cookie\n"
    "Il gioco non usa cookie e non legge alcun identificativo pubblicitario.\n\n"
    "Fornitori di servizi\n"
    "Il gioco non si affida a servizi esterni.\n"
    "- Pubblicità: il gioco mostra solo annunci propri (consigli sulle funzioni del gioco, sulle "
    "altre difficoltà, sulle lampade giornaliere), disegnati dal gioco stesso. Nessuna rete "
    "pubblicitaria viene contattata, nessun identificativo pubblicitario viene letto e nulla che "
    "ti riguardi viene inviato. La tua scelta sul consenso (annunci personalizzati o no) resta "
    "nel file locale del gioco; senza consenso gli annunci con premio non vengono offerti e i "
    "loro premi non si possono ottenere.\n"
    "- Servizio di gioco: obiettivi e classifiche sono tenuti da un servizio di gioco locale, "
    "tutto nostro, in un file separato accanto ai dati del gioco su questo computer, con il nome "
    "utente del tuo sistema (o con il nome scelto dall'installazione). Nulla viene inviato; "
    "cancellando i dati del gioco li elimini.\n\n"
    "Sicurezza\n"
    "I dati del gioco restano sul tuo dispositivo, protetti dalla sua sicurezza, come il blocco "
    "schermo e gli account utente. Il file non è cifrato, ma non contiene nulla di sensibile: "
    "impostazioni, punteggi e la griglia di una partita in corso. Poiché nulla viene inviato, "
    "nulla può essere intercettato lungo la strada.\n\n"
    "Link ad altri siti\n"
    "'Info sul gioco' e 'Valuta il gioco' aprono la pagina del gioco nello store. Quel sito non è "
    "gestito da noi e ha una propria informativa sulla privacy; ti consigliamo di leggerla.\n\n"
    "Privacy dei minori\n"
    "Il gioco non chiede a nessuno l'età né dati personali, e non raccogliamo alcuna informazione "
    "personale da bambini sotto i 13 anni né da chiunque altro.\n\n"
    "Modifiche a questa informativa\n"
    "Possiamo aggiornare questa informativa di tanto in tanto. Una nuova versione arriva con un "
    "aggiornamento del gioco e porta una nuova data di entrata in vigore; le modifiche valgono "
    "dalla data indicata.\n\n"
    "Contattaci\n"
    "Per domande o suggerimenti su questa informativa, scrivici a " NINESQUARE_CONTACT_ADDRESS ".";

// The compiler joins these adjacent literals into one string and adds nothing at the seams, so a
// fragment that breaks off mid-sentence has to end in its own blank: "realizzato " followed by "da
// " reads correctly, and without the blank the two words would run together. The maker name and
// contact address are joined the same way, which works only while both macros expand to string
// literals. A section heading ends in one line break and its body in two, which leaves a blank
// line before the next heading; the last sentence ends without a break. The section on progress
// relies on the privacy text for the local file, so keep the two in agreement.
constexpr std::string_view kTermsOfUse =
    "\n\nTermini e condizioni\n\n"
    "Data di entrata in vigore: 2026-12-23\n\n"
    "Questi termini valgono quando installi o giochi a Ninesquare, un gioco di Sudoku realizzato "
    "da " NINESQUARE_MAKER_NAME " (\"noi\"). Leggili prima di giocare; se non li accetti, non "
    "usare il gioco.\n\n"
    "Uso e copia del gioco\n"
    "Puoi installare il gioco e giocarci sui tuoi dispositivi. Il gioco, i suoi puzzle, le "
    "immagini e i testi appartengono a noi. Senza il nostro permesso scritto non puoi vendere il "
    "gioco o parti di esso, distribuirne copie, spacciare per nostra una versione modificata, né "
    "usare il nome del gioco o il nostro in modo da far credere che abbiamo fatto o approvato "
    "qualcosa che non è nostro.\n\n"
    "I tuoi progressi\n"
    "Il gioco conserva impostazioni, progressi, record e partita salvata in un file locale sul "
    "tuo dispositivo (vedi l'informativa sulla privacy). Se quel file o i dati del gioco vengono "
    "cancellati, i progressi vanno persi e non possiamo recuperarli.\n\n"
    "Annunci e premi\n"
    "Il gioco funziona senza connessione a Internet. Gli annunci sono solo annunci propri del "
    "gioco; i premi degli annunci con premio si ottengono solo con il tuo consenso.\n\n"
    "Nessuna garanzia\n"
    "Facciamo il gioco con cura, ma è fornito così com'è, senza alcuna garanzia. Nei limiti di "
    "legge non rispondiamo di perdite dovute al suo uso, come progressi persi. Possiamo "
    "modificare o migliorare il gioco, o smettere di offrirlo, in qualsiasi momento.\n\n"
    "Modifiche a questi termini\n"
    "Possiamo aggiornare questi termini di tanto in tanto. Una nuova versione arriva con un "
    "aggiornamento del gioco e porta una nuova data di entrata in vigore; le modifiche valgono "
    "dalla data indicata.\n\n"
    "Contattaci\n"
    "Per domande o suggerimenti su questi termini, scrivici a " NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Gli annunci con premio non compaiono se non acconsenti a dati, annunci e contenuti "
    "personalizzati, o se disattivi i fornitori.\r\n\r\n"
    "In quel caso i premi di quegli annunci non si possono ottenere.";

// Each entry names its key beside its text, and the two long documents and the consent notice come
// in through the constants above. Names in braces are slots and must stay exactly as spelled,
// while the words around them may move. With riquadro 5, 7 and riga 5 in its slots,
// nextStepPointing begins "Coppia puntante — riquadro 5: il 7 può stare solo su una riga o colonna
// (riga 5)". Some texts quote other entries: the help quotes 'Canc' and 'Note', the privacy text
// quotes 'Condividi', 'Info sul gioco' and 'Valuta il gioco', and the consent form points to
// Privacy. Change a label and its quotations together.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Continua"},
    {TextKey::GameOverFaild, "Sudoku fallito."},
    {TextKey::GameOverBasarili, "Sudoku completato."},
    {TextKey::TimeOver, "Tempo scaduto"},
    {TextKey::odulAldiniz, "Premio giornaliero."},
    {TextKey::reklamIzlemeOduluAldiniz, "Premio dell'annuncio"},
    {TextKey::Del, "Canc"},
    {TextKey::Not, "Note"},
    {TextKey::Start, "Via"},
    {TextKey::NameGuest, "Ospite"},
    {TextKey::hamle, "Mosse"},

    {TextKey::SonOyunaDevamTitle, "Partita non finita trovata."},
    {TextKey::SonOyunaDevamText, "Vuoi continuare la partita?"},
    {TextKey::FarkliOyun, "Altra partita"},
    {TextKey::Evet, "Sì"},
    {TextKey::ayniOyunTekrarOyna, "La stessa partita ricomincerà"},
    {TextKey::Iptal, "Cancella"},
    {TextKey::Tekrarla, "Di nuovo"},

    {TextKey::puanPanelOyun, "Partita completata"},
    {TextKey::puanPanelZorluk, "Difficoltà"},
    {TextKey::puanPanelCan, "Cuori rimasti"},
    {TextKey::puanPanelOyunSuresi, "Tempo di gioco"},
    {TextKey::puanPanelKazanilan, "Punti ottenuti"},
    {TextKey::TekrarOyna, "Stessa partita"},
    {TextKey::YeniOyun, "Nuova partita"},
    {TextKey::puanPanelTebrikler, "Congratulazioni!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Devi allenarti ancora un po'!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Hai fatto pochi punti"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Punteggio misero!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Punteggio negativo. Bravo!"},
    {TextKey::LevelUp, "Sei salito di livello"},
    {TextKey::totalScore, "Punti"},

    {TextKey::votePanel_Title, "Valuta il gioco"},
    {TextKey::votePanel_Text, "Se il nostro gioco ti piace, vuoi valutarlo su Google Play?"},
    {TextKey::votePanel_buttonIstemiyorum, "No, grazie"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Più tardi\nRicordamelo"},
    {TextKey::votePanel_buttonIstiyorum, "Sì, voglio votare su Google Play"},

    {TextKey::OyunModeKolay, "Facile"},
    {TextKey::OyunModeOrta, "Medio"},
    {TextKey::OyunModeZor, "Duro"},
    {TextKey::OyunModeUzman, "Esperto"},

    {TextKey::nasilOynanir, "Come si gioca"},
    {TextKey::Istatistik, "Statistiche"},
    {TextKey::googlePlay, "Google Play Giochi\nObiettivi e classifiche"},
    {TextKey::oyunHakkinda, "Info sul gioco"},
    {TextKey::oyVer, "Valuta il gioco"},
    {TextKey::paylas, "Condividi"},
    {TextKey::gizlilik, "Privacy"},
    {TextKey::cikis, "Esci dal gioco"},
    {TextKey::dilSecimi, "Le lingue"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku;\n"
     "È un gioco in cui si trovano i numeri nascosti in una griglia di 9 blocchi, 9 righe e 9 "
     "colonne.\n"
     "Ogni blocco, ogni riga e ogni colonna contiene i numeri da 1 a 9.\n"
     "Un numero si può usare una sola volta in ogni blocco, in ogni colonna e in ogni riga."},
    {TextKey::NasilOynanirAdim2Text,
     "Lo scopo del gioco;\n"
     "Trovare i numeri che mancano nella griglia.\n"
     "Per inserire un numero;\n"
     "Tocca la casella in cui vuoi scriverlo.\n"
     "Il blocco, la riga e la colonna della casella si colorano in modo diverso."},
    {TextKey::NasilOynanirAdim3Text,
     "Poi tocca il numero da inserire nella fila di numeri in basso.\n"
     "Il numero in alto è quello da inserire, quello in basso indica quante volte manca ancora."},
    {TextKey::NasilOynanirAdim4Text,
     "Pulsante Annulla\n"
     "Se ti accorgi di aver sbagliato, puoi annullare le tue mosse con il pulsante 'Annulla'. Ciò "
     "che è scritto come nota non si può annullare. Il contatore delle mosse continua a salire a "
     "ogni annullamento."},
    {TextKey::NasilOynanirAdim5Text,
     "Pulsante Cancella\n"
     "Se ti accorgi di un numero sbagliato, puoi cancellarlo dalla casella scelta con il pulsante "
     "'Canc'. In una casella con sole note, il pulsante cancella le note. Anche ogni "
     "cancellazione fa salire il contatore delle mosse."},
    {TextKey::NasilOynanirAdim6Text,
     "Pulsante Note\n"
     "Per scrivere i numeri che ipotizzi come note nella casella scelta, attiva prima il pulsante "
     "'Note'."},
    {TextKey::NasilOynanirAdim7Text,
     "Pulsante Controlla;\n"
     "Con questo pulsante controlli a mano la soluzione del Sudoku. Ti mostra i numeri inseriti "
     "in modo sbagliato."},
    {TextKey::NasilOynanirAdim8Text,
     "Aiuto - 1\n"
     "Con il pulsante 'Lente' in alto a destra, i numeri che possono stare nella casella scelta "
     "vengono scritti come 'Note'."},
    {TextKey::NasilOynanirAdim9Text,
     "Aiuto - 2\n"
     "Con il pulsante 'Lampada' in alto a destra, il numero giusto della casella scelta viene "
     "indicato nella fila di numeri in basso e inserito."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Termini e condizioni"},
    {TextKey::kapat, "Chiudi"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Cuori finiti!"},
    {TextKey::ReklamIzleOyunuBitir, "Termina"},
    {TextKey::ReklamIzleLambaTitle, "Lampade finite!"},
    {TextKey::ReklamIzleLambaIptal, "Annulla"},
    {TextKey::ReklamIzleCanDevam, "Guarda gli annunci, guadagna il cuore"},
    {TextKey::ReklamIzleLambaDevam, "Guarda l'annuncio\nOttieni una lampada"},
    {TextKey::ReklamKalmadi, "Annunci con premio finiti"},

    {TextKey::ToShareKonusu_Str, "Gioco di Sudoku"},
    {TextKey::ToShareMesaji_Str,
     "Questo Sudoku è fantastico, devi provarlo anche tu! Tocca il link per scaricarlo."},
    {TextKey::RankaUlasilmiyorTitle, "Per vedere la classifica;"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Il dispositivo deve essere connesso a Internet e Google Play Giochi deve essere installato "
     "sul dispositivo"},

    {TextKey::ayarlarHataGosterimiText1, "Controllo: Automatico"},
    {TextKey::ayarlarHataGosterimiText0, "Controllo: Manuale"},
    {TextKey::ayarlarTitresimText1, "Vibrazione: Attiva"},
    {TextKey::ayarlarTitresimText0, "Vibrazione: Disattiva"},
    {TextKey::ayarlarSesText1, "Suono: Attivo"},
    {TextKey::ayarlarSesText0, "Suono: Disattivo"},
    {TextKey::ayarlarTemaText1, "Tema: Chiaro "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Tema: Scuro"},
    {TextKey::ayarlarBaslik, "Impostazioni"},
    {TextKey::ayarlarDilText, "Lingue"},

    {TextKey::oynananOyun, "Partite giocate"},
    {TextKey::kazanilanOyun, "Partite vinte"},
    {TextKey::enIyiZaman, "Miglior tempo"},
    {TextKey::basariYuzdesi, "Successo"},
    {TextKey::EnIyiPuan, "Miglior punteggio"},
    {TextKey::EnIyiAdim, "Meno mosse"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copiato negli appunti"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "I tuoi progressi non vengono salvati."},
    {TextKey::kayitDiskDolu, "Il disco è pieno."},
    {TextKey::kayitYazilamiyor, "Impossibile scrivere il file del gioco."},
    {TextKey::kayitBaskaKopya, "Un'altra copia del gioco sta usando il file."},
    {TextKey::kayitHatasi, "Salvataggio non riuscito. Il gioco continua a riprovare."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Qualcosa è andato storto"},
    {TextKey::beklenmeyenHataMesaj, "Il gioco ha incontrato un errore ed è andato avanti. I tuoi progressi sono al sicuro."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Inserimento sudoku"},
    {TextKey::veriGirisiYeni, "Nuovo inserimento"},
    {TextKey::veriGirisiKoduGoster, "Mostra codice"},
    {TextKey::veriGirisiSabitIsaretle, "Segna i numeri dati"},
    {TextKey::veriGirisiSudokuNo, "Numero del sudoku"},
    {TextKey::bankaKontrolBaslik, "Controllo dell'archivio"},
    {TextKey::bankaKontrolYukle, "Carica"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Pubblicità"},
    {TextKey::reklamTestEtiketi, "Pubblicità di prova"},
    {TextKey::reklamOdulBekle, "Guarda fino alla fine per ottenere il premio"},
    {TextKey::reklamOdulHazir, "Premio ottenuto! Chiudi la pubblicità per riceverlo."},
    {TextKey::reklamIpucu1, "Vuoi di più? Medio, Duro ed Esperto hanno 100 sudoku ciascuno."},
    {TextKey::reklamIpucu2, "Torna ogni giorno: ti aspetta un premio giornaliero di 2 lampade."},
    {TextKey::reklamIpucu3, "Bloccato? La lente scrive come note le cifre possibili di una casella."},
    {TextKey::reklamIpucu4, "Una lampada mostra la cifra giusta della casella scelta."},
    {TextKey::reklamIpucu5, "Annota le tue idee: premi Note, poi le cifre."},
    {TextKey::reklamIzniBaslik, "La tua scelta sulla pubblicità"},
    {TextKey::reklamIzniMetni, "Ninesquare mostra pubblicità proprie: consigli sul gioco, disegnati su questo dispositivo. Nulla su di te viene inviato da nessuna parte.\n\nAcconsenti a pubblicità e contenuti personalizzati? Senza il tuo consenso non viene mostrata alcuna pubblicità e i suoi premi (un cuore, lampade) non si possono ottenere.\n\nPuoi cambiare la tua scelta in qualsiasi momento in Privacy."},
    {TextKey::reklamIzniEvet, "Acconsento"},
    {TextKey::reklamIzniHayir, "Non acconsento"},
    {TextKey::reklamIzniAyarlari, "Scelte sulla pubblicità"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Obiettivi"},
    {TextKey::gsLeaderboards, "Classifiche"},
    {TextKey::gsBoardLevel, "Livello più alto"},
    {TextKey::gsBoardScore, "Punteggio più alto"},
    {TextKey::gsUnlocked, "Sbloccato"},
    {TextKey::gsNoScores, "Ancora nessun punteggio"},
    {TextKey::gsEasyName, "Sudoku facile"},
    {TextKey::gsEasyDesc, "Risolvi un sudoku facile."},
    {TextKey::gsMediumName, "Sudoku medio"},
    {TextKey::gsMediumDesc, "Risolvi un sudoku medio."},
    {TextKey::gsHardName, "Sudoku difficile"},
    {TextKey::gsHardDesc, "Risolvi un sudoku difficile."},
    {TextKey::gsExpertName, "Sudoku esperto"},
    {TextKey::gsExpertDesc, "Risolvi un sudoku esperto."},
    {TextKey::gsEasyKingName, "Re del sudoku facile"},
    {TextKey::gsEasyKingDesc, "Risolvi 50 sudoku facili."},
    {TextKey::gsMediumKingName, "Re del sudoku medio"},
    {TextKey::gsMediumKingDesc, "Risolvi 30 sudoku medi."},
    {TextKey::gsHardKingName, "Re del sudoku difficile"},
    {TextKey::gsHardKingDesc, "Risolvi 20 sudoku difficili."},
    {TextKey::gsExpertKingName, "Re del sudoku esperto"},
    {TextKey::gsExpertKingDesc, "Risolvi 10 sudoku esperti."},
    {TextKey::gsLevel3Name, "Livello 3"},
    {TextKey::gsLevel3Desc, "Raggiungi il livello 3."},
    {TextKey::gsLevel10Name, "Livello 10"},
    {TextKey::gsLevel10Desc, "Raggiungi il livello 10."},
    {TextKey::gsLevel50Name, "Livello 50"},
    {TextKey::gsLevel50Desc, "Raggiungi il livello 50."},
    {TextKey::gsScore100kName, "100.000 punti"},
    {TextKey::gsScore100kDesc, "Raggiungi un punteggio totale di 100.000."},
    {TextKey::gsScore250kName, "250.000 punti"},
    {TextKey::gsScore250kDesc, "Raggiungi un punteggio totale di 250.000."},
    {TextKey::gsScore1mName, "1.000.000 di punti"},
    {TextKey::gsScore1mDesc, "Raggiungi un punteggio totale di 1.000.000."},
    {TextKey::gsLampCollectorName, "Collezionista di lampade"},
    {TextKey::gsLampCollectorDesc, "Possiedi 100 lampade."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Passo"},
    {TextKey::nextStepTip, "Passo mostra la deduzione più semplice sulla griglia e le dà un nome. È gratis: usalo quanto vuoi."},
    {TextKey::nextStepRow, "riga {n}"},
    {TextKey::nextStepColumn, "colonna {n}"},
    {TextKey::nextStepBox, "riquadro {n}"},
    {TextKey::nextStepCell, "riga {row}, colonna {col}"},
    {TextKey::nextStepFullHouse, "Ultima casella — {unit}: resta una sola casella vuota, che prende il {digit} mancante ({cell})."},
    {TextKey::nextStepNakedSingle, "Singolo nudo: ogni altra cifra è esclusa per la casella evidenziata, quindi è {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Singolo nascosto — {unit}: il {digit} può andare solo nella casella evidenziata ({cell})."},
    {TextKey::nextStepPointing, "Coppia puntante — {unit}: il {digit} può stare solo su una riga o colonna ({line}), quindi nessun'altra casella di quella linea può avere il {digit}."},
    {TextKey::nextStepClaiming, "Rivendicazione — {unit}: il {digit} può stare solo in un riquadro ({line}), quindi nessun'altra casella di quel riquadro può avere il {digit}."},
    {TextKey::nextStepNakedPair, "Coppia nuda — {unit}: due caselle possono avere solo {digits}, quindi nessun'altra casella di quell'unità può averli."},
    {TextKey::nextStepHiddenPair, "Coppia nascosta — {unit}: {digits} possono andare solo in due caselle, che non possono avere altro."},
    {TextKey::nextStepNakedTriple, "Tripla nuda — {unit}: tre caselle possono avere solo {digits}, quindi nessun'altra casella di quell'unità può averli."},
    {TextKey::nextStepHiddenTriple, "Tripla nascosta — {unit}: {digits} possono andare solo in tre caselle, che non possono avere altro."},
    {TextKey::nextStepNakedQuad, "Quaterna nuda — {unit}: quattro caselle possono avere solo {digits}, quindi nessun'altra casella di quell'unità può averli."},
    {TextKey::nextStepHiddenQuad, "Quaterna nascosta — {unit}: {digits} possono andare solo in quattro caselle, che non possono avere altro."},
    {TextKey::nextStepXWing, "X-Wing — {lines}: il {digit} può stare solo sulle stesse linee incrociate ({cover}), quindi nessun'altra casella di quelle linee può avere il {digit}."},
    {TextKey::nextStepSwordfish, "Pesce spada — {lines}: il {digit} può stare solo sulle stesse linee incrociate ({cover}), quindi nessun'altra casella di quelle linee può avere il {digit}."},
    {TextKey::nextStepXYWing, "XY-Wing: qualunque cifra prenda il perno ({cell}), una delle due ali è {digit}; nessuna casella che vede entrambe le ali può avere il {digit}."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: il perno ({cell}) o una delle due ali è {digit}; nessuna casella che vede tutte e tre può avere il {digit}."},
    {TextKey::nextStepXChain, "Catena X: lungo la catena evidenziata, il {digit} è a uno dei due capi; nessuna casella che vede entrambi i capi può avere il {digit}."},
    {TextKey::nextStepXYChain, "Catena XY: lungo la catena evidenziata di caselle con due candidati, uno dei capi è {digit}; nessuna casella che vede entrambi i capi può avere il {digit}."},
    {TextKey::nextStepWrongDigit, "Questo {digit} non corrisponde alla soluzione ({cell}). Cancellalo o prova un'altra cifra."},
    {TextKey::nextStepHiddenMistake, "Una cifra sulla griglia non corrisponde alla soluzione. Premi il pulsante di controllo per trovarla."},
    {TextKey::nextStepNone, "Qui non resta alcun passo logico da mostrare: questo sudoku richiede un tentativo. Prova la lente o la lampada."},
    {TextKey::nextStepSolved, "Tutte le caselle sono piene."},
    {TextKey::nextStepAnd, "{a} e {b}"},
});

// The check runs while compiling, which is possible because kColumn is itself a constant
// expression. A new TextKey therefore needs an entry in this table before the file builds again,
// and deleting one, say nextStepAnd, stops the build with this message instead of leaving a gap to
// be found on screen. It is given the Italian column alone, so it cannot compare wording or brace
// names with another language; a slot misspelled in translation has to be caught by reading the
// text.
static_assert(isComplete(kColumn), "every key needs an Italian text");

// The column is used twice here: packedBytes first works out the size, then packColumn builds the
// packed form with that size as its template argument. The size has to be passed this way because
// a function parameter is not a constant expression inside the function, even when the argument is
// a constant. Both uses must name the same column, or the size would belong to other texts. Since
// it is recomputed on each compilation, lengthening a sentence needs no number changed by hand.
// The type is left to auto because the size may be part of it.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is defined outside the unnamed namespace so that other source files can reach it, while the
// tables behind it stay private. A const object at namespace scope has internal linkage unless an
// earlier declaration makes it extern, so the definition depends on such a declaration in a
// header. The constinit keyword makes the build fail if view() cannot be evaluated at compile
// time; the value is thus in place before any dynamic initialisation, and start-up code elsewhere
// may read it. It does not imply const, which is why both words appear. kPacked has static
// storage, so whatever the view refers to inside it lasts until the program ends.
constinit const ColumnView kTextsIt = kPacked.view();

}  // namespace ninesquare::text
