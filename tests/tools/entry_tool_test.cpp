// The puzzle entry tool through its buttons, as an author uses it: typing a whole grid, the
// mark-givens switch, re-entering a digit, a new entry, the keyboard and the number field, and
// the exact text the show-code button writes to the developer log.
#include "board/records.h"
#include "platform/engine/engine.h"
#include "platform/headless/recording_device.h"
#include "platform/log.h"
#include "scene/entry_scene.h"
#include "tools/entry_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace ninesquare {
namespace {

// The classic grid, its first line at Y = 1: typed from the top-left cell (1, 9) it goes in
// bottom line first, so the blocks list it in this order.
const char* const kLines[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                               "713924856", "961537284", "287419635", "345286179"};

class EntryTool : public ::testing::Test {
protected:
    EntryTool() {
        scene = std::make_unique<Scene>(Services{&device, nullptr});
        m = &buildEntrySceneObjects(*scene, 7);
        scene->frame(1.0f / 60.0f);
    }
    GameObject& object(const std::string& name) const {
        GameObject* o = scene->find(name);
        if (o == nullptr) throw std::runtime_error("no object named " + name);
        return *o;
    }
    GameObject& cell(int x, int y) const { return object("cell:" + std::to_string(x) + "," + std::to_string(y)); }
    const ButtonRakam& rec(int x, int y) const { return *cell(x, y).getComponent<ButtonRakam>(); }
    Color background(int x, int y) const { return cell(x, y).getComponent<Image>()->color(); }
    std::string digitShown(int x, int y) const { return cell(x, y).getComponentInChildren<Text>()->text(); }
    int padCount(int d) const { return object("pad:" + std::to_string(d)).getComponent<kalanRakamlar>()->buttonKalan; }
    bool padPressable(int d) const { return object("pad:" + std::to_string(d)).getComponent<Button>()->pressable(); }
    bool press(const std::string& name) {
        const bool pressed = scene->press(object(name));
        scene->frame(1.0f / 60.0f);
        return pressed;
    }
    void pad(int d) { EXPECT_TRUE(press("pad:" + std::to_string(d))) << "pad:" << d; }
    // Clicks the number field, clears it, types `text` and ends the edit.
    void number(const std::string& text) {
        press("sudokuNoInput");
        while (!m->sudokuNoInput->text().empty()) scene->textBackspace();
        scene->typeText(text);
        scene->endTextEdit();
    }
    // The classic grid typed on the pad from (1, 9) on, its line Y = 9 first.
    void typeClassicGrid() {
        press("cell:1,9");
        for (int y = 9; y >= 1; --y)
            for (char ch : std::string(kLines[y - 1])) pad(ch - '0');
    }
    std::vector<std::string> output() {
        log.clear();
        press("CoduGosterButonunaBasildi");
        return log.lines();
    }

    LogCapture log;
    RecordingDevice device;
    std::unique_ptr<Scene> scene;
    VeriGirisiManager* m = nullptr;
};

TEST_F(EntryTool, AFreshBoardPrintsNumber9999ZerosAndEightyOneFalse) {
    std::string zeros = "//9999\n,{", falses = "//9999\n,{";
    for (int y = 0; y < 9; ++y) {
        zeros += std::string(y ? "," : "") + "{0,0,0,0,0,0,0,0,0}";
        falses += std::string(y ? "," : "") + "{false,false,false,false,false,false,false,false,false}";
    }
    const auto lines = output();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], zeros + "}");
    EXPECT_EQ(lines[1], falses + "}");
    EXPECT_EQ(lines[2], "check: the typed grid is not complete (81 cells empty); 0 marked givens admit 2 or more solutions");
    // Pressed again, it prints the same board again.
    EXPECT_EQ(output(), lines);
}

TEST_F(EntryTool, EightyOneDigitsFromTopLeftFillTheBoardLineByLineAndEndOnTheLastCell) {
    typeClassicGrid();
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            EXPECT_EQ(rec(x, y).buttonDeger, kLines[y - 1][x - 1] - '0') << x << "," << y;
            EXPECT_EQ(digitShown(x, y), std::string(1, kLines[y - 1][x - 1]));
        }
    // The last cell stays selected, drawn without its highlight after the redraw.
    EXPECT_EQ(m->seciliButton, &cell(9, 1));
    EXPECT_EQ(m->buttonX, 9);
    EXPECT_EQ(m->buttonY, 1);
    EXPECT_EQ(background(9, 1), m->colorDefaultRakamButton);
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(padCount(d), 0) << d;
        EXPECT_FALSE(padPressable(d)) << d;
        EXPECT_EQ(object("pad:" + std::to_string(d)).getComponent<Image>()->sprite(), m->buttonPasif);
    }
}

