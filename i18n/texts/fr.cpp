// The French column of the text catalogue. Keys left out show their English text.
// French puts a no-break space (U+00A0) before : ; ! ? and inside « »; the theme labels keep an
// ordinary space before their colon.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// The legal texts keep the English form: two line breaks, the title, a blank line.
constexpr std::string_view kPrivacyPolicy =
    "\n\nPolitique de confidentialité\n\n"
    "Date d’effet\u00a0: 2026-12-23\n\n"
    "Ninesquare est un jeu de Sudoku créé par " NINESQUARE_MAKER_NAME " («\u00a0nous\u00a0»). "
    "Cette politique explique ce que le jeu conserve, où il le conserve et pourquoi rien ne quitte "
    "votre appareil.\n\n"
    "Collecte et utilisation des informations\n"
    "Le jeu ne vous demande ni votre nom, ni votre adresse e-mail, ni votre position, ni aucune "
    "autre donnée personnelle, et nous n’en collectons aucune. Ce que le jeu retient (vos "
    "réglages, votre progression, votre niveau et votre score, les records de chaque grille, la "
    "partie inachevée que vous pouvez reprendre et votre choix concernant les publicités "
    "personnalisées) est conservé uniquement dans un fichier local sur votre appareil\u00a0: dans "
    "la version de bureau, une petite base de données SQLite propre au jeu\u00a0; dans la version "
    "navigateur, le stockage local du navigateur pour ce site. Rien de tout cela n’est jamais "
    "envoyé, ni à nous ni à personne, et supprimer les données du jeu sur votre appareil les "
    "efface.\n"
    "Le partage n’a lieu que lorsque vous le demandez\u00a0: sur ordinateur, «\u00a0Partager\u00a0» "
    "copie un court message et le lien vers la page du jeu dans la boutique dans votre "
    "presse-papiers\u00a0; dans la version navigateur, il les confie à la fonction de partage de "
    "votre appareil. Ils ne vont que là où vous les envoyez.\n\n"
    "Cookies\n"
    "Le jeu n’utilise aucun cookie et ne lit aucun identifiant publicitaire. La version navigateur "
    "conserve ses données dans le stockage local du navigateur pour ce site\u00a0; elles restent "
    "sur votre appareil.\n\n"
    "Prestataires de services\n"
    "Le jeu n’utilise aucun service d’une autre société. Ses publicités et son service de jeux "
    "sont les siens et fonctionnent sur votre appareil\u00a0:\n"
    "- Publicités\u00a0: le jeu n’affiche que ses propres annonces maison (des astuces sur ses "
    "fonctions, les autres difficultés et les lampes quotidiennes), qu’il dessine lui-même. Aucun "
    "réseau publicitaire n’est contacté, aucun identifiant publicitaire n’est lu et rien vous "
    "concernant n’est envoyé nulle part. Le jeu vous demande si vous consentez aux données, "
    "publicités et contenus personnalisés, et garde votre choix dans son fichier local. Sans votre "
    "consentement, aucune publicité récompensée n’est proposée et ses récompenses ne peuvent pas "
    "être obtenues.\n"
    "- Service de jeux\u00a0: les succès et les classements sont tenus par un service de jeux local "
    "propre au jeu, dans un fichier séparé à côté des données du jeu sur cet ordinateur, sous votre "
    "nom d’utilisateur du système (ou un nom d’affichage défini par l’installation). Rien n’est "
    "envoyé nulle part, et supprimer les données du jeu les efface aussi.\n\n"
    "Sécurité\n"
    "Vos données de jeu restent sur votre appareil et sont protégées par sa propre sécurité, comme "
    "le verrouillage de l’écran et les comptes d’utilisateur. Les fichiers ne sont pas chiffrés et "
    "ne contiennent rien de sensible\u00a0: des réglages, des scores, des succès et la grille "
    "d’une partie inachevée. Le jeu n’envoie rien sur Internet, rien ne peut donc être lu en "
    "chemin. Aucune façon de stocker des données n’est toutefois parfaitement sûre\u00a0: nous ne "
    "pouvons pas promettre une sécurité absolue.\n\n"
    "Liens vers d’autres sites\n"
    "«\u00a0À propos du jeu\u00a0» et «\u00a0Noter le jeu\u00a0» ouvrent la page du jeu dans la "
    "boutique. Cette page n’est pas gérée par nous et a sa propre politique de "
    "confidentialité\u00a0; nous n’avons aucun contrôle sur ce qu’elle collecte et nous vous "
    "conseillons de lire sa politique. Le jeu lui-même n’y dépose aucun cookie.\n\n"
    "Confidentialité des enfants\n"
    "Le jeu ne demande à personne son âge ni ses données personnelles, et nous ne collectons "
    "sciemment aucune information personnelle auprès des enfants de moins de 13 ans, ni de "
    "quiconque. Rien de ce qu’un enfant fait dans le jeu ne quitte l’appareil. Si vous êtes parent "
    "ou tuteur et avez une question à ce sujet, écrivez-nous, nous vous aiderons volontiers.\n\n"
    "Modifications de cette politique de confidentialité\n"
    "Nous pouvons mettre à jour cette politique de temps en temps. Une nouvelle version arrive "
    "avec une mise à jour du jeu et porte une nouvelle date d’effet\u00a0; consultez-la donc de "
    "temps à autre. Les modifications prennent effet à la date qu’elles indiquent.\n\n"
    "Nous contacter\n"
    "Pour toute question ou suggestion sur cette politique de confidentialité, écrivez-nous à "
    NINESQUARE_CONTACT_ADDRESS ".";

