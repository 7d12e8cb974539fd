// The demo scene of the front end (see demo_scene.h).
#include "scene/demo_scene.h"

#include "platform/engine/engine.h"
#include "platform/log.h"
#include "scene/scene_builder.h"

#include <array>
#include <string>

namespace ninesquare {

// Builds a small playable demo: a 3 x 3 board with a digit pad, hearts, tools, a menu and a panel
// of sample sentences. buildDemoScene() creates the objects and hands their pointers to a
// DemoController, whose handlers the buttons and the move keys call. A handler changes the
// controller's state, writes what must last to the preference store, and calls redraw(), which
// sets texts, sprites and colours from that state. The build has to finish before start() runs,
// because start() reads the saved game into the cells and draws through those pointers.
const std::vector<SampleLine>& sampleLines() {
    // Built at the first call and kept, so the returned reference stays valid. The order matters:
    // nextLanguage() steps through it and the sample panel lists it from top to bottom. Each code
    // is also the value stored under demo.language.
    static const std::vector<SampleLine> lines = {
        {"English", "en", "English: Sudoku completed! Would you like to continue the game?"},
        {"Turkish", "tr", "Türkçe: Sudoku tamamlandı! İğneli şapka, ölçü, ılık çay"},
        {"German", "de", "Deutsch: Möchten Sie das Spiel fortsetzen? Größe, Übung, Äpfel"},
        {"French", "fr", "Français\u00A0: Voulez-vous continuer ? Thème, cœur, garçon, où"},
        {"Spanish", "es", "Español: ¿Quieres continuar el juego? ¡Año completado!"},
        {"Italian", "it", "Italiano: Vuoi continuare la partita? Però è già più bello"},
        {"Portuguese", "pt", "Português: Gostaria de continuar o jogo? Ação, lições, avô"},
        {"Russian", "ru", "Русский: Хотите продолжить игру? Судоку решено! Ёжик"},
        {"Chinese", "zh-Hans", "简体中文：您想继续游戏吗？数独已完成！"},
        {"Japanese", "ja", "日本語：ゲームを続けますか？数独をクリアしました！"},
        {"Korean", "ko", "한국어: 게임을 계속하시겠습니까? 스도쿠 완료!"},
    };
    return lines;
}

namespace {

// The puzzle: the 3 x 3 magic square, every row, column and diagonal summing to 15.
constexpr int kSolution[3][3] = {{8, 1, 6}, {3, 5, 7}, {4, 9, 2}};
// Indexed [y][x] like kSolution. The diagonal 8, 5, 2 is given, which leaves six cells to fill.
constexpr bool kGiven[3][3] = {{true, false, false}, {false, true, false}, {false, false, true}};
constexpr int kHearts = 5;

Color rgb(int r, int g, int b, int a = 255) { return Color::fromBytes(r, g, b, a); }

// Both palettes below fill these fields by position. All are of one type, so moving a field
// without moving its values in kLight and kDark still compiles and swaps colours.
struct Palette {
    Color background, card, cell, cellSelected, cellGiven, digit, digitGiven, digitWrong, ink, accent, dim, frame;
};
const Palette kLight{rgb(238, 241, 246), rgb(255, 255, 255), rgb(255, 255, 255), rgb(196, 221, 255),
                     rgb(226, 231, 239), rgb(44, 96, 196), rgb(40, 44, 52), rgb(214, 58, 50),
                     rgb(40, 44, 52), rgb(44, 96, 196), rgb(120, 128, 140), rgb(205, 212, 224)};
const Palette kDark{rgb(24, 27, 33), rgb(40, 44, 53), rgb(48, 53, 64), rgb(52, 84, 140),
                    rgb(62, 68, 80), rgb(130, 176, 255), rgb(232, 235, 240), rgb(255, 110, 100),
                    rgb(232, 235, 240), rgb(130, 176, 255), rgb(150, 158, 170), rgb(70, 77, 92)};

// A cell of the demo board; its record shows in `dump`.
class DemoCell : public Component, public DumpRecord {
public:
    // Counted from 1, while the controller's cells array counts from 0: the record at cells[0][2]
    // has x 3 and y 1.
    int x = 0, y = 0;
    // 0 means empty.
    int digit = 0;
    int solution = 0;
    bool given = false;
    // True for a non-empty digit that differs from the solution. It is worked out again whenever
    // the digit is loaded or set, and is not saved.
    bool wrong = false;

