// The puzzle bank checker (see bank_checker.h).
#include "tools/bank_checker.h"

#include "board/records.h"
#include "board/su_list.h"
#include "i18n/language_resources.h"
#include "platform/log.h"
#include "play/clock.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

#include <vector>

namespace ninesquare {
namespace {

constexpr const char* kCellTag = "KontrolButtonRakam";
constexpr const char* kPadCountTag = "KontrolAltKalanRakam";

// One cell of one puzzle from the bank of a difficulty. false when there is no such bank or
// puzzle: the cell's fields then stay as they were.
bool readBank(int zorluk, int no, int x, int y, int& value, bool& given) {
    // The range is tested before the bank is asked, so number 0 or kPuzzles + 1 ends here with
    // value and given untouched.
    if (no < 1 || no > bank_tables::kPuzzles) return false;
    // Generic so that one body serves all four bank pointers. A bank that is null or not filled
    // counts as missing.
    const auto read = [&](auto* bank) {
        if (bank == nullptr || !bank->filled()) return false;
        value = bank->sudokuListDegerGetir(no, x, y);
        given = bank->sudokuListGorunuyormuGetir(no, x, y);
        return true;
    };
    switch (zorluk) {
        case 1: return read(SuList1::suList1);
        case 2: return read(SuList2::suList2);
        case 3: return read(SuList3::suList3);
        case 4: return read(SuList4::suList4);
        default: return false;
    }
}

// Takes null, so callers can pass an unbound label directly; they must still test the result,
// which is null in that case.
Text* firstText(GameObject* o) { return o == nullptr ? nullptr : o->getComponentInChildren<Text>(); }

}  // namespace

void SudokuKontrol::start() {
    // A source bound beforehand wins over the one on this object.
    if (audioSource == nullptr) audioSource = gameObject().getComponent<AudioSource>();
    if (audioSource != nullptr) audioSource->setVolume(PlayerPrefsManager::GetSoundVolume());
}

void SudokuKontrol::update(float dt) {
    (void)dt;
    if (!open_) return;
    // The back key closes the checker (the game's controller gets no frames meanwhile).
    if (scene().backPressed()) {
        KontrolPaneliKapat();
        return;
    }
    // Something of the game may resume play while the panel is open (the start countdown ends
    // on its own): the game is held paused, and gets play back when the panel closes.
    if (GameOyna* g = GameOyna::helper; g != nullptr && g->isGamePlaying) {
        // The resume is remembered before the flag is cleared. If the panel was opened while play
        // was stopped, closing would otherwise leave the game paused after its countdown had
        // ended.
        gamePlayingWanted_ = true;
        g->isGamePlaying = false;
    }
}

// Holding and releasing must alternate: a second hold in a row would record the already disabled
// state as the one to restore. The open_ tests in KontrolPaneliAc and KontrolPaneliKapat keep that
// order.
void SudokuKontrol::holdGame(bool hold) {
    if (hold) {
        GameOyna* g = GameOyna::helper;
        // Any of the three may be null. Entry i of heldEnabled_ belongs to entry i here, and a
        // behaviour that was already disabled stays disabled on release.
        held_ = {g, scene().findComponent<Timer>(), scene().findComponent<TimerLight>()};
        for (std::size_t i = 0; i < held_.size(); ++i) {
            heldEnabled_[i] = held_[i] != nullptr && held_[i]->enabled();
            if (held_[i] != nullptr) held_[i]->setEnabled(false);
        }
        return;
    }
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i] != nullptr) held_[i]->setEnabled(heldEnabled_[i]);
    // With the pointers dropped, a further release does nothing.
    held_ = {};
}

void SudokuKontrol::KontrolPaneliAc() {
    if (open_) return;
    GameOyna* g = GameOyna::helper;
    // Must be read before the next line clears the flag, since closing writes this value back.
    gamePlayingWanted_ = g != nullptr && g->isGamePlaying;
    if (g != nullptr) g->isGamePlaying = false;
    holdGame(true);
    open_ = true;
    // Without a game object to ask, the captions are in English.
    const int language = g != nullptr ? g->SistemDili : LanguageResources::kEnglish;
    if (Text* t = firstText(baslikText)) t->setText(std::string(LanguageResources::text(language, TextKey::bankaKontrolBaslik)));
    if (Text* t = firstText(yukleButtonText))
        t->setText(std::string(LanguageResources::text(language, TextKey::bankaKontrolYukle)));
    GameOyna::showPanel(kontrolPanel, true);
    suOynananZorluk = PlayerPrefsManager::GetOynananZorluk();
    suOynananNo = PlayerPrefsManager::GetOynananOyun();
    // The label says at once which puzzle the load button loads; the board waits for it.
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
}