TEST_F(EntryTool, TheShowCodeBlocksOfATypedPuzzleAreExactlyTheBankText) {
    number("12");
    typeClassicGrid();
    // Givens: (1,1) (2,1) (5,1) on the first line, (5,9) (8,9) (9,9) on the last.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {5, 1}, {5, 9}, {8, 9}, {9, 9}}) {
        press("cell:" + std::to_string(x) + "," + std::to_string(y));
        m->seciliButtonuKoyuAcikYap();
    }
    const auto lines = output();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "//12\n"
              ",{{5,3,4,6,7,8,9,1,2},{6,7,2,1,9,5,3,4,8},{1,9,8,3,4,2,5,6,7},{8,5,9,7,6,1,4,2,3},"
              "{4,2,6,8,5,3,7,9,1},{7,1,3,9,2,4,8,5,6},{9,6,1,5,3,7,2,8,4},{2,8,7,4,1,9,6,3,5},"
              "{3,4,5,2,8,6,1,7,9}}");
    const std::string none = "{false,false,false,false,false,false,false,false,false}";
    EXPECT_EQ(lines[1], "//12\n,{{true,true,false,false,true,false,false,false,false}," + none + "," + none + "," + none +
                            "," + none + "," + none + "," + none + "," + none +
                            ",{false,false,false,false,true,false,false,true,true}}");
    EXPECT_EQ(lines[2].rfind("check: the typed grid is a valid complete grid; 6 marked givens admit 2 or more solutions", 0), 0u)
        << lines[2];
}

TEST_F(EntryTool, WithTheSwitchOnADigitFlipsTheMarkOfTheCellTheCursorMovesTo) {
    press("cell:1,9");
    press("butonReng");
    ASSERT_TRUE(m->butonReng->isOn());
    pad(5);
    EXPECT_FALSE(rec(1, 9).buttonGorunuyormu) << "the cell that took the digit keeps its mark";
    EXPECT_TRUE(rec(2, 9).buttonGorunuyormu) << "the cell the cursor moved to is flipped";
    pad(3);
    EXPECT_TRUE(rec(3, 9).buttonGorunuyormu);
    press("butonReng");
    pad(4);
    EXPECT_FALSE(rec(4, 9).buttonGorunuyormu);
    // Marked cells show the given colour once the cursor has left them.
    EXPECT_EQ(background(2, 9), m->colorSabitRakamButton);
    EXPECT_EQ(background(1, 9), m->colorDefaultRakamButton);
    // The switch on, pressing a marked cell unmarks it.
    press("butonReng");
    press("cell:2,9");
    EXPECT_FALSE(rec(2, 9).buttonGorunuyormu);
}

TEST_F(EntryTool, ReEnteringADigitGivesTheOldDigitsCountBack) {
    press("cell:4,4");
    pad(5);
    EXPECT_EQ(padCount(5), 8);
    press("cell:4,4");
    pad(7);
    EXPECT_EQ(rec(4, 4).buttonDeger, 7);
    EXPECT_EQ(padCount(5), 9);
    EXPECT_EQ(padCount(7), 8);
}

TEST_F(EntryTool, ATenthFiveTakesItsCountBelowZeroAndLeavesItsButtonPressable) {
    press("cell:1,9");
    for (int i = 0; i < 9; ++i) pad(5);
    EXPECT_EQ(padCount(5), 0);
    EXPECT_FALSE(padPressable(5));
    // The keyboard still types a fifth digit 5 into the next cell: nothing is refused.
    m->elleGirilenRakamInput->type(U'5');
    EXPECT_EQ(padCount(5), -1);
    EXPECT_TRUE(padPressable(5));
    EXPECT_EQ(object("pad:5").getComponent<Image>()->sprite(), m->buttonSpriteSecili);
}

TEST_F(EntryTool, NewEntryClearsDigitsMarksAndCountsAndKeepsNumberAndSelection) {
    number("321");
    press("butonReng");
    press("cell:1,9");
    pad(5);
    pad(6);
    press("YeniVeriGirisi");
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(rec(x, 9).buttonDeger, 0);
        EXPECT_FALSE(rec(x, 9).buttonGorunuyormu);
        EXPECT_EQ(digitShown(x, 9), "");
    }
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(padCount(d), 9);
    EXPECT_EQ(m->sudokuNo, 321);
    EXPECT_EQ(m->seciliButton, &cell(3, 9));
    EXPECT_EQ(background(3, 9), m->colorDefaultRakamButton) << "drawn without its highlight";
    EXPECT_EQ(output()[0].rfind("//321\n", 0), 0u);
}