    void dumpFields(std::vector<DumpField>& out) const override {
        out.push_back({"x", std::int64_t{x}});
        out.push_back({"y", std::int64_t{y}});
        out.push_back({"digit", std::int64_t{digit}});
        out.push_back({"solution", std::int64_t{solution}});
        out.push_back({"given", given});
        out.push_back({"wrong", wrong});
    }
};

// One undo step: the cell, counted from 0, and the digit it held before the change, 0 if it was
// empty.
struct Move {
    int x, y, before;
};

// Holds the game's state and its handlers. A handler that changes a digit records the old one in
// history first, then calls setDigit(), and redraws last. Once `over` is set, the handlers that
// select or change cells return at once, and only replay() clears it.
class DemoController : public Behaviour {
public:
    // Not owned. It must outlive the controller, and its store must be set, since store()
    // dereferences it without a check.
    AppServices* services = nullptr;
    // Indexed [y][x] from 0. These pointers, and the ones below, are filled by buildDemoScene()
    // and used without null checks, so a new one must be assigned there before start() runs.
    std::array<std::array<DemoCell*, 3>, 3> cells{};
    // The digit label of cells[y][x] is at y * 3 + x, so column 2 of row 1 is entry 5.
    std::array<Text*, 3 * 3> cellText{};
    std::array<Image*, kHearts> hearts{};
    std::array<GameObject*, 9> pad{};
    std::array<Text*, 9> padCount{};
    Text* status = nullptr;
    Text* title = nullptr;
    Image* noteIcon = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* trophy = nullptr;
    Text* soundLabel = nullptr;
    Image* soundIcon = nullptr;
    Text* vibrateLabel = nullptr;
    Image* vibrateIcon = nullptr;
    Text* themeLabel = nullptr;
    Image* themeIcon = nullptr;
    AudioSource* audio = nullptr;
    // These four lists hold what redraw() recolours in bulk for the theme. An object whose colour
    // depends on more than the theme, such as the status line or the note icon, stays out of them
    // and is coloured on its own.
    std::vector<Image*> cards;
    std::vector<Text*> inks;
    std::vector<Image*> inkIcons;
    std::vector<Image*> rows;
    Image* boardFrame = nullptr;

    // Counted from 1, so a handler subtracts 1 before it indexes cells. The two are set together,
    // which is why testing selX alone is enough.
    int selX = 0, selY = 0;  // 0: nothing selected
    int heartsLeft = kHearts;
    bool noteMode = false;
    // Set when the board is solved or the hearts run out. It is not saved; start() works it out
    // from the loaded cells and hearts.
    bool over = false;
    std::vector<Move> history;

    PreferenceStore& store() const { return *services->store; }
    bool soundOn() const { return store().getInt("demo.sound", 1) == 1; }
    bool vibrationOn() const { return store().getInt("demo.vibration", 1) == 1; }
    int theme() const { return store().getInt("demo.theme", 1); }
    // Only 2 selects the dark palette; any other stored value gives the light one.
    const Palette& palette() const { return theme() == 2 ? kDark : kLight; }

    // Nothing in the game's state changes with time alone: the handlers redraw for themselves, and
    // update() only looks for a back press.
    bool needsFrames() const override { return false; }

    // Restores the saved game. The cells must be loaded before solved() is asked, and redraw()
    // comes last because it shows all of it. The undo history is not saved, so it starts empty.
    void start() override {
        heartsLeft = store().getInt("demo.hearts", kHearts);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                DemoCell& c = *cells[y][x];
                // A given cell takes its digit from the solution and ignores the store. A cell
                // with no saved value starts empty.
                c.digit = c.given ? c.solution : store().getInt(cellKey(x, y), 0);
                c.wrong = c.digit != 0 && c.digit != c.solution;
            }
        const std::string lang = store().getString("demo.language", "en");
        applyLanguage(lang);
        over = heartsLeft <= 0 || solved();
        redraw();
    }

    void update(float) override {
        if (scene().backPressed() && menuPanel->activeSelf()) menuPanel->setActive(false);
    }

    // Takes a position counted from 0 and writes it counted from 1: (0, 2) gives demo.cell.1.3.
    // Changing the format would lose saved boards.
    static std::string cellKey(int x, int y) {
        return "demo.cell." + std::to_string(x + 1) + "." + std::to_string(y + 1);
    }

