// The German column of the text catalogue. Keys left out show their English text.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// The legal texts keep the English form: two line breaks, the title, a blank line.
constexpr std::string_view kPrivacyPolicy =
    "\n\nDatenschutzerklärung\n\n"
    "Gültig ab: 2026-12-23\n\n"
    "Ninesquare ist ein Sudoku-Spiel von " NINESQUARE_MAKER_NAME " („wir“, „uns“). Diese "
    "Erklärung sagt dir, was das Spiel speichert, wo es das speichert und warum nichts dein Gerät "
    "verlässt.\n\n"
    "Erhebung und Verwendung von Daten\n"
    "Das Spiel fragt nicht nach deinem Namen, deiner E-Mail-Adresse, deinem Standort oder anderen "
    "persönlichen Angaben, und wir erheben keine. Was sich das Spiel merkt (deine Einstellungen, "
    "dein Fortschritt, Level und Punkte, die Rekorde jedes Rätsels, das unvollendete Spiel zum "
    "Fortsetzen und deine Entscheidung zu personalisierter Werbung), liegt nur in einer lokalen "
    "Datei auf deinem Gerät: in der Desktop-Version in einer kleinen SQLite-Datenbank des Spiels, "
    "in der Browser-Version im lokalen Speicher des Browsers für diese Seite. Nichts davon wird an "
    "uns oder an andere gesendet, und wenn du die Daten des Spiels auf deinem Gerät löschst, ist "
    "alles weg.\n"
    "Geteilt wird nur, wenn du es möchtest: Auf dem Desktop kopiert „Teilen“ eine kurze Nachricht "
    "und den Link zur Store-Seite des Spiels in deine Zwischenablage, in der Browser-Version "
    "übergibt es beides an die Teilen-Funktion deines Geräts. Beides geht nur dorthin, wohin du es "
    "schickst.\n\n"
    "Cookies\n"
    "Das Spiel verwendet keine Cookies und liest keine Werbe-ID. Die Browser-Version speichert "
    "ihre Daten im lokalen Speicher des Browsers für diese Seite; sie bleiben auf deinem Gerät.\n\n"
    "Dienstleister\n"
    "Das Spiel nutzt keine Dienste anderer Unternehmen. Seine Werbung und sein Spieledienst sind "
    "seine eigenen und laufen auf deinem Gerät:\n"
    "- Werbung: Das Spiel zeigt nur eigene Hinweise (Tipps zu den Funktionen des Spiels, den "
    "anderen Schwierigkeitsstufen und den täglichen Lampen), die es selbst zeichnet. Kein "
    "Werbenetzwerk wird kontaktiert, keine Werbe-ID wird gelesen, und nichts über dich wird "
    "irgendwohin gesendet. Das Spiel fragt, ob du personalisierten Daten, Anzeigen und Inhalten "
    "zustimmst, und speichert deine Wahl in seiner lokalen Datei. Ohne deine Zustimmung wird keine "
    "belohnte Werbung angeboten, und ihre Belohnungen kannst du nicht verdienen.\n"
    "- Spieledienst: Erfolge und Bestenlisten verwaltet ein lokaler Spieledienst des Spiels, in "
    "einer eigenen Datei neben den Daten des Spiels auf diesem Computer, unter deinem "
    "Benutzernamen im System (oder einem Anzeigenamen, den die Installation festlegt). Nichts wird "
    "irgendwohin gesendet, und das Löschen der Daten des Spiels entfernt auch sie.\n\n"
    "Sicherheit\n"
    "Deine Spieldaten bleiben auf deinem Gerät und sind durch dessen eigene Sicherheit geschützt, "
    "etwa die Bildschirmsperre und die Benutzerkonten. Die Dateien sind nicht verschlüsselt und "
    "enthalten nichts Vertrauliches: Einstellungen, Punkte, Erfolge und das Brett eines "
    "unvollendeten Spiels. Das Spiel sendet nichts über das Internet, also kann unterwegs auch "
    "nichts mitgelesen werden. Trotzdem ist keine Art der Speicherung völlig sicher, daher können "
    "wir keine absolute Sicherheit versprechen.\n\n"
    "Links zu anderen Seiten\n"
    "„Über das Spiel“ und „Spiel bewerten“ öffnen die Store-Seite des Spiels. Diese Seite "
    "betreiben nicht wir; sie hat ihre eigene Datenschutzerklärung, und wir haben keinen Einfluss "
    "darauf, was sie erhebt. Lies dir ihre Erklärung am besten durch. Das Spiel selbst setzt dort "
    "keine Cookies.\n\n"
    "Datenschutz für Kinder\n"
    "Das Spiel fragt niemanden nach Alter oder persönlichen Angaben, und wir erheben wissentlich "
    "keine persönlichen Daten von Kindern unter 13 Jahren oder von sonst jemandem. Nichts, was ein "
    "Kind im Spiel tut, verlässt das Gerät. Wenn du als Elternteil oder Erziehungsberechtigter "
    "Fragen dazu hast, schreib uns; wir helfen gern.\n\n"
    "Änderungen dieser Datenschutzerklärung\n"
    "Wir können diese Erklärung von Zeit zu Zeit aktualisieren. Eine neue Fassung kommt mit einem "
    "Update des Spiels und trägt ein neues Datum, also schau ab und zu hinein. Änderungen gelten ab "
    "dem Datum, das sie tragen.\n\n"
    "Kontakt\n"
    "Wenn du Fragen oder Vorschläge zu dieser Datenschutzerklärung hast, schreib uns an "
    NINESQUARE_CONTACT_ADDRESS ".";

