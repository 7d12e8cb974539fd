// The English column of the text catalogue: complete, and the fallback of every other column.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them. The maker and the contact address are deployment settings (i18n/rules.cmake).
constexpr std::string_view kPrivacyPolicy =
    "\n\nPrivacy Policy\n\n"
    "Effective date: 2026-12-23\n\n"
    "Ninesquare is a Sudoku game made by " NINESQUARE_MAKER_NAME " (\"we\", \"us\"). This policy "
    "explains what the game keeps, where it keeps it, and why nothing leaves your device.\n\n"
    "Information Collection and Use\n"
    "The game does not ask for your name, e-mail address, location or any other personal "
    "details, and we collect none. What the game remembers (your settings, your progress, level "
    "and score, the records of each puzzle, the unfinished game you can continue and your choice "
    "about personalised adverts) is kept only in a local file on your device: in the desktop "
    "version a small SQLite database of the game's own, in the browser version the browser's "
    "local storage for this site. It is never sent to us or to anyone else, and deleting the "
    "game's data on your device removes it.\n"
    "Sharing happens only when you ask for it: on the desktop the 'Share' entry copies a short "
    "message and the link to the game's store page to your clipboard, and in the browser version "
    "it hands them to your device's share function. They go only where you send them.\n\n"
    "Cookies\n"
    "The game uses no cookies and reads no advertising identifier. The browser version keeps its "
    "data in the browser's local storage for this site, which stays on your device.\n\n"
    "Service Providers\n"
    "The game uses no services of other companies. Its adverts and its games service are its "
    "own and run on your device:\n"
    "- Adverts: the game shows only house adverts of its own (tips about the game's features, "
    "the other difficulties and the daily lamps), drawn by the game itself. No advertising "
    "network is contacted, no advertising identifier is read and nothing about you is sent "
    "anywhere. The game asks whether you consent to personalised data, adverts and content, and "
    "keeps your choice in its local file. If you do not consent, rewarded adverts are not "
    "offered and their rewards cannot be earned.\n"
    "- Games service: achievements and leaderboards are kept by a local games service of the "
    "game's own, in a separate file beside the game's data on this computer, under your system "
    "user name (or a display name that the installation sets). Nothing is sent anywhere, and "
    "deleting the game's data removes it.\n\n"
    "Security\n"
    "Your game data stays on your device and is protected by your device's own security, such as "
    "its screen lock and user accounts. The files are not encrypted, and they hold nothing "
    "sensitive: settings, scores, achievements and the board of an unfinished game. The game "
    "sends nothing over the internet, so nothing can be read on the way. Still, no way of "
    "storing data is completely safe, so we cannot promise absolute security.\n\n"
    "Links to Other Sites\n"
    "'About The Game' and 'Rate The Game' open the game's store page. That page is not run by us "
    "and has its own privacy policy; we have no control over what it collects, and we advise you "
    "to read its policy. The game itself sets no cookies there.\n\n"
    "Children's Privacy\n"
    "The game asks nobody for their age or personal details, and we knowingly collect no personal "
    "information from children under 13, or from anyone else. Nothing a child does in the game "
    "leaves the device. If you are a parent or guardian and have a question about this, contact "
    "us and we will gladly help.\n\n"
    "Changes to This Privacy Policy\n"
    "We may update this policy from time to time. A new version comes with an update of the game "
    "and carries a new effective date, so please look at it now and then. Changes take effect on "
    "the date they show.\n\n"
    "Contact Us\n"
    "If you have any question or suggestion about this privacy policy, write to us at "
    NINESQUARE_CONTACT_ADDRESS ".";