    // Compares each cell with the stored solution; the sums themselves are not computed. An empty
    // cell holds 0, which no solution cell has, so a board with gaps is never solved.
    bool solved() const {
        for (const auto& row : cells)
            for (const DemoCell* c : row)
                if (c->digit != c->solution) return false;
        return true;
    }

    void play(const char* clip) {
        if (soundOn()) audio->playOneShot(clip);
    }

    // Takes a position counted from 1, and both values must lie in 1 to 3, as they index cells
    // unchecked.
    void select(int x, int y) {
        if (over) return;
        selX = x;
        selY = y;
        // The trigger has the name of the pulse clip that buildDemoScene() adds to each cell;
        // rename both together.
        if (auto* anim = cells[y - 1][x - 1]->gameObject().getComponent<Animator>()) anim->setTrigger("etkilendi");
        play("audioClipTap");
        redraw();
    }

    // Ignored while the menu is open, so the keys don't move a selection behind it. With nothing
    // selected, the first move picks the centre cell whatever its direction.
    void moveSelection(int dx, int dy) {
        if (menuPanel->activeSelf()) return;
        if (selX == 0) {
            select(2, 2);
            return;
        }
        // Wraps round the edges. From column 3 a step of +1 gives (2 + 1 + 3) % 3 + 1 = 1, and
        // from column 1 a step of -1 gives (0 - 1 + 3) % 3 + 1 = 3. The added 3 keeps the left
        // side of % from going negative for a step of -1.
        select((selX - 1 + dx + 3) % 3 + 1, (selY - 1 + dy + 3) % 3 + 1);
    }

    // Enters a digit in the selected cell. A wrong digit stays on the board and costs a heart; a
    // right one ends the game if it completes the board.
    void digit(int d) {
        if (over || selX == 0) return;
        DemoCell& c = *cells[selY - 1][selX - 1];
        if (c.given) return;
        if (vibrationOn()) scene().device().vibrateShort();
        // In note mode the press only writes the status line; the board, history and hearts stay
        // as they are. It returns without redraw(), which would replace this text with its own.
        if (noteMode) {
            status->setText("Note " + std::to_string(d) + " on cell " + std::to_string(selX) + "," + std::to_string(selY));
            return;
        }
        // Must come before setDigit(), which overwrites the digit that undo needs.
        history.push_back({selX - 1, selY - 1, c.digit});
        setDigit(c, d);
        if (c.wrong) {
            heartsLeft = heartsLeft > 0 ? heartsLeft - 1 : 0;
            store().setInt("demo.hearts", heartsLeft);
            if (heartsLeft == 0) {
                over = true;
                play("audioClipGameFail");
            } else {
                play("audioClipWrong");
            }
        } else if (solved()) {
            over = true;
            play("audioClipGameOver");
        } else {
            play("audioClipTap");
        }
        redraw();
    }

    // The one place that changes a digit during play, so that `wrong` and the store stay in step
    // with it. It neither records history nor redraws; the caller does both.
    void setDigit(DemoCell& c, int d) {
        c.digit = d;
        c.wrong = d != 0 && d != c.solution;
        // The record counts from 1 and cellKey() from 0, hence the subtraction.
        store().setInt(cellKey(c.x - 1, c.y - 1), d);
    }

    void erase() {
        if (over || selX == 0) return;
        DemoCell& c = *cells[selY - 1][selX - 1];
        // An empty cell is left alone, so history gains no step that would undo nothing.
        if (c.given || c.digit == 0) return;
        history.push_back({selX - 1, selY - 1, c.digit});
        setDigit(c, 0);
        redraw();
    }

    // Puts back the last recorded digit and selects its cell. Hearts are not given back. No check
    // for a solved board is needed: solving it sets `over`, so history never leads back to a
    // solved board.
    void undo() {
        if (over || history.empty()) return;
        const Move m = history.back();
        history.pop_back();
        setDigit(*cells[m.y][m.x], m.before);
        selX = m.x + 1;
        selY = m.y + 1;
        redraw();
    }

    void toggleNote() {
        noteMode = !noteMode;
        redraw();
    }