// Adjacent string literals join into one at compile time, and the two macros take part in that, so
// each must expand to a string literal or the join fails to compile. Nothing adds spaces at a
// seam: "Sudoku-Spiel von " keeps its last blank and " („wir“" its first one, or the maker's name
// would run into its neighbours. A single \n follows a section heading, and \n\n ends a paragraph.
// The text refers to the privacy policy and repeats its claims about local files, house adverts
// and the store page, so a change to one usually needs the other changed too.
constexpr std::string_view kTermsOfUse =
    "\n\nNutzungsbedingungen\n\n"
    "Gültig ab: 2026-12-23\n\n"
    "Diese Bedingungen gelten, wenn du Ninesquare installierst oder spielst, ein Sudoku-Spiel von "
    NINESQUARE_MAKER_NAME " („wir“, „uns“). Bitte lies sie vor dem Spielen; wenn du nicht "
    "einverstanden bist, nutze das Spiel nicht.\n\n"
    "Nutzung und Vervielfältigung des Spiels\n"
    "Du darfst das Spiel auf deinen eigenen Geräten installieren und spielen. Das Spiel, seine "
    "Rätsel, Bilder und Texte gehören uns. Ohne unsere schriftliche Erlaubnis darfst du das Spiel "
    "oder Teile davon nicht verkaufen, keine Kopien davon verteilen, keine veränderte Fassung als "
    "unsere ausgeben und den Namen des Spiels oder unseren nicht so verwenden, dass es aussieht, "
    "als hätten wir etwas gemacht oder unterstützt, das nicht von uns ist.\n\n"
    "Dein Fortschritt\n"
    "Das Spiel speichert Einstellungen, Fortschritt, Rekorde und das gespeicherte Spiel in einer "
    "lokalen Datei auf deinem Gerät, Erfolge und Bestenlisten in einer eigenen Datei daneben "
    "(siehe Datenschutzerklärung). Werden diese Dateien oder die Daten des Spiels gelöscht, ist "
    "dein Fortschritt verloren, und wir können ihn nicht zurückholen.\n\n"
    "Werbung und Spieledienst\n"
    "Das Spiel läuft ohne Internetverbindung. Seine Werbung besteht nur aus eigenen Hinweisen, "
    "und Erfolge und Bestenlisten verwaltet ein lokaler Spieledienst auf deinem Gerät; beides "
    "braucht keine Verbindung und kein anderes Unternehmen. Belohnungen aus Werbung kannst du nur "
    "verdienen, wenn du zugestimmt hast und belohnte Werbung angeboten wird. Nur die Store-Seite, "
    "die „Über das Spiel“ und „Spiel bewerten“ öffnen, braucht eine Verbindung.\n\n"
    "Keine Gewährleistung\n"
    "Wir machen das Spiel mit Sorgfalt, aber es wird so bereitgestellt, wie es ist, ohne jede "
    "Gewährleistung. Soweit das Gesetz es erlaubt, haften wir nicht für Verluste durch seine "
    "Nutzung, etwa verlorenen Fortschritt. Wir können das Spiel jederzeit ändern, verbessern oder "
    "nicht mehr anbieten.\n\n"
    "Änderungen dieser Bedingungen\n"
    "Wir können diese Bedingungen von Zeit zu Zeit aktualisieren. Eine neue Fassung kommt mit "
    "einem Update des Spiels und trägt ein neues Datum, also schau ab und zu hinein. Änderungen "
    "gelten ab dem Datum, das sie tragen.\n\n"
    "Kontakt\n"
    "Wenn du Fragen oder Vorschläge zu diesen Bedingungen hast, schreib uns an "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Belohnte Werbung erscheint nicht, wenn du personalisierten Daten, Anzeigen und Inhalten "
    "nicht zustimmst oder die Anbieter ausschaltest.\r\n\r\n"
    "Die Belohnungen dieser Werbung kannst du dann nicht verdienen.";