void SudokuKontrol::KontrolPaneliKapat() {
    if (!open_) return;
    open_ = false;
    holdGame(false);
    GameOyna* g = GameOyna::helper;
    if (g != nullptr) g->isGamePlaying = gamePlayingWanted_;
    // The saved game's cells are kept by cell only: moving the last puzzle under an unfinished
    // game would put them on another puzzle at the next start.
    const bool unfinished = (g != nullptr && g->isGameStarting) || PlayerPrefsManager::GetSonOyunZamani() > 0.0f;
    // The test guards only the stored choice. After closing over an unfinished game, the next
    // opening reads the stored puzzle again, not the one last paged to.
    if (unfinished) {
        Log::write("SudokuKontrol: an unfinished game keeps its puzzle as the last puzzle");
    } else {
        PlayerPrefsManager::SetOynananZorluk(suOynananZorluk);
        PlayerPrefsManager::SetOynananOyun(suOynananNo);
    }
    GameOyna::showPanel(kontrolPanel, false);
}

void SudokuKontrol::KontrolPaneliAcKapat() {
    if (open_) KontrolPaneliKapat();
    else KontrolPaneliAc();
}

// The order matters. The first step resets the counts and leaves non-given cells at 0, the second
// fills those and lowers the counts further, and the third shows the final counts. The check comes
// last because the second step repaints every cell and would wipe its marks.
void SudokuKontrol::YukleButtonBasildi() {
    Log::write("YükleButtonBasildi");
    sudokuListesiniHazirla();
    RakamlariYerlestir();
    AlttakiRakamlariYerlestir();
    KontrolEt();
}

void SudokuKontrol::sudokuListesiniHazirla() {
    // Each digit starts with nine to place. Givens are taken off here, the other cells in
    // RakamlariYerlestir, so a digit with 4 givens stands at 5 in between and reaches 0 when the
    // solution holds it nine times.
    kalanRakamlar.fill(9);
    scene().forEachWithTag(kCellTag, [&](GameObject& cell) {
        auto* r = cell.getComponent<ButtonRakam>();
        if (r == nullptr) return;
        if (r->buttonX >= 1 && r->buttonX <= 9 && r->buttonY >= 1 && r->buttonY <= 9) {
            // Starting from the cell's present values; they are written back only after a
            // successful read.
            int value = r->buttonIlkDeger;
            bool given = r->buttonGorunuyormuEnBastan;
            if (readBank(suOynananZorluk, suOynananNo, r->buttonX, r->buttonY, value, given)) {
                r->buttonIlkDeger = value;
                r->buttonGorunuyormuEnBastan = given;
            }
        }
        r->buttonHataliRakammi = false;
        r->buttonDeger = r->buttonGorunuyormuEnBastan ? r->buttonIlkDeger : 0;
        // A non-given cell carries 0 and lowers entry 0, which can go far below zero: with 30
        // givens it ends at 9 - 51 = -42.
        if (r->buttonDeger >= 0 && r->buttonDeger <= 9) --kalanRakamlar[static_cast<std::size_t>(r->buttonDeger)];
    });
}

void SudokuKontrol::RakamlariYerlestir() {
    scene().forEachWithTag(kCellTag, [&](GameObject& cell) {
        auto* r = cell.getComponent<ButtonRakam>();
        if (r == nullptr) return;
        if (Image* im = cell.getComponent<Image>()) {
            im->setSprite(buttonSpriteDefault);
            im->setColor(colorDefault);
        }
        // Still 0 means not given. Givens were already counted during preparation, so the test
        // also keeps them from being counted twice.
        if (r->buttonDeger == 0) {
            r->buttonDeger = r->buttonIlkDeger;
            if (r->buttonDeger >= 0 && r->buttonDeger <= 9) --kalanRakamlar[static_cast<std::size_t>(r->buttonDeger)];
        }
        if (Text* t = firstText(&cell)) {
            t->setText(std::to_string(r->buttonDeger));
            Color c = r->buttonGorunuyormuEnBastan ? colorSabitRakamText : colorGirilenRakamText;
            // The error colour overrides both others; within a load the flag has just been
            // cleared, so KontrolEt applies that colour afterwards.
            if (r->buttonHataliRakammi) c = colorGirilenRakamHataliText;
            t->setColor(c);
        }
    });
}