// The pieces join with nothing between them, so each one that breaks inside a sentence keeps its
// blank before the closing quote. The same holds around the macros: the blank after "made by" and
// the one before the bracket surround the maker's name, and the full stop after
// NINESQUARE_CONTACT_ADDRESS is a literal of its own. The text makes promises about the program:
// achievements lie in a separate file beside the saved game, and only the store page needs a
// connection. A change to storage or networking has to be matched here and in kPrivacyPolicy. The
// two quoted menu entries repeat the labels of oyunHakkinda and oyVer.
constexpr std::string_view kTermsOfUse =
    "\n\nTerms and Conditions\n\n"
    "Effective date: 2026-12-23\n\n"
    "These terms apply when you install or play Ninesquare, a Sudoku game made by "
    NINESQUARE_MAKER_NAME " (\"we\", \"us\"). Please read them before you play; if you do not "
    "agree with them, do not use the game.\n\n"
    "Use and Copying of the Game\n"
    "You may install the game and play it on your own devices. The game, its puzzles, pictures "
    "and texts belong to us. Unless we allow it in writing, you may not sell the game or any part "
    "of it, hand out copies of it, pass off a changed version of it as ours, or use the game's "
    "name or ours in a way that suggests that we made or endorse something we did not.\n\n"
    "Your Progress\n"
    "The game keeps its settings, progress, records and saved game in a local file on your "
    "device, and its achievements and leaderboards in a separate file beside it (see the privacy "
    "policy). If those files or the game's data are deleted, your progress is lost and we cannot "
    "bring it back.\n\n"
    "Adverts and the Games Service\n"
    "The game plays without an internet connection. Its adverts are house adverts of its own, "
    "and its achievements and leaderboards are kept by a local games service on your device; "
    "neither needs a connection or involves another company. Rewards that come from adverts can "
    "only be earned when you have given your consent and a rewarded advert is offered. Only the "
    "store page that 'About The Game' and 'Rate The Game' open needs a connection.\n\n"
    "No Warranty\n"
    "We make the game with care, but it is provided as it is, without any warranty. As far as the "
    "law allows, we are not responsible for any loss that comes from using it, such as lost "
    "progress. We may change or improve the game, or stop offering it, at any time.\n\n"
    "Changes to These Terms\n"
    "We may update these terms from time to time. A new version comes with an update of the game "
    "and carries a new effective date, so please look at them now and then. Changes take effect "
    "on the date they show.\n\n"
    "Contact Us\n"
    "If you have any question or suggestion about these terms, write to us at "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Rewarded adverts do not appear if you do not consent to personalised data, adverts and "
    "content, or if you switch the vendors off.\r\n\r\n"
    "The rewards of those adverts then cannot be earned.";