// Each row carries its own key, so the blank lines and groups are for the reader. Names in braces,
// such as {digit} or {cell}, are ordinary characters here and nothing in this table checks their
// spelling; a translation may move them within the sentence but must keep them letter for letter.
// A \n inside a label, as in "Später\nerinnern", breaks it at that point. Some words must agree
// across rows: reklamIpucu1 quotes the names given by OyunModeOrta, OyunModeZor and OyunModeUzman.
// Figures such as the 50 in gsEasyKingDesc are plain text and follow no setting elsewhere.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Weitermachen"},
    {TextKey::GameOverFaild, "Sudoku gescheitert."},
    {TextKey::GameOverBasarili, "Sudoku gelöst."},
    {TextKey::TimeOver, "Zeit vorbei"},
    {TextKey::odulAldiniz, "Tagesbelohnung."},
    {TextKey::reklamIzlemeOduluAldiniz, "Werbebelohnung"},
    {TextKey::Del, "Löschen"},
    {TextKey::Not, "Notiz"},
    {TextKey::Start, "Los"},
    {TextKey::NameGuest, "Gast"},
    {TextKey::hamle, "Züge"},

    {TextKey::SonOyunaDevamTitle, "Unfertiges Spiel gefunden."},
    {TextKey::SonOyunaDevamText, "Möchtest du das Spiel fortsetzen?"},
    {TextKey::FarkliOyun, "Anderes Spiel"},
    {TextKey::Evet, "Ja"},
    {TextKey::ayniOyunTekrarOyna, "Dasselbe Spiel startet neu"},
    {TextKey::Iptal, "Abbrechen"},
    {TextKey::Tekrarla, "Nochmal"},

    {TextKey::puanPanelOyun, "Spielabschluss"},
    {TextKey::puanPanelZorluk, "Schwierigkeit"},
    {TextKey::puanPanelCan, "Übrige Herzen"},
    {TextKey::puanPanelOyunSuresi, "Spielzeit"},
    {TextKey::puanPanelKazanilan, "Erzielte Punkte"},
    {TextKey::TekrarOyna, "Gleiches Spiel"},
    {TextKey::YeniOyun, "Neues Spiel"},
    {TextKey::puanPanelTebrikler, "Glückwunsch!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Da musst du noch etwas üben!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Du hast zu wenig Punkte"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Nur ein paar kümmerliche Punkte!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Du hast Minuspunkte. Bravo!"},
    {TextKey::LevelUp, "Neues Level erreicht"},
    {TextKey::totalScore, "Punkte"},

    {TextKey::votePanel_Title, "Spiel bewerten"},
    {TextKey::votePanel_Text,
     "Gefällt dir unser Spiel? Möchtest du es bei Google Play bewerten?"},
    {TextKey::votePanel_buttonIstemiyorum, "Nein, danke"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Später\nerinnern"},
    {TextKey::votePanel_buttonIstiyorum, "Bei Google Play bewerten"},

    {TextKey::OyunModeKolay, "Einfach"},
    {TextKey::OyunModeOrta, "Mittleres"},
    {TextKey::OyunModeZor, "Hartes"},
    {TextKey::OyunModeUzman, "Experte"},

    {TextKey::nasilOynanir, "Spielanleitung"},
    {TextKey::Istatistik, "Statistik"},
    {TextKey::googlePlay, "Google Play Games\nErfolge & Bestenlisten"},
    {TextKey::oyunHakkinda, "Über das Spiel"},
    {TextKey::oyVer, "Spiel bewerten"},
    {TextKey::paylas, "Teilen"},
    {TextKey::gizlilik, "Datenschutz"},
    {TextKey::cikis, "Spiel beenden"},
    {TextKey::dilSecimi, "Sprachen"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku:\n"
     "Ein Spiel, bei dem du die vorgegebenen Zahlen in Kästchen aus 9 Blöcken, 9 Zeilen und "
     "9 Spalten findest.\n"
     "In jedem Block, jeder Zeile und jeder Spalte stehen die Zahlen 1-9.\n"
     "Jede Zahl kommt in jedem Block, jeder Spalte und jeder Zeile nur einmal vor."},
    {TextKey::NasilOynanirAdim2Text,
     "Ziel des Spiels:\n"
     "Finde die fehlenden Zahlen im Feld.\n"
     "So rätst du:\n"
     "Tippe auf ein Kästchen, um es für deine Zahl auszuwählen.\n"
     "Sein Block, seine Zeile und seine Spalte werden farbig hervorgehoben."},
    {TextKey::NasilOynanirAdim3Text,
     "Tippe unten im Zahlenfeld auf die Zahl, die du eintragen möchtest.\n"
     "Die obere Zahl ist die Zahl zum Eintragen, die untere zeigt, wie oft sie noch fehlt."},
    {TextKey::NasilOynanirAdim4Text,
     "Rückgängig-Taste\n"
     "Wenn du merkst, dass du einen Fehler gemacht hast, nimmst du deine Züge mit "
     "„Rückgängig“ zurück. Notizen lassen sich nicht rückgängig machen. Der Zugzähler zählt "
     "auch bei jedem Rückgängig weiter."},
    {TextKey::NasilOynanirAdim5Text,
     "Löschen-Taste\n"
     "Wenn du eine falsche Zahl bemerkst, wähle ihr Kästchen und lösche sie mit „Löschen“. In "
     "einem leeren Kästchen werden die Notizen gelöscht. Auch jedes Löschen zählt als Zug."},
    {TextKey::NasilOynanirAdim6Text,
     "Notiz-Taste\n"
     "Wähle „Notiz“, um deine Vermutungen als Notizen in das gewählte Kästchen zu schreiben."},
    {TextKey::NasilOynanirAdim7Text,
     "Prüfen-Taste\n"
     "Mit dieser Taste prüfst du deine Lösung von Hand. Sie zeigt dir falsch eingetragene "
     "Zahlen."},
    {TextKey::NasilOynanirAdim8Text,
     "Hilfe-Taste - 1\n"
     "Die „Lupe“ oben rechts zeigt die Zahlen, die in das gewählte Kästchen passen, als "
     "„Notizen“."},
    {TextKey::NasilOynanirAdim9Text,
     "Hilfe-Taste - 2\n"
     "Die „Lampe“ oben rechts zeigt die Zahl des gewählten Kästchens unten im Zahlenfeld und "
     "trägt die richtige Zahl ein."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Nutzungsbedingungen"},
    {TextKey::kapat, "Schließen"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Keine Herzen mehr!"},
    {TextKey::ReklamIzleOyunuBitir, "Spiel beenden"},
    {TextKey::ReklamIzleLambaTitle, "Keine Lampen mehr!"},
    {TextKey::ReklamIzleLambaIptal, "Abbrechen"},
    {TextKey::ReklamIzleCanDevam, "Anzeigen für Herz beobachten"},
    {TextKey::ReklamIzleLambaDevam, "Werbung ansehen\nLampe verdienen"},
    {TextKey::ReklamKalmadi, "Keine Belohnungswerbung mehr"},

    {TextKey::ToShareKonusu_Str, "Sudoku-Spiel"},
    {TextKey::ToShareMesaji_Str,
     "Dieses Sudoku-Spiel ist richtig cool. Das musst du auch spielen! Klick hier zum "
     "Herunterladen."},
    {TextKey::RankaUlasilmiyorTitle, "Für die Rangliste:"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Dein Gerät muss mit dem Internet verbunden und Google Play Games muss darauf installiert "
     "sein"},

    {TextKey::ayarlarHataGosterimiText1, "Sudoku-Prüfung: Automatisch"},
    {TextKey::ayarlarHataGosterimiText0, "Sudoku-Prüfung: Manuell"},
    {TextKey::ayarlarTitresimText1, "Vibration: An"},
    {TextKey::ayarlarTitresimText0, "Vibration: Aus"},
    {TextKey::ayarlarSesText1, "Ton: An"},
    {TextKey::ayarlarSesText0, "Ton: Aus"},
    {TextKey::ayarlarTemaText1, "Design: Weiß "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Design: Dunkel"},
    {TextKey::ayarlarBaslik, "Einstellungen"},
    {TextKey::ayarlarDilText, "Sprachen"},

    {TextKey::oynananOyun, "Gespielt"},
    {TextKey::kazanilanOyun, "Gewonnen"},
    {TextKey::enIyiZaman, "Bestzeit"},
    {TextKey::basariYuzdesi, "Erfolg"},
    {TextKey::EnIyiPuan, "Beste Punkte"},
    {TextKey::EnIyiAdim, "Beste Züge"},

    // sharing
    {TextKey::PanoyaKopyalandi, "In die Zwischenablage kopiert"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Dein Fortschritt wird nicht gespeichert."},
    {TextKey::kayitDiskDolu, "Der Datenträger ist voll."},
    {TextKey::kayitYazilamiyor, "Die Datei des Spiels kann nicht geschrieben werden."},
    {TextKey::kayitBaskaKopya, "Eine andere Kopie des Spiels nutzt die Datei."},
    {TextKey::kayitHatasi, "Speichern fehlgeschlagen. Das Spiel versucht es weiter."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Etwas ist schiefgelaufen"},
    {TextKey::beklenmeyenHataMesaj, "Im Spiel ist ein Fehler aufgetreten, es läuft weiter. Dein Fortschritt bleibt erhalten."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Rätseleingabe"},
    {TextKey::veriGirisiYeni, "Neue Eingabe"},
    {TextKey::veriGirisiKoduGoster, "Code zeigen"},
    {TextKey::veriGirisiSabitIsaretle, "Vorgaben markieren"},
    {TextKey::veriGirisiSudokuNo, "Rätselnummer"},
    {TextKey::bankaKontrolBaslik, "Rätselbank prüfen"},
    {TextKey::bankaKontrolYukle, "Laden"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Werbung"},
    {TextKey::reklamTestEtiketi, "Testwerbung"},
    {TextKey::reklamOdulBekle, "Bis zum Ende ansehen, um die Belohnung zu erhalten"},
    {TextKey::reklamOdulHazir, "Belohnung verdient! Schließe die Werbung, um sie abzuholen."},
    {TextKey::reklamIpucu1, "Lust auf mehr? Mittleres, Hartes und Experte bieten je 100 Rätsel."},
    {TextKey::reklamIpucu2, "Komm jeden Tag wieder: Eine tägliche Belohnung von 2 Lampen wartet auf dich."},
    {TextKey::reklamIpucu3, "Kommst du nicht weiter? Die Lupe schreibt die möglichen Ziffern einer Zelle als Notizen."},
    {TextKey::reklamIpucu4, "Eine Lampe zeigt die richtige Ziffer der gewählten Zelle."},
    {TextKey::reklamIpucu5, "Notiere deine Ideen: Drücke Notiz, dann die Ziffern."},
    {TextKey::reklamIzniBaslik, "Deine Wahl bei Werbung"},
    {TextKey::reklamIzniMetni, "Ninesquare zeigt eigene Werbung: Tipps zum Spiel, auf diesem Gerät gezeichnet. Nichts über dich wird irgendwohin gesendet.\n\nStimmst du personalisierter Werbung und personalisierten Inhalten zu? Ohne deine Zustimmung wird keine Werbung gezeigt, und ihre Belohnungen (ein Herz, Lampen) können nicht verdient werden.\n\nDu kannst deine Wahl jederzeit unter Datenschutz ändern."},
    {TextKey::reklamIzniEvet, "Zustimmen"},
    {TextKey::reklamIzniHayir, "Nicht zustimmen"},
    {TextKey::reklamIzniAyarlari, "Werbeeinstellungen"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Erfolge"},
    {TextKey::gsLeaderboards, "Bestenlisten"},
    {TextKey::gsBoardLevel, "Höchstes Level"},
    {TextKey::gsBoardScore, "Höchste Punktzahl"},
    {TextKey::gsUnlocked, "Freigeschaltet"},
    {TextKey::gsNoScores, "Noch keine Punkte"},
    {TextKey::gsEasyName, "Leichtes Sudoku"},
    {TextKey::gsEasyDesc, "Löse ein leichtes Rätsel."},
    {TextKey::gsMediumName, "Mittleres Sudoku"},
    {TextKey::gsMediumDesc, "Löse ein mittleres Rätsel."},
    {TextKey::gsHardName, "Schweres Sudoku"},
    {TextKey::gsHardDesc, "Löse ein schweres Rätsel."},
    {TextKey::gsExpertName, "Experten-Sudoku"},
    {TextKey::gsExpertDesc, "Löse ein Experten-Rätsel."},
    {TextKey::gsEasyKingName, "König der leichten Sudokus"},
    {TextKey::gsEasyKingDesc, "Löse 50 leichte Rätsel."},
    {TextKey::gsMediumKingName, "König der mittleren Sudokus"},
    {TextKey::gsMediumKingDesc, "Löse 30 mittlere Rätsel."},
    {TextKey::gsHardKingName, "König der schweren Sudokus"},
    {TextKey::gsHardKingDesc, "Löse 20 schwere Rätsel."},
    {TextKey::gsExpertKingName, "König der Experten-Sudokus"},
    {TextKey::gsExpertKingDesc, "Löse 10 Experten-Rätsel."},
    {TextKey::gsLevel3Name, "Level 3"},
    {TextKey::gsLevel3Desc, "Erreiche Level 3."},
    {TextKey::gsLevel10Name, "Level 10"},
    {TextKey::gsLevel10Desc, "Erreiche Level 10."},
    {TextKey::gsLevel50Name, "Level 50"},
    {TextKey::gsLevel50Desc, "Erreiche Level 50."},
    {TextKey::gsScore100kName, "100.000 Punkte"},
    {TextKey::gsScore100kDesc, "Erreiche insgesamt 100.000 Punkte."},
    {TextKey::gsScore250kName, "250.000 Punkte"},
    {TextKey::gsScore250kDesc, "Erreiche insgesamt 250.000 Punkte."},
    {TextKey::gsScore1mName, "1.000.000 Punkte"},
    {TextKey::gsScore1mDesc, "Erreiche insgesamt 1.000.000 Punkte."},
    {TextKey::gsLampCollectorName, "Lampensammler"},
    {TextKey::gsLampCollectorDesc, "Besitze 100 Lampen."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Schritt"},
    {TextKey::nextStepTip, "„Schritt“ zeigt die einfachste Folgerung auf dem Brett und nennt sie. Kostenlos, so oft Sie wollen."},
    {TextKey::nextStepRow, "Zeile {n}"},
    {TextKey::nextStepColumn, "Spalte {n}"},
    {TextKey::nextStepBox, "Block {n}"},
    {TextKey::nextStepCell, "Zeile {row}, Spalte {col}"},
    {TextKey::nextStepFullHouse, "Letzte Lücke: In {unit} ist nur noch eine Zelle frei, sie bekommt die fehlende {digit} ({cell})."},
    {TextKey::nextStepNakedSingle, "Nackter Single: Für die markierte Zelle ist jede andere Ziffer ausgeschlossen, also ist sie eine {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Versteckter Single: In {unit} passt die {digit} nur in die markierte Zelle ({cell})."},
    {TextKey::nextStepPointing, "Zeigende Gruppe: In {unit} liegt die {digit} nur auf {line}, also kann keine andere Zelle von {line} die {digit} enthalten."},
    {TextKey::nextStepClaiming, "Blockbeschränkung: In {unit} liegt die {digit} nur in {line}, also kann keine andere Zelle von {line} die {digit} enthalten."},
    {TextKey::nextStepNakedPair, "Nacktes Paar: In {unit} können zwei Zellen nur {digits} enthalten, also keine andere Zelle von {unit}."},
    {TextKey::nextStepHiddenPair, "Verstecktes Paar: In {unit} passen {digits} nur in zwei Zellen, also können diese Zellen nichts anderes enthalten."},
    {TextKey::nextStepNakedTriple, "Nacktes Tripel: In {unit} können drei Zellen nur {digits} enthalten, also keine andere Zelle von {unit}."},
    {TextKey::nextStepHiddenTriple, "Verstecktes Tripel: In {unit} passen {digits} nur in drei Zellen, also können diese Zellen nichts anderes enthalten."},
    {TextKey::nextStepNakedQuad, "Nacktes Quartett: In {unit} können vier Zellen nur {digits} enthalten, also keine andere Zelle von {unit}."},
    {TextKey::nextStepHiddenQuad, "Verstecktes Quartett: In {unit} passen {digits} nur in vier Zellen, also können diese Zellen nichts anderes enthalten."},
    {TextKey::nextStepXWing, "X-Wing: In {lines} passt die {digit} nur auf {cover}, also kann keine andere Zelle von {cover} die {digit} enthalten."},
    {TextKey::nextStepSwordfish, "Schwertfisch: In {lines} passt die {digit} nur auf {cover}, also kann keine andere Zelle von {cover} die {digit} enthalten."},
    {TextKey::nextStepXYWing, "XY-Wing: Welche Ziffer der Drehpunkt ({cell}) auch hat, einer seiner zwei Flügel ist {digit}; keine Zelle, die beide Flügel sieht, kann {digit} sein."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: Der Drehpunkt ({cell}) oder einer seiner zwei Flügel ist {digit}; keine Zelle, die alle drei sieht, kann {digit} sein."},
    {TextKey::nextStepXChain, "X-Kette: Entlang der markierten Kette steht die {digit} an einem der beiden Enden; keine Zelle, die beide Enden sieht, kann {digit} sein."},
    {TextKey::nextStepXYChain, "XY-Kette: Entlang der markierten Kette aus Zellen mit zwei Kandidaten ist ein Ende {digit}; keine Zelle, die beide Enden sieht, kann {digit} sein."},
    {TextKey::nextStepWrongDigit, "Diese {digit} passt nicht zur Lösung ({cell}). Löschen Sie sie oder versuchen Sie eine andere Ziffer."},
    {TextKey::nextStepHiddenMistake, "Eine Ziffer auf dem Brett passt nicht zur Lösung. Drücken Sie die Prüftaste, um sie zu finden."},
    {TextKey::nextStepNone, "Hier bleibt kein logischer Schritt mehr: Dieses Rätsel verlangt einen Versuch. Nehmen Sie die Lupe oder die Lampe."},
    {TextKey::nextStepSolved, "Alle Zellen sind gefüllt."},
    {TextKey::nextStepAnd, "{a} und {b}"},
});

// This works because kColumn is constexpr: the compiler runs isComplete on the finished table and
// stops the build with this message when the result is false. The check costs nothing at run time,
// and a gap it finds shows up when the program is built, not when a player opens the screen. It
// looks at the column as a whole, so it does not say which key failed; after adding a key, look
// for its row in the table above. It judges the table and not the wording, so a mistyped
// placeholder needs a reader's eye.
static_assert(isComplete(kColumn), "every key needs a German text");

// The column is used twice: packedBytes measures it for the template argument, and packColumn then
// receives the same column to pack. A template argument must be a constant expression, which is
// why the table and both helpers have to be usable at compile time. Since the size is computed
// from the texts, there is no number to update by hand when a translation grows or shrinks. It
// also takes part in the choice of packColumn instance, so auto spares this line from spelling out
// the result type. Both arguments must name the same column, or size and content could disagree.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the one name defined outside the unnamed namespace; the column and its packed form stay
// private to this translation unit. constinit makes the compiler reject the line unless the view
// can be built at compile time, so the view is ready before any dynamic initialisation runs, and
// another global's constructor can read it without depending on initialisation order. kPacked has
// static storage duration and lasts for the whole run, so a view of it cannot outlive it; making
// it a local or a temporary would break that. A const variable at namespace scope has internal
// linkage unless an earlier declaration says extern.
constinit const ColumnView kTextsGe = kPacked.view();

}  // namespace ninesquare::text