constexpr std::string_view kTermsOfUse =
    "\n\nConditions d’utilisation\n\n"
    "Date d’effet\u00a0: 2026-12-23\n\n"
    "Ces conditions s’appliquent lorsque vous installez Ninesquare ou y jouez, un jeu de Sudoku "
    "créé par " NINESQUARE_MAKER_NAME " («\u00a0nous\u00a0»). Lisez-les avant de jouer\u00a0; si "
    "vous ne les acceptez pas, n’utilisez pas le jeu.\n\n"
    "Utilisation et copie du jeu\n"
    "Vous pouvez installer le jeu et y jouer sur vos propres appareils. Le jeu, ses grilles, ses "
    "images et ses textes nous appartiennent. Sauf accord écrit de notre part, vous ne pouvez pas "
    "vendre le jeu ni aucune de ses parties, en distribuer des copies, faire passer une version "
    "modifiée pour la nôtre, ni utiliser le nom du jeu ou le nôtre d’une façon qui laisse croire que "
    "nous avons créé ou approuvé quelque chose qui ne vient pas de nous.\n\n"
    "Votre progression\n"
    "Le jeu conserve ses réglages, votre progression, vos records et la partie enregistrée dans un "
    "fichier local sur votre appareil, et ses succès et classements dans un fichier séparé à côté "
    "(voir la politique de confidentialité). Si ces fichiers ou les données du jeu sont supprimés, "
    "votre progression est perdue et nous ne pouvons pas la récupérer.\n\n"
    "Publicités et service de jeux\n"
    "Le jeu fonctionne sans connexion Internet. Ses publicités sont ses propres annonces maison, et "
    "ses succès et classements sont tenus par un service de jeux local sur votre appareil\u00a0; "
    "ni l’un ni l’autre n’a besoin d’une connexion ni ne fait appel à une autre société. Les "
    "récompenses des publicités ne peuvent être obtenues que si vous avez donné votre consentement "
    "et qu’une publicité récompensée est proposée. Seule la page de la boutique qu’ouvrent "
    "«\u00a0À propos du jeu\u00a0» et «\u00a0Noter le jeu\u00a0» demande une connexion.\n\n"
    "Absence de garantie\n"
    "Nous créons le jeu avec soin, mais il est fourni tel quel, sans aucune garantie. Dans la "
    "mesure permise par la loi, nous ne sommes pas responsables des pertes liées à son "
    "utilisation, comme une progression perdue. Nous pouvons modifier ou améliorer le jeu, ou "
    "cesser de le proposer, à tout moment.\n\n"
    "Modifications de ces conditions\n"
    "Nous pouvons mettre à jour ces conditions de temps en temps. Une nouvelle version arrive avec "
    "une mise à jour du jeu et porte une nouvelle date d’effet\u00a0; consultez-les donc de temps "
    "à autre. Les modifications prennent effet à la date qu’elles indiquent.\n\n"
    "Nous contacter\n"
    "Pour toute question ou suggestion sur ces conditions, écrivez-nous à "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Les publicités récompensées n’apparaissent pas si vous refusez les données, publicités et "
    "contenus personnalisés, ou si vous désactivez les partenaires.\r\n\r\n"
    "Leurs récompenses ne peuvent alors pas être obtenues.";