TEST_F(EntryTool, KeyboardDigitsEnterLikeThePadAndEveryOtherCharacterIsIgnored) {
    TextInput& keyboard = *m->elleGirilenRakamInput;
    EXPECT_FALSE(keyboard.type(U'4')) << "no cell selected: nothing, and the field refuses it";
    EXPECT_EQ(padCount(4), 9);
    press("cell:1,9");
    for (char32_t c : std::u32string(U"a0 7x\u00e7"))
        keyboard.type(c);
    EXPECT_EQ(rec(1, 9).buttonDeger, 7);
    EXPECT_EQ(m->girilenKarakter, 7);
    EXPECT_EQ(m->seciliButton, &cell(2, 9));
    EXPECT_EQ(keyboard.text(), "") << "the field never shows what was typed";
}

TEST_F(EntryTool, ThePuzzleNumberTakesAWholeNumberAndKeepsThePreviousOneOtherwise) {
    struct Case {
        const char* typed;
        int expected;
    };
    const Case cases[] = {{"12", 12}, {"", 12}, {"-", 12}, {"9999999999", 12}, {"-3", -3}, {"0042", 42}, {"4-2", 42}};
    for (const Case& c : cases) {
        number(c.typed);
        EXPECT_EQ(m->sudokuNo, c.expected) << '"' << c.typed << '"';
        // The field shows the number in use: the text typed, or the number as a hint.
        const std::string shown = m->sudokuNoInput->text().empty() ? m->sudokuNoPlaceholder->text() : m->sudokuNoInput->text();
        EXPECT_EQ(std::stoi(shown), c.expected) << '"' << c.typed << '"';
    }
    // Letters never reach the field.
    number("7a8");
    EXPECT_EQ(m->sudokuNoInput->text(), "78");
    EXPECT_EQ(m->sudokuNo, 78);
}

TEST_F(EntryTool, TheFixedPaletteColoursTheBoardAndThePad) {
    EXPECT_EQ(scene->find("mainCamera")->getComponent<Camera>()->backgroundColor(), Color::fromBytes(255, 255, 255));
    EXPECT_EQ(object("RakamPanelleriAna").getComponent<Image>()->color(), Color::fromBytes(112, 112, 112));
    for (GameObject* block : scene->findWithTag("RakamPanelleri"))
        EXPECT_EQ(block->getComponent<Image>()->color(), Color::fromBytes(200, 200, 200));
    EXPECT_EQ(scene->findWithTag("RakamPanelleri").size(), 9u);
    EXPECT_EQ(scene->findWithTag("ButtonRakam").size(), 81u);
    EXPECT_EQ(object("pad:3").getComponent<Image>()->color(), Color::fromBytes(0, 255, 0));
    EXPECT_EQ(object("pad:3.count").getComponent<Text>()->color(), Color::fromBytes(0, 0, 0));
    press("cell:5,5");
    EXPECT_EQ(background(5, 5), Color::fromBytes(112, 112, 112));
    EXPECT_EQ(cell(5, 5).getComponent<Image>()->sprite(), m->buttonSpriteSecili);
}

// Anything an author can do, in any order, with any characters: the tool never breaks and always
// prints two blocks of 81 items under the number in use.
TEST_F(EntryTool, AnySequenceOfPressesAndCharactersKeepsTheOutputWellFormed) {
    std::mt19937 rng(20261224);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char32_t alphabet[] = {U'0', U'1', U'5', U'9', U'-', U'+', U' ', U'a', U'\n', U'\u00e7', U'\u4e00', 0x1F600};
    for (int step = 0; step < 1500; ++step) {
        switch (pick(8)) {
            case 0: press("cell:" + std::to_string(1 + pick(9)) + "," + std::to_string(1 + pick(9))); break;
            case 1: scene->press(object("pad:" + std::to_string(1 + pick(9)))); break;
            case 2: press("butonReng"); break;
            case 3:
                if (pick(10) == 0) press("YeniVeriGirisi");
                break;
            case 4: m->elleGirilenRakamInput->type(alphabet[pick(12)]); break;
            case 5: {
                press("sudokuNoInput");
                for (int i = pick(14); i > 0; --i) scene->typeCharacter(alphabet[pick(12)]);
                if (pick(3) == 0) scene->textBackspace();
                scene->endTextEdit();
                break;
            }
            case 6: m->seciliButtonuKoyuAcikYap(); break;
            default: {
                const auto lines = output();
                ASSERT_EQ(lines.size(), 3u);
                for (int block = 0; block < 2; ++block) {
                    const std::string& b = lines[static_cast<std::size_t>(block)];
                    const std::string head = "//" + std::to_string(m->sudokuNo) + "\n,{{";
                    ASSERT_EQ(b.rfind(head, 0), 0u) << b;
                    ASSERT_EQ(b.substr(b.size() - 2), "}}");
                    EXPECT_EQ(std::count(b.begin(), b.end(), ','), 1 + 80) << b;
                    EXPECT_EQ(std::count(b.begin(), b.end(), '{'), 10) << b;
                }
                EXPECT_EQ(lines[2].rfind("check: ", 0), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace ninesquare