// Row, column and box names start in lower case because they land inside sentences. With unit =
// "box 2", digit = "7" and cell = "row 2, column 5", nextStepHiddenSingle becomes "Hidden single:
// in box 2, the 7 fits only in the highlighted cell (row 2, column 5)." A placeholder may be
// repeated, as {line} is in nextStepPointing, and both places receive the same value. Renaming one
// means changing the other columns and the code that supplies the values, since fillTemplate
// leaves an unknown name visible. Numbers such as 100 puzzles, 2 lamps or 50 easy puzzles are
// typed into the sentences and do not follow the game's rules by themselves.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Continue"},
    {TextKey::GameOverFaild, "Sudoku Failed."},
    {TextKey::GameOverBasarili, "Sudoku Completed."},
    {TextKey::TimeOver, "Time Over"},
    {TextKey::odulAldiniz, "Daily Reward."},
    {TextKey::reklamIzlemeOduluAldiniz, "Advertising Reward"},
    {TextKey::Del, "Del"},
    {TextKey::Not, "Note"},
    {TextKey::Start, "Start"},
    {TextKey::NameGuest, "Guest"},
    {TextKey::hamle, "Step"},

    {TextKey::SonOyunaDevamTitle, "Unfinished Game Detected."},
    {TextKey::SonOyunaDevamText, "Would you like to continue the game?"},
    {TextKey::FarkliOyun, "Different Game"},
    {TextKey::Evet, "Yes"},
    {TextKey::ayniOyunTekrarOyna, "Same Game Will Be Restarted"},
    {TextKey::Iptal, "Cancel"},
    {TextKey::Tekrarla, "Again"},

    {TextKey::puanPanelOyun, "Game Completion"},
    {TextKey::puanPanelZorluk, "Difficulty"},
    {TextKey::puanPanelCan, "Remaining Heart"},
    {TextKey::puanPanelOyunSuresi, "Played Time"},
    {TextKey::puanPanelKazanilan, "Points Earned"},
    {TextKey::TekrarOyna, "Same Game"},
    {TextKey::YeniOyun, "New Game"},
    {TextKey::puanPanelTebrikler, "Congratulations!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "You have to work a little more!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "You Got Too Few Points"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "You Earned Miserable Point!"},
    {TextKey::puanPanelEksiPuanAldiniz, "You got negative point. Bravo!"},
    {TextKey::LevelUp, "You Leveled Up"},
    {TextKey::totalScore, "Score"},

    {TextKey::votePanel_Title, "Vote The Game"},
    {TextKey::votePanel_Text,
     "If you like our game, would you like to rate and evaluate it on GooglePlay?"},
    {TextKey::votePanel_buttonIstemiyorum, "I don't want"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Later\nRemind me"},
    {TextKey::votePanel_buttonIstiyorum, "I Want to Vote on Google Play"},

    {TextKey::OyunModeKolay, "Easy"},
    {TextKey::OyunModeOrta, "Medium"},
    {TextKey::OyunModeZor, "Hard"},
    {TextKey::OyunModeUzman, "Expert"},

    {TextKey::nasilOynanir, "How To Play"},
    {TextKey::Istatistik, "Statistics"},
    {TextKey::googlePlay, "Google Play Games\nAchievements & Leaderboards"},
    {TextKey::oyunHakkinda, "About The Game"},
    {TextKey::oyVer, "Rate The Game"},
    {TextKey::paylas, "Share"},
    {TextKey::gizlilik, "Privacy Policy"},
    {TextKey::cikis, "Exit The Game"},
    {TextKey::dilSecimi, "Languages"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku;\n"
     "It is a game of finding the numbers written beforehand in boxes consisting of 9 blocks, "
     "9 rows and 9 columns.\n"
     "There are numbers 1-9 in each block, in each row and column.\n"
     "A number can only be used once in each block, each column, and each row."},
    {TextKey::NasilOynanirAdim2Text,
     "The purpose of the game;\n"
     "It is to find the missing numbers in the table.\n"
     "For the guess;\n"
     "The number to be entered is selected by clicking the box.\n"
     "The relevant blocks, rows and columns of the box are displayed in different colors."},
    {TextKey::NasilOynanirAdim3Text,
     "The number to be entered is entered by clicking from the number group below.\n"
     "The upper number indicates the number to be entered and the lower number indicates the "
     "remaining number."},
    {TextKey::NasilOynanirAdim4Text,
     "Undo Button\n"
     "When you notice that you have made a mistake, you can undo your moves with the 'Undo' "
     "button. What is written as a note cannot be undone. The Step Count continues to advance "
     "with each undo."},
    {TextKey::NasilOynanirAdim5Text,
     "Delete Button\n"
     "When you notice a wrong transaction, you can undo your moves with the 'Undo button'. What "
     "is written as a note cannot be undone. Step Count continues to progress with each undo."},
    {TextKey::NasilOynanirAdim6Text,
     "Note Button\n"
     "The 'Note' button must be selected in order to write the estimation figures as a note in "
     "the selected box."},
    {TextKey::NasilOynanirAdim7Text,
     "Check Button;\n"
     "Sudoku solution is controlled manually with this button.Allows you to see incorrectly "
     "entered numbers."},
    {TextKey::NasilOynanirAdim8Text,
     "Help Button - 1\n"
     "The numbers that can be written in the selected box with the 'Magnifier' button on the top "
     "right are shown as 'Notes'."},
    {TextKey::NasilOynanirAdim9Text,
     "Help Button - 2\n"
     "With the 'Lamp' button on the top right, the number of the selected box is displayed in the "
     "lower number group and the correct number is entered."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Terms and Conditions"},
    {TextKey::kapat, "Close"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "No Heart Left!"},
    {TextKey::ReklamIzleOyunuBitir, "End Game"},
    {TextKey::ReklamIzleLambaTitle, "No Lamp Left!"},
    {TextKey::ReklamIzleLambaIptal, "Cancel"},
    {TextKey::ReklamIzleCanDevam, "Watch Ads\nEarn Heart"},
    {TextKey::ReklamIzleLambaDevam, "Watch Ads\nEarn Lamp"},
    {TextKey::ReklamKalmadi, "No Reward Ads Left"},

    {TextKey::ToShareKonusu_Str, "Sudoku Game"},
    {TextKey::ToShareMesaji_Str,
     "This Sudoku Game is Very Cool. You must play too. Please Click to download."},
    {TextKey::RankaUlasilmiyorTitle, "To see the rank;"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Your device must be connected to the internet and Google Play Games must be installed on "
     "your device"},

    {TextKey::ayarlarHataGosterimiText1, "Sudoku Checking: Automatic"},
    {TextKey::ayarlarHataGosterimiText0, "Sudoku Checking: Manual"},
    {TextKey::ayarlarTitresimText1, "Vibration: On"},
    {TextKey::ayarlarTitresimText0, "Vibration: Off"},
    {TextKey::ayarlarSesText1, "Sound: On"},
    {TextKey::ayarlarSesText0, "Sound: Off"},
    {TextKey::ayarlarTemaText1, "Theme: White "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Theme: Dark"},
    {TextKey::ayarlarBaslik, "Settings"},
    {TextKey::ayarlarDilText, "Languages"},

    {TextKey::oynananOyun, "Game Played"},
    {TextKey::kazanilanOyun, "Won Game"},
    {TextKey::enIyiZaman, "Best Time"},
    {TextKey::basariYuzdesi, "Success"},
    {TextKey::EnIyiPuan, "Best Score"},
    {TextKey::EnIyiAdim, "Best Step"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copied to the clipboard"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Your progress is not being saved."},
    {TextKey::kayitDiskDolu, "The disk is full."},
    {TextKey::kayitYazilamiyor, "The game's file cannot be written."},
    {TextKey::kayitBaskaKopya, "Another copy of the game is using its file."},
    {TextKey::kayitHatasi, "Saving failed. The game keeps trying."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Something went wrong"},
    {TextKey::beklenmeyenHataMesaj, "The game ran into an error and carried on. Your progress is kept."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Puzzle entry"},
    {TextKey::veriGirisiYeni, "New entry"},
    {TextKey::veriGirisiKoduGoster, "Show code"},
    {TextKey::veriGirisiSabitIsaretle, "Mark givens"},
    {TextKey::veriGirisiSudokuNo, "Puzzle number"},
    {TextKey::bankaKontrolBaslik, "Bank checker"},
    {TextKey::bankaKontrolYukle, "Load"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Ad"},
    {TextKey::reklamTestEtiketi, "Test Ad"},
    {TextKey::reklamOdulBekle, "Watch to the end to earn your reward"},
    {TextKey::reklamOdulHazir, "Reward earned! Close the ad to collect it."},
    {TextKey::reklamIpucu1, "Ready for more? Medium, Hard and Expert hold 100 puzzles each."},
    {TextKey::reklamIpucu2, "Come back every day: a daily reward of 2 lamps is waiting for you."},
    {TextKey::reklamIpucu3, "Stuck? The magnifier writes the possible digits of a cell as notes."},
    {TextKey::reklamIpucu4, "A lamp shows the right digit of the selected cell."},
    {TextKey::reklamIpucu5, "Pencil in your ideas: press Note, then the digits."},
    {TextKey::reklamIzniBaslik, "Your Choice of Ads"},
    {TextKey::reklamIzniMetni, "Ninesquare shows its own ads: tips about the game, drawn on this device. Nothing about you is sent anywhere.\n\nDo you consent to personalised ads and content? Without your consent no ads are shown, and their rewards (a heart, lamps) cannot be earned.\n\nYou can change your choice at any time under Privacy Policy in the menu."},
    {TextKey::reklamIzniEvet, "Consent"},
    {TextKey::reklamIzniHayir, "Do Not Consent"},
    {TextKey::reklamIzniAyarlari, "Ad Choices"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Achievements"},
    {TextKey::gsLeaderboards, "Leaderboards"},
    {TextKey::gsBoardLevel, "Highest Level"},
    {TextKey::gsBoardScore, "Highest Score"},
    {TextKey::gsUnlocked, "Unlocked"},
    {TextKey::gsNoScores, "No scores yet"},
    {TextKey::gsEasyName, "Easy Sudoku"},
    {TextKey::gsEasyDesc, "Solve an easy puzzle."},
    {TextKey::gsMediumName, "Medium Sudoku"},
    {TextKey::gsMediumDesc, "Solve a medium puzzle."},
    {TextKey::gsHardName, "Hard Sudoku"},
    {TextKey::gsHardDesc, "Solve a hard puzzle."},
    {TextKey::gsExpertName, "Expert Sudoku"},
    {TextKey::gsExpertDesc, "Solve an expert puzzle."},
    {TextKey::gsEasyKingName, "Easy Sudoku King"},
    {TextKey::gsEasyKingDesc, "Solve 50 easy puzzles."},
    {TextKey::gsMediumKingName, "Medium Sudoku King"},
    {TextKey::gsMediumKingDesc, "Solve 30 medium puzzles."},
    {TextKey::gsHardKingName, "Hard Sudoku King"},
    {TextKey::gsHardKingDesc, "Solve 20 hard puzzles."},
    {TextKey::gsExpertKingName, "Expert Sudoku King"},
    {TextKey::gsExpertKingDesc, "Solve 10 expert puzzles."},
    {TextKey::gsLevel3Name, "Level 3"},
    {TextKey::gsLevel3Desc, "Reach level 3."},
    {TextKey::gsLevel10Name, "Level 10"},
    {TextKey::gsLevel10Desc, "Reach level 10."},
    {TextKey::gsLevel50Name, "Level 50"},
    {TextKey::gsLevel50Desc, "Reach level 50."},
    {TextKey::gsScore100kName, "100,000 Points"},
    {TextKey::gsScore100kDesc, "Reach a total score of 100,000."},
    {TextKey::gsScore250kName, "250,000 Points"},
    {TextKey::gsScore250kDesc, "Reach a total score of 250,000."},
    {TextKey::gsScore1mName, "1,000,000 Points"},
    {TextKey::gsScore1mDesc, "Reach a total score of 1,000,000."},
    {TextKey::gsLampCollectorName, "Lamp Collector"},
    {TextKey::gsLampCollectorDesc, "Own 100 lamps."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Next step"},
    {TextKey::nextStepTip, "Next step shows the easiest deduction on the board and names it. It is free: use it as often as you like."},
    {TextKey::nextStepRow, "row {n}"},
    {TextKey::nextStepColumn, "column {n}"},
    {TextKey::nextStepBox, "box {n}"},
    {TextKey::nextStepCell, "row {row}, column {col}"},
    {TextKey::nextStepFullHouse, "Full house: {unit} has one empty cell left, so it takes the missing {digit} ({cell})."},
    {TextKey::nextStepNakedSingle, "Naked single: every other digit is ruled out for the highlighted cell, so it is {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Hidden single: in {unit}, the {digit} fits only in the highlighted cell ({cell})."},
    {TextKey::nextStepPointing, "Pointing: in {unit}, the {digit} can only go in {line}, so no other cell of {line} can hold it."},
    {TextKey::nextStepClaiming, "Claiming: in {unit}, the {digit} can only go in {line}, so no other cell of {line} can hold it."},
    {TextKey::nextStepNakedPair, "Naked pair: in {unit}, two cells can hold only {digits}, so no other cell of {unit} can hold them."},
    {TextKey::nextStepHiddenPair, "Hidden pair: in {unit}, the digits {digits} fit only in two cells, so those cells can hold nothing else."},
    {TextKey::nextStepNakedTriple, "Naked triple: in {unit}, three cells can hold only {digits}, so no other cell of {unit} can hold them."},
    {TextKey::nextStepHiddenTriple, "Hidden triple: in {unit}, the digits {digits} fit only in three cells, so those cells can hold nothing else."},
    {TextKey::nextStepNakedQuad, "Naked quad: in {unit}, four cells can hold only {digits}, so no other cell of {unit} can hold them."},
    {TextKey::nextStepHiddenQuad, "Hidden quad: in {unit}, the digits {digits} fit only in four cells, so those cells can hold nothing else."},
    {TextKey::nextStepXWing, "X-Wing: in {lines}, the {digit} fits only in {cover}, so it can go nowhere else in {cover}."},
    {TextKey::nextStepSwordfish, "Swordfish: in {lines}, the {digit} fits only in {cover}, so it can go nowhere else in {cover}."},
    {TextKey::nextStepXYWing, "XY-Wing: whichever digit the pivot takes ({cell}), one of its two wings is {digit}, so no cell that sees both wings can hold {digit}."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: the pivot ({cell}) or one of its two wings must be {digit}, so no cell that sees all three can hold {digit}."},
    {TextKey::nextStepXChain, "X-chain: along the highlighted chain, the {digit} is at one end or the other, so no cell that sees both ends can hold {digit}."},
    {TextKey::nextStepXYChain, "XY-chain: along the highlighted chain of two-candidate cells, one end or the other is {digit}, so no cell that sees both ends can hold {digit}."},
    {TextKey::nextStepWrongDigit, "This {digit} does not fit the solution ({cell}). Remove it or try another digit."},
    {TextKey::nextStepHiddenMistake, "A digit on the board does not fit the solution. Press the check button to find it."},
    {TextKey::nextStepNone, "No step of logic is left to show here: this puzzle needs a guess. Try the magnifier or the lamp."},
    {TextKey::nextStepSolved, "Every cell is filled."},
    {TextKey::nextStepAnd, "{a} and {b}"},
});

// This check matters more here than in a translated column: a key that another language lacks can
// be answered from English, but a key missing from English has nothing behind it. Since kColumn is
// a constant expression, the gap is reported by the compiler and never reaches a player. When a
// key is added, write its English line first, then the translations; a column with an assertion of
// its own, such as the Chinese one, will not build until it has the key too.
static_assert(isComplete(kColumn), "every key needs an English text");

// packedBytes runs at compile time and its result becomes part of the type of kPacked, so the
// storage is fixed before the program starts and nothing is allocated for it. Escapes count as the
// characters they stand for: "Later\nRemind me" is 5 + 1 + 9 = 15 bytes, and the trailing blank of
// "Theme: White " makes that label 13. The two legal texts and the consent notice are ordinary
// entries of kColumn, so they are packed along with the short labels. The line must follow
// kColumn, whose value it needs.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// The packed columns of two languages generally differ in size and therefore in type, but
// ColumnView is one type for all of them, so code that picks a language can treat English and
// Chinese alike. The view is taken from kPacked, which must stay a namespace-scope constant: as a
// local or temporary object it would be gone while the view was still in use. constinit demands a
// compile-time value, so the fallback texts are ready before any start-up code runs, including
// code that reports an early error.
constinit const ColumnView kTextsEng = kPacked.view();

}  // namespace ninesquare::text