// Units carry their article, so hint sentences place them after "dans" or "sur", which do not
// merge with it; after "de" or "à", "le bloc 5" would need "du" or "au". The two line hints differ
// for this reason: nextStepPointing says "sur {line}" because a pointing pair confines a digit to
// a row or column, as in "sur la ligne 4", while nextStepClaiming says "dans {line}" because
// claiming confines it to a box, as in "dans le bloc 5". ToShareMesaji_Str uses the familiar "tu"
// since the player sends it to other people, whereas texts addressed to the player use "vous".
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Continuer"},
    {TextKey::GameOverFaild, "Sudoku échoué."},
    {TextKey::GameOverBasarili, "Sudoku terminé."},
    {TextKey::TimeOver, "Le temps est terminé"},
    {TextKey::odulAldiniz, "Récompense du jour."},
    {TextKey::reklamIzlemeOduluAldiniz, "Récompense publicitaire"},
    {TextKey::Del, "Effacer"},
    {TextKey::Not, "Note"},
    {TextKey::Start, "Partez\u00a0!"},
    {TextKey::NameGuest, "Invité"},
    {TextKey::hamle, "Coups"},

    {TextKey::SonOyunaDevamTitle, "Partie inachevée détectée."},
    {TextKey::SonOyunaDevamText, "Voulez-vous reprendre la partie\u00a0?"},
    {TextKey::FarkliOyun, "Autre partie"},
    {TextKey::Evet, "Oui"},
    {TextKey::ayniOyunTekrarOyna, "La même partie va recommencer"},
    {TextKey::Iptal, "Annuler"},
    {TextKey::Tekrarla, "Rejouer"},

    {TextKey::puanPanelOyun, "Partie terminée"},
    {TextKey::puanPanelZorluk, "Difficulté"},
    {TextKey::puanPanelCan, "Cœurs restants"},
    {TextKey::puanPanelOyunSuresi, "Temps de jeu"},
    {TextKey::puanPanelKazanilan, "Points gagnés"},
    {TextKey::TekrarOyna, "Même partie"},
    {TextKey::YeniOyun, "Nouvelle partie"},
    {TextKey::puanPanelTebrikler, "Félicitations\u00a0!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Encore un petit effort\u00a0!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Vous avez trop peu de points"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Un score bien misérable\u00a0!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Score négatif. Bravo\u00a0!"},
    {TextKey::LevelUp, "Niveau supérieur"},
    {TextKey::totalScore, "Score"},

    {TextKey::votePanel_Title, "Notez le jeu"},
    {TextKey::votePanel_Text,
     "Vous aimez notre jeu\u00a0? Voulez-vous le noter et donner votre avis sur Google "
     "Play\u00a0?"},
    {TextKey::votePanel_buttonIstemiyorum, "Non merci"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Plus tard\nMe le rappeler"},
    {TextKey::votePanel_buttonIstiyorum, "Noter sur Google Play"},

    {TextKey::OyunModeKolay, "Facile"},
    {TextKey::OyunModeOrta, "Moyen"},
    {TextKey::OyunModeZor, "Difficile"},
    {TextKey::OyunModeUzman, "Expert"},

    {TextKey::nasilOynanir, "Comment jouer"},
    {TextKey::Istatistik, "Statistiques"},
    {TextKey::googlePlay, "Google Play Jeux\nSuccès et classements"},
    {TextKey::oyunHakkinda, "À propos du jeu"},
    {TextKey::oyVer, "Noter le jeu"},
    {TextKey::paylas, "Partager"},
    {TextKey::gizlilik, "Confidentialité"},
    {TextKey::cikis, "Quitter le jeu"},
    {TextKey::dilSecimi, "Langues"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku\u00a0:\n"
     "Un jeu où l’on retrouve les chiffres déjà fixés dans des cases formant 9 blocs, 9 lignes et "
     "9 colonnes.\n"
     "Chaque bloc, chaque ligne et chaque colonne contient les chiffres de 1 à 9.\n"
     "Un chiffre ne figure qu’une seule fois dans chaque bloc, chaque colonne et chaque ligne."},
    {TextKey::NasilOynanirAdim2Text,
     "Le but du jeu\u00a0:\n"
     "Trouver les chiffres manquants de la grille.\n"
     "Pour jouer\u00a0:\n"
     "Touchez une case pour la choisir.\n"
     "Le bloc, la ligne et la colonne de la case s’affichent dans d’autres couleurs."},
    {TextKey::NasilOynanirAdim3Text,
     "Touchez ensuite un chiffre dans la rangée du bas pour l’inscrire.\n"
     "Le chiffre du haut est celui que vous inscrivez, celui du bas indique combien il en reste."},
    {TextKey::NasilOynanirAdim4Text,
     "Bouton Annuler\n"
     "Si vous remarquez une erreur, le bouton «\u00a0Annuler\u00a0» annule vos coups. Ce qui est "
     "écrit en note ne peut pas être annulé. Le compteur de coups continue d’avancer à chaque "
     "annulation."},
    {TextKey::NasilOynanirAdim5Text,
     "Bouton Effacer\n"
     "Si vous remarquez un chiffre erroné, choisissez sa case et effacez-le avec "
     "«\u00a0Effacer\u00a0». Dans une case vide, ce sont les notes qui s’effacent. Chaque "
     "effacement compte aussi comme un coup."},
    {TextKey::NasilOynanirAdim6Text,
     "Bouton Note\n"
     "Activez «\u00a0Note\u00a0» pour écrire vos hypothèses en notes dans la case choisie."},
    {TextKey::NasilOynanirAdim7Text,
     "Bouton Vérifier\n"
     "Ce bouton vérifie votre grille à la demande. Il vous montre les chiffres mal placés."},
    {TextKey::NasilOynanirAdim8Text,
     "Bouton d’aide - 1\n"
     "La «\u00a0Loupe\u00a0» en haut à droite affiche en «\u00a0Notes\u00a0» les chiffres "
     "possibles dans la case choisie."},
    {TextKey::NasilOynanirAdim9Text,
     "Bouton d’aide - 2\n"
     "La «\u00a0Lampe\u00a0» en haut à droite montre le chiffre de la case choisie dans la rangée "
     "du bas et inscrit le bon chiffre."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Conditions d’utilisation"},
    {TextKey::kapat, "Fermer"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Plus aucun cœur\u00a0!"},
    {TextKey::ReklamIzleOyunuBitir, "Finir la partie"},
    {TextKey::ReklamIzleLambaTitle, "Plus aucune lampe\u00a0!"},
    {TextKey::ReklamIzleLambaIptal, "Annuler"},
    {TextKey::ReklamIzleCanDevam, "Regarder les publicités gagner du cœur"},
    {TextKey::ReklamIzleLambaDevam, "Regarder une pub\nGagner une lampe"},
    {TextKey::ReklamKalmadi, "Plus de pub récompensée"},

    {TextKey::ToShareKonusu_Str, "Jeu de Sudoku"},
    {TextKey::ToShareMesaji_Str,
     "Ce jeu de Sudoku est vraiment génial. Essaie-le toi aussi\u00a0! Clique pour le "
     "télécharger."},
    {TextKey::RankaUlasilmiyorTitle, "Pour voir le classement\u00a0:"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Votre appareil doit être connecté à Internet et Google Play Jeux doit y être installé"},

    {TextKey::ayarlarHataGosterimiText1, "Vérification\u00a0: Automatique"},
    {TextKey::ayarlarHataGosterimiText0, "Vérification\u00a0: Manuelle"},
    {TextKey::ayarlarTitresimText1, "Vibration\u00a0: Activée"},
    {TextKey::ayarlarTitresimText0, "Vibration\u00a0: Désactivée"},
    {TextKey::ayarlarSesText1, "Son\u00a0: Activé"},
    {TextKey::ayarlarSesText0, "Son\u00a0: Désactivé"},
    {TextKey::ayarlarTemaText1, "Thème : Blanc "},  // ordinary space; the trailing blank belongs to it
    {TextKey::ayarlarTemaText2, "Thème : Sombre"},
    {TextKey::ayarlarBaslik, "Paramètres"},
    {TextKey::ayarlarDilText, "Langues"},

    {TextKey::oynananOyun, "Parties jouées"},
    {TextKey::kazanilanOyun, "Parties gagnées"},
    {TextKey::enIyiZaman, "Meilleur temps"},
    {TextKey::basariYuzdesi, "Réussite"},
    {TextKey::EnIyiPuan, "Meilleur score"},
    {TextKey::EnIyiAdim, "Moins de coups"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copié dans le presse-papiers"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Votre progression n’est pas enregistrée."},
    {TextKey::kayitDiskDolu, "Le disque est plein."},
    {TextKey::kayitYazilamiyor, "Le fichier du jeu ne peut pas être écrit."},
    {TextKey::kayitBaskaKopya, "Une autre copie du jeu utilise son fichier."},
    {TextKey::kayitHatasi, "L’enregistrement a échoué. Le jeu réessaie."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Un problème est survenu"},
    {TextKey::beklenmeyenHataMesaj, "Le jeu a rencontré une erreur et continue. Votre progression est conservée."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Saisie de grille"},
    {TextKey::veriGirisiYeni, "Nouvelle saisie"},
    {TextKey::veriGirisiKoduGoster, "Afficher le code"},
    {TextKey::veriGirisiSabitIsaretle, "Marquer les indices"},
    {TextKey::veriGirisiSudokuNo, "Numéro de grille"},
    {TextKey::bankaKontrolBaslik, "Contrôle des grilles"},
    {TextKey::bankaKontrolYukle, "Charger"},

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
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Succès"},
    {TextKey::gsLeaderboards, "Classements"},
    {TextKey::gsBoardLevel, "Niveau le plus haut"},
    {TextKey::gsBoardScore, "Meilleur score"},
    {TextKey::gsUnlocked, "Débloqué"},
    {TextKey::gsNoScores, "Aucun score pour l'instant"},
    {TextKey::gsEasyName, "Sudoku facile"},
    {TextKey::gsEasyDesc, "Résolvez une grille facile."},
    {TextKey::gsMediumName, "Sudoku moyen"},
    {TextKey::gsMediumDesc, "Résolvez une grille moyenne."},
    {TextKey::gsHardName, "Sudoku difficile"},
    {TextKey::gsHardDesc, "Résolvez une grille difficile."},
    {TextKey::gsExpertName, "Sudoku expert"},
    {TextKey::gsExpertDesc, "Résolvez une grille experte."},
    {TextKey::gsEasyKingName, "Roi du sudoku facile"},
    {TextKey::gsEasyKingDesc, "Résolvez 50 grilles faciles."},
    {TextKey::gsMediumKingName, "Roi du sudoku moyen"},
    {TextKey::gsMediumKingDesc, "Résolvez 30 grilles moyennes."},
    {TextKey::gsHardKingName, "Roi du sudoku difficile"},
    {TextKey::gsHardKingDesc, "Résolvez 20 grilles difficiles."},
    {TextKey::gsExpertKingName, "Roi du sudoku expert"},
    {TextKey::gsExpertKingDesc, "Résolvez 10 grilles expertes."},
    {TextKey::gsLevel3Name, "Niveau 3"},
    {TextKey::gsLevel3Desc, "Atteignez le niveau 3."},
    {TextKey::gsLevel10Name, "Niveau 10"},
    {TextKey::gsLevel10Desc, "Atteignez le niveau 10."},
    {TextKey::gsLevel50Name, "Niveau 50"},
    {TextKey::gsLevel50Desc, "Atteignez le niveau 50."},
    {TextKey::gsScore100kName, "100 000 points"},
    {TextKey::gsScore100kDesc, "Atteignez un score total de 100 000."},
    {TextKey::gsScore250kName, "250 000 points"},
    {TextKey::gsScore250kDesc, "Atteignez un score total de 250 000."},
    {TextKey::gsScore1mName, "1 000 000 points"},
    {TextKey::gsScore1mDesc, "Atteignez un score total de 1 000 000."},
    {TextKey::gsLampCollectorName, "Collectionneur de lampes"},
    {TextKey::gsLampCollectorDesc, "Possédez 100 lampes."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Étape"},
    {TextKey::nextStepTip, "Étape montre la déduction la plus simple de la grille et la nomme. C’est gratuit\u00a0: utilisez-la autant que vous voulez."},
    {TextKey::nextStepRow, "la ligne {n}"},
    {TextKey::nextStepColumn, "la colonne {n}"},
    {TextKey::nextStepBox, "le bloc {n}"},
    {TextKey::nextStepCell, "ligne {row}, colonne {col}"},
    {TextKey::nextStepFullHouse, "Dernière case\u00a0: dans {unit}, une seule case reste vide\u00a0; elle prend le {digit} manquant ({cell})."},
    {TextKey::nextStepNakedSingle, "Singleton nu\u00a0: tous les autres chiffres sont exclus pour la case en surbrillance, donc elle vaut {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Singleton caché\u00a0: dans {unit}, le {digit} ne va que dans la case en surbrillance ({cell})."},
    {TextKey::nextStepPointing, "Paire pointante\u00a0: dans {unit}, le {digit} ne peut être que sur {line}, donc aucune autre case sur {line} ne peut contenir le {digit}."},
    {TextKey::nextStepClaiming, "Réclamation\u00a0: dans {unit}, le {digit} ne peut être que dans {line}, donc aucune autre case dans {line} ne peut contenir le {digit}."},
    {TextKey::nextStepNakedPair, "Paire nue\u00a0: dans {unit}, deux cases ne peuvent contenir que {digits}, donc aucune autre case dans {unit} ne peut les contenir."},
    {TextKey::nextStepHiddenPair, "Paire cachée\u00a0: dans {unit}, {digits} ne vont que dans deux cases, qui ne peuvent donc rien contenir d’autre."},
    {TextKey::nextStepNakedTriple, "Triplet nu\u00a0: dans {unit}, trois cases ne peuvent contenir que {digits}, donc aucune autre case dans {unit} ne peut les contenir."},
    {TextKey::nextStepHiddenTriple, "Triplet caché\u00a0: dans {unit}, {digits} ne vont que dans trois cases, qui ne peuvent donc rien contenir d’autre."},
    {TextKey::nextStepNakedQuad, "Quadruplet nu\u00a0: dans {unit}, quatre cases ne peuvent contenir que {digits}, donc aucune autre case dans {unit} ne peut les contenir."},
    {TextKey::nextStepHiddenQuad, "Quadruplet caché\u00a0: dans {unit}, {digits} ne vont que dans quatre cases, qui ne peuvent donc rien contenir d’autre."},
    {TextKey::nextStepXWing, "X-Wing\u00a0: dans {lines}, le {digit} ne va que sur {cover}, donc aucune autre case sur {cover} ne peut contenir le {digit}."},
    {TextKey::nextStepSwordfish, "Espadon\u00a0: dans {lines}, le {digit} ne va que sur {cover}, donc aucune autre case sur {cover} ne peut contenir le {digit}."},
    {TextKey::nextStepXYWing, "XY-Wing\u00a0: quel que soit le chiffre du pivot ({cell}), l’une de ses deux ailes vaut {digit}\u00a0; aucune case qui voit les deux ailes ne peut contenir le {digit}."},
    {TextKey::nextStepXYZWing, "XYZ-Wing\u00a0: le pivot ({cell}) ou l’une de ses deux ailes vaut {digit}\u00a0; aucune case qui voit les trois ne peut contenir le {digit}."},
    {TextKey::nextStepXChain, "X-chaîne\u00a0: le long de la chaîne en surbrillance, le {digit} est à l’un des deux bouts\u00a0; aucune case qui voit les deux bouts ne peut contenir le {digit}."},
    {TextKey::nextStepXYChain, "XY-chaîne\u00a0: le long de la chaîne en surbrillance de cases à deux candidats, l’un des bouts vaut {digit}\u00a0; aucune case qui voit les deux bouts ne peut contenir le {digit}."},
    {TextKey::nextStepWrongDigit, "Ce {digit} ne correspond pas à la solution ({cell}). Effacez-le ou essayez un autre chiffre."},
    {TextKey::nextStepHiddenMistake, "Un chiffre de la grille ne correspond pas à la solution. Appuyez sur le bouton de vérification pour le trouver."},
    {TextKey::nextStepNone, "Plus aucune étape logique à montrer ici\u00a0: cette grille demande un essai. Essayez la loupe ou la lampe."},
    {TextKey::nextStepSolved, "Toutes les cases sont remplies."},
    {TextKey::nextStepAnd, "{a} et {b}"},
});

static_assert(isComplete(kColumn), "every key needs a French text");

constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// The view is made from kPacked rather than from a temporary, so anything it refers to inside that
// object stays valid until the program ends. constinit demands constant initialisation: if view()
// stopped being usable in a constant expression, this line would fail to compile instead of
// quietly becoming start-up code whose order against other files is not fixed. The definition must
// stay after the closing brace of the unnamed namespace, because a name declared inside it would
// be local to this file. As with the Spanish view, const gives internal linkage unless an earlier
// extern declaration says otherwise.
constinit const ColumnView kTextsFr = kPacked.view();

}  // namespace ninesquare::text