void SudokuKontrol::AlttakiRakamlariYerlestir() {
    scene().forEachWithTag(kPadCountTag, [&](GameObject& countLabel) {
        // The qualified name is needed because the member array kalanRakamlar hides the type of
        // the same name inside this class.
        auto* pad = countLabel.getComponentInParent<ninesquare::kalanRakamlar>();
        if (pad == nullptr) return;
        const int d = pad->buttonDeger;
        pad->buttonKalan = d >= 0 && d <= 9 ? kalanRakamlar[static_cast<std::size_t>(d)] : 0;
        if (Text* t = countLabel.getComponent<Text>()) t->setText(std::to_string(pad->buttonKalan));
        // A digit that occurs ten times leaves -1, which disables the button just as 0 does.
        if (Button* b = countLabel.getComponentInParent<Button>()) b->setInteractable(pad->buttonKalan > 0);
    });
}

void SudokuKontrol::KontrolEt() {
    struct Cell {
        GameObject* object;
        ButtonRakam* record;
    };
    // Collected once so that the pair loops need no further scene walks; the pointers serve this
    // call only.
    std::vector<Cell> cells;
    scene().forEachWithTag(kCellTag, [&](GameObject& c) {
        if (auto* r = c.getComponent<ButtonRakam>()) cells.push_back({&c, r});
    });
    const auto mark = [&](const Cell& c) {
        c.record->buttonHataliRakammi = true;
        if (Text* t = firstText(c.object)) t->setColor(colorGirilenRakamHataliText);
        if (Image* im = c.object->getComponent<Image>()) {
            im->setColor(colorGirilenRakamHataliButton);
            im->setSprite(buttonSpriteHatali);
        }
    };
    for (const Cell& a : cells) {
        for (const Cell& b : cells) {
            const ButtonRakam& ra = *a.record;
            const ButtonRakam& rb = *b.record;
            // Skips a cell paired with itself, and relies on ids being distinct: two cells sharing
            // an id would never be compared.
            if (ra.buttonId == rb.buttonId) continue;
            const bool shareUnit =
                ra.buttonX == rb.buttonX || ra.buttonY == rb.buttonY || ra.buttonPanel == rb.buttonPanel;
            // Each pair comes up in both orders, so a conflict is marked twice, which changes
            // nothing the second time.
            if (shareUnit && ra.buttonDeger == rb.buttonDeger) {
                mark(b);
                mark(a);
            }
        }
    }
    // Played after every check, with or without conflicts.
    if (audioSource != nullptr) audioSource->playOneShot(audioClipWrong);
}

void SudokuKontrol::SonrakiButtonBasildi() {
    Log::write("SonrakiButtonBasildi");
    // At 100 the number stays put and the same puzzle is loaded again; the previous button does
    // likewise at 1.
    if (suOynananNo < 100) ++suOynananNo;
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
    YukleButtonBasildi();
}

void SudokuKontrol::OncekiButtonBasildi() {
    if (suOynananNo > 1) --suOynananNo;
    OyunZorlukTextiDuzenle(suOynananZorluk, suOynananNo);
    YukleButtonBasildi();
}

void SudokuKontrol::OyunZorlukTextiDuzenle(int zorluk, int oyunNo) {
    switch (zorluk) {
        case 1: suOynananZorlukStr = "Kolay"; break;
        case 2: suOynananZorlukStr = "Orta"; break;
        case 3: suOynananZorlukStr = "Zor"; break;
        case 4: suOynananZorlukStr = "uzman"; break;
        // An unknown difficulty keeps the name from the last call.
        default: break;
    }
    // Difficulty 2 and puzzle 17 give "Orta-17".
    geciciStr = suOynananZorlukStr + "-" + std::to_string(oyunNo);
    if (Text* t = firstText(sudokuNoText)) t->setText(geciciStr);
}

}  // namespace ninesquare