    // Fills the selected cell with its solution at no cost in hearts. The step goes into history
    // like any other, so undo can take it back.
    void hint() {
        if (over || selX == 0) return;
        DemoCell& c = *cells[selY - 1][selX - 1];
        if (c.given) return;
        history.push_back({selX - 1, selY - 1, c.digit});
        setDigit(c, c.solution);
        play("audioClipSupriz");
        if (solved()) {
            over = true;
            play("audioClipGameOver");
        }
        redraw();
    }

    void replay() {
        // Given cells are skipped, as setting them to 0 would blank the puzzle. The others are
        // cleared through setDigit(), which also clears their saved digits.
        for (auto& row : cells)
            for (DemoCell* c : row)
                if (!c->given) setDigit(*c, 0);
        heartsLeft = kHearts;
        store().setInt("demo.hearts", heartsLeft);
        // The old steps belong to the board just cleared; undoing one would bring a digit of the
        // last game into the new one.
        history.clear();
        over = false;
        selX = selY = 0;
        menuPanel->setActive(false);
        redraw();
    }

    // For settings that count as on when nothing is stored. The default of 1 here matches
    // soundOn() and vibrationOn(), so the first flip of an unset key turns it off.
    void flip(const char* key) {
        store().setInt(key, store().getInt(key, 1) == 1 ? 0 : 1);
        redraw();
    }

    void switchTheme() {
        store().setInt("demo.theme", theme() == 2 ? 1 : 2);
        redraw();
    }

    void nextLanguage() {
        const auto& lines = sampleLines();
        const std::string now = store().getString("demo.language", "en");
        // Ends at the list's size if the stored code isn't in it.
        std::size_t k = 0;
        while (k < lines.size() && lines[k].code != now) ++k;
        // The remainder wraps the end to the start: from Korean, entry 10 of 11, (10 + 1) % 11 = 0
        // is English. An unknown code leaves k at 11, and 12 % 11 = 1 gives Turkish.
        const std::string next = lines[(k + 1) % lines.size()].code;
        store().setString("demo.language", next);
        applyLanguage(next);
        redraw();
    }

    void applyLanguage(const std::string& code) {
        // The callback is optional; without it only the title and the log follow the language.
        if (services->setTextLanguage) services->setTextLanguage(code);
        for (const auto& l : sampleLines())
            if (l.code == code) title->setText("Ninesquare · " + l.language);
        Log::write("Demo: language " + code);
    }

    // Sets the screen from the state alone and changes none of it, so it can be called after any
    // change and as often as needed. The bulk colours come first, then the parts whose look
    // depends on the game.
    void redraw() {
        const Palette& p = palette();
        scene().findComponent<Camera>()->setBackgroundColor(p.background);
        for (Image* card : cards) card->setColor(p.card);
        for (Text* t : inks) t->setColor(p.ink);
        for (Image* i : inkIcons) i->setColor(p.ink);
        for (Image* r : rows) r->setColor(p.cellGiven);
        boardFrame->setColor(p.frame);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                DemoCell& c = *cells[y][x];
                Image* img = c.gameObject().getComponent<Image>();
                Text* t = cellText[y * 3 + x];
                const bool selected = selX == x + 1 && selY == y + 1;
                // Selection wins over the given look. A wrong cell is marked by its digit colour
                // and by its sprite, which it keeps when the selection moves on.
                img->setColor(selected ? p.cellSelected : (c.given ? p.cellGiven : p.cell));
                img->setSprite(selected || c.wrong ? "cellEmphasis" : "cell");
                t->setText(c.digit == 0 ? "" : std::to_string(c.digit));
                t->setColor(c.wrong ? p.digitWrong : (c.given ? p.digitGiven : p.digit));
            }
        // Ten entries, so that a digit from 1 to 9 is its own index; entry 0 stays unused. Wrong
        // digits are not counted, so a misplaced 7 leaves the pad's 7 available for its right
        // cell.
        std::array<int, 10> used{};
        for (const auto& row : cells)
            for (const DemoCell* c : row)
                if (c->digit > 0 && !c->wrong) ++used[c->digit];
        for (int d = 1; d <= 9; ++d) {
            // Each digit occurs once in the solution, so the count is 1 or 0. The givens 8, 5 and
            // 2 show 0 from the start.
            const int left = 1 - used[d];
            Image* img = pad[d - 1]->getComponent<Image>();
            img->setSprite(left <= 0 ? "padUsedUp" : "cellEmphasis");
            img->setColor(p.cellSelected);
            pad[d - 1]->getComponent<Button>()->setInteractable(left > 0 && !over);
            padCount[d - 1]->setText(std::to_string(left < 0 ? 0 : left));
            padCount[d - 1]->setColor(p.dim);
            // Child 0 is the digit label, which buildDemoScene() makes before the count label;
            // that order has to stay.
            pad[d - 1]->child(0)->getComponent<Text>()->setColor(p.digit);
        }
        // With 3 hearts left, k = 0, 1 and 2 are full and the last two empty.
        for (int k = 0; k < kHearts; ++k) hearts[k]->setSprite(k < heartsLeft ? "heartFull" : "heartEmpty");
        noteIcon->setColor(noteMode ? p.accent : p.dim);
        trophy->setActive(solved());
        // The order of the tests decides the message: a finished game hides the selection text,
        // and a solved board comes before lost hearts.
        if (solved()) status->setText("Solved! Every line sums to 15.");
        else if (heartsLeft == 0) status->setText("Out of hearts. Replay from the menu.");
        else if (selX == 0) status->setText("Tap a cell, then a digit: every line sums to 15.");
        else status->setText("Cell " + std::to_string(selX) + "," + std::to_string(selY) + (noteMode ? " (notes)" : ""));
        status->setColor(heartsLeft == 0 ? p.digitWrong : p.ink);
        soundLabel->setText(soundOn() ? "Sound: On" : "Sound: Off");
        soundIcon->setSprite(soundOn() ? "soundOn" : "soundOff");
        vibrateLabel->setText(vibrationOn() ? "Vibration: On" : "Vibration: Off");
        vibrateIcon->setSprite(vibrationOn() ? "vibrationOn" : "vibrationOff");
        themeLabel->setText(theme() == 2 ? "Theme: Dark" : "Theme: White");
        themeIcon->setSprite(theme() == 2 ? "themeDark" : "themeLight");
        for (Image* icon : {soundIcon, vibrateIcon, themeIcon}) icon->setColor(p.accent);
    }
};

GameObject* box(Scene& s, const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = s.createObject(name, parent);
    o->setRect(r);
    return o;
}

Text* label(Scene& s, const std::string& name, GameObject* parent, Rect r, const std::string& text, float size,
            bool bold = false, HAlign h = HAlign::Center) {
    Text* t = box(s, name, parent, r)->addComponent<Text>(text);
    t->setFontSize(size);
    t->setBold(bold);
    t->setAlignment(h, VAlign::Middle);
    return t;
}

Image* icon(Scene& s, const std::string& name, GameObject* parent, Rect r, const std::string& sprite, Color c) {
    return box(s, name, parent, r)->addComponent<Image>(c, sprite);
}

// The image is always added, since redraw() gets it back from cells and pad buttons to recolour
// them.
GameObject* button(Scene& s, const std::string& name, GameObject* parent, Rect r, const std::string& sprite,
                   Color c, std::function<void()> onClick) {
    GameObject* o = box(s, name, parent, r);
    o->addComponent<Image>(c, sprite);
    o->addComponent<Button>(std::move(onClick));
    return o;
}

}  // namespace

// Creates the objects under one root and stores the address of `services`, not a copy. The
// handlers capture the controller's raw pointer, so they may run only while it exists.
void buildDemoScene(Scene& scene, AppServices& services) {
    // Only the first colours: start() calls redraw(), which applies the stored theme to the
    // objects it knows.
    const Palette& p = kLight;
    GameObject* root = box(scene, "mainCamera", nullptr, {0, 0, kCanvasWidth, kCanvasHeight});
    root->addComponent<Camera>()->setBackgroundColor(p.background);
    auto* game = root->addComponent<DemoController>();
    game->services = &services;
    game->audio = root->addComponent<AudioSource>();

    // Top bar.
    game->inkIcons.push_back(button(scene, "menuButton", root, {40, 50, 110, 110}, "menu", p.ink, [game] {
        // The pointer is read at the press, not here; the panel itself is made near the end of
        // this function.
        game->menuPanel->setActive(true);
        game->play("audioClipTap");
    })->getComponent<Image>());
    game->title = label(scene, "titleText", root, {170, 50, 740, 110}, "Ninesquare", 64, true);
    game->inks.push_back(game->title);
    game->inkIcons.push_back(button(scene, "languageButton", root, {930, 50, 110, 110}, "language", p.ink,
                                    [game] { game->nextLanguage(); })
                                 ->getComponent<Image>());

    // Hearts, lamp, status.
    for (int k = 0; k < kHearts; ++k)
        game->hearts[k] = icon(scene, "can" + std::to_string(k + 1), root, {40.0f + k * 84.0f, 200, 72, 72}, "heartFull",
                               {1, 1, 1, 1});
    icon(scene, "lampImage", root, {880, 196, 80, 80}, "lamp", {1, 1, 1, 1});
    game->inks.push_back(label(scene, "lampCount", root, {960, 200, 80, 72}, "x 3", 40, true, HAlign::Left));
    game->status = label(scene, "statusText", root, {40, 300, 1000, 70}, "", 40);

    // The board.
    GameObject* board = box(scene, "boardPanel", root, {208, 400, 664, 664});
    // The frame's 664 units are three cells of 200, two gaps of 16 and a border of 16 on both
    // sides.
    game->boardFrame = board->addComponent<Image>(p.frame, "panel");
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::string name = "cell:" + std::to_string(x + 1) + "," + std::to_string(y + 1);
            GameObject* cell = button(scene, name, board, {16.0f + x * 216.0f, 16.0f + y * 216.0f, 200, 200}, "cell",
                                      p.cell, [game, x, y] { game->select(x + 1, y + 1); });
            cell->setTag("ButtonRakam");
            auto* rec = cell->addComponent<DemoCell>();
            rec->x = x + 1;
            rec->y = y + 1;
            rec->solution = kSolution[y][x];
            rec->given = kGiven[y][x];
            // Stored as [y][x], the order in which start() and redraw() read it.
            game->cells[y][x] = rec;
            AnimationClip pulse;
            pulse.name = "etkilendi";
            // The second tween starts at 0.09, where the first ends, and at the scale it reached,
            // 1.08, so the pulse runs without a jump and ends at the normal size.
            pulse.tween(TweenProperty::Scale, 0.0f, 0.09f, 1.0f, 1.08f, Ease::OutQuad)
                .tween(TweenProperty::Scale, 0.09f, 0.12f, 1.08f, 1.0f, Ease::InOutQuad);
            cell->addComponent<Animator>()->addClip(pulse);
            game->cellText[y * 3 + x] = label(scene, name + ".digit", cell, {0, 0, 200, 200}, "", 120, true);
        }
    // A trophy and three stars over the board once it is solved.
    game->trophy = box(scene, "trophyImage", board, {112, 112, 440, 440});
    game->trophy->setActive(false);
    game->cards.push_back(game->trophy->addComponent<Image>(p.card, "panel"));
    game->trophy->setAlpha(0.94f);
    icon(scene, "trophyIcon", game->trophy, {100, 40, 240, 240}, "trophy", {1, 1, 1, 1});
    for (int k = 0; k < 3; ++k)
        icon(scene, "star" + std::to_string(k + 1), game->trophy, {50.0f + k * 120.0f, 300, 100, 100}, "star",
             {1, 1, 1, 1});

    // Tools.
    struct Tool {
        const char* name;
        const char* sprite;
        const char* caption;
        std::function<void()> act;
    };
    // Each action is copied into its button, so this local table may go out of scope. The last two
    // tools both call hint().
    const Tool tools[] = {
        {"adimBackButton", "undo", "Undo", [game] { game->undo(); }},
        {"deleteButton", "delete", "Del", [game] { game->erase(); }},
        {"notButton", "note", "Note", [game] { game->toggleNote(); }},
        {"magnifierButton", "magnifier", "Hint", [game] { game->hint(); }},
        {"lampButton", "lampAd", "Lamp", [game] { game->hint(); }},
    };
    for (int k = 0; k < 5; ++k) {
        const float x = 60.0f + k * 200.0f;
        GameObject* b = button(scene, tools[k].name, root, {x, 1100, 160, 160}, "circle", p.card, tools[k].act);
        game->cards.push_back(b->getComponent<Image>());
        Image* i = icon(scene, std::string(tools[k].name) + ".icon", b, {35, 35, 90, 90}, tools[k].sprite,
                        k == 4 ? Color{1, 1, 1, 1} : p.ink);
        // The note icon shows the note mode, so redraw() colours it apart. The lamp, k = 4, keeps
        // its white tint in both themes and joins no list.
        if (k == 2) game->noteIcon = i;
        else if (k != 4) game->inkIcons.push_back(i);
        game->inks.push_back(label(scene, std::string(tools[k].name) + ".text", root, {x - 20, 1266, 200, 50},
                                   tools[k].caption, 34));
    }

    // Digit pad.
    for (int d = 1; d <= 9; ++d) {
        // Nine buttons at a step of 116: the last starts at 22 + 8 * 116 = 950 and ends at 1058,
        // level with the right edge of the sample panel below.
        GameObject* b = button(scene, "pad:" + std::to_string(d), root, {22.0f + (d - 1) * 116.0f, 1340, 108, 170},
                               "cellEmphasis", p.cellSelected, [game, d] { game->digit(d); });
        b->setTag("ButtonAltRakam");
        label(scene, "pad:" + std::to_string(d) + ".digit", b, {0, 10, 108, 110}, std::to_string(d), 80, true);
        game->padCount[d - 1] = label(scene, "pad:" + std::to_string(d) + ".count", b, {0, 112, 108, 50}, "1", 34);
        game->pad[d - 1] = b;
    }

    // The eleven languages.
    GameObject* langs = box(scene, "samplePanel", root, {22, 1540, 1036, 360});
    game->cards.push_back(langs->addComponent<Image>(p.card, "panel"));
    const auto& lines = sampleLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Eleven lines of 31 units from 10 end at 351, inside the panel's 360. A twelfth would run
        // past its edge.
        Text* t = label(scene, "sample:" + lines[k].code, langs, {24, 10.0f + k * 31.0f, 988, 31}, lines[k].text, 25,
                        false, HAlign::Left);
        game->inks.push_back(t);
    }

    // The menu panel over everything.
    GameObject* menu = box(scene, "menuPanel", root, {0, 0, kCanvasWidth, kCanvasHeight});
    menu->addComponent<Image>(rgb(0, 0, 0, 115));
    menu->addComponent<Button>([game] { game->menuPanel->setActive(false); });  // a tap beside the card
    menu->setBlocksInput(true);
    menu->setActive(false);
    game->menuPanel = menu;
    GameObject* card = box(scene, "menuPanel.card", menu, {110, 420, 860, 980});
    // The card takes the presses on itself, so a tap between its rows does not count as a tap
    // beside it, which closes the menu.
    card->setBlocksInput(true);
    game->cards.push_back(card->addComponent<Image>(p.card, "panel"));
    game->inks.push_back(label(scene, "menuPanel.title", card, {0, 30, 860, 100}, "Menu", 60, true));
    button(scene, "menuPanel.close", card, {740, 30, 90, 90}, "close", p.dim, [game] { game->menuPanel->setActive(false); });
    struct Row {
        const char* name;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"menuPanel.sound", [game] { game->flip("demo.sound"); }},
        {"menuPanel.vibrate", [game] { game->flip("demo.vibration"); }},
        {"menuPanel.theme", [game] { game->switchTheme(); }},
        {"menuPanel.replay", [game] { game->replay(); }},
    };
    for (int k = 0; k < 4; ++k) {
        GameObject* r = button(scene, rows[k].name, card, {60, 170.0f + k * 190.0f, 740, 160}, "button",
                               p.cellGiven, rows[k].act);
        game->rows.push_back(r->getComponent<Image>());
        // The replay icon and caption are placeholders for the first three rows: redraw() sets
        // theirs from the settings. The fourth row keeps them.
        Image* i = icon(scene, std::string(rows[k].name) + ".icon", r, {40, 30, 100, 100}, "replay", p.accent);
        Text* t = label(scene, std::string(rows[k].name) + ".text", r, {170, 0, 540, 160}, "Replay", 48, false,
                        HAlign::Left);
        game->inks.push_back(t);
        if (k == 0) game->soundIcon = i, game->soundLabel = t;
        if (k == 1) game->vibrateIcon = i, game->vibrateLabel = t;
        if (k == 2) game->themeIcon = i, game->themeLabel = t;
    }

    // The binding outlives this function and holds a raw pointer, so it must not be called after
    // the controller is destroyed.
    services.keys.moveSelection = [game](int dx, int dy) { game->moveSelection(dx, dy); };
}

}  // namespace ninesquare
