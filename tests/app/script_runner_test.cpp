// The script language: parse errors with their line numbers, and what press, click, key,
// wait and dump do to a scene.
#include "platform/engine/engine.h"
#include "platform/headless/script_runner.h"
#include "platform/memory_store.h"
#include "scene/demo_scene.h"
#include "scene/scene_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

namespace ninesquare {
namespace {

// Checks the script language in two stages. parseScript turns text into commands or into one error
// with its line, and ScriptRunner carries the commands out on a scene through the callbacks of a
// ScriptHost. Harness supplies a small scene whose buttons count their clicks, along with hooks
// and streams that record what reached them. Runs end with 0 when the script finishes or quits, 2
// when the script is at fault and 1 when a screenshot fails. Random text is also sent through both
// stages, and the demo scene is played at the end.
TEST(ScriptParse, CommandsAndTheirArguments) {
    const ParsedScript s = parseScript(
        "# a comment\n"
        "\n"
        "press ayniOyunPanel.ayniOyunTekrar\n"
        "  click 540 960.5  \r\n"
        "key 7\n"
        "key back\n"
        "wait 0.5\n"
        "screenshot out dir/shot one.png\n"
        "dump\n"
        "dump cell:3,4\n"
        "quit");
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 9u);
    using Op = ScriptCommand::Op;
    EXPECT_EQ(s.commands[0].op, Op::Press);
    EXPECT_EQ(s.commands[0].text, "ayniOyunPanel.ayniOyunTekrar");
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].op, Op::Click);
    // This line has leading and trailing spaces and a carriage return, none of which reach the
    // numbers.
    EXPECT_FLOAT_EQ(s.commands[1].x, 540.0f);
    EXPECT_FLOAT_EQ(s.commands[1].y, 960.5f);
    EXPECT_EQ(s.commands[2].key, (AppKey{AppKey::Kind::Digit, 7}));
    EXPECT_EQ(s.commands[3].key, (AppKey{AppKey::Kind::Back, 0}));
    // Waits are stored as frames at 60 a second: 0.5 * 60 = 30.
    EXPECT_EQ(s.commands[4].frames, 30);
    // The file name runs to the end of the line, spaces included.
    EXPECT_EQ(s.commands[5].text, "out dir/shot one.png");
    // A dump without a name keeps an empty text, which the runner takes as a request for the whole
    // scene.
    EXPECT_EQ(s.commands[6].text, "");
    EXPECT_EQ(s.commands[7].text, "cell:3,4");
    EXPECT_EQ(s.commands[8].op, Op::Quit);
    EXPECT_EQ(s.commands[8].line, 11);
}

TEST(ScriptParse, MalformedLinesNameTheirLine) {
    using namespace std::literals;
    struct Case {
        // A string_view, so that the case with a NUL keeps its 9 bytes; a plain C string would end
        // after "press a" and parse without an error.
        std::string_view script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"prss start", 1, "unknown command \"prss\""},
        {"press a\n\n# note\nPress b", 4, "unknown command \"Press\""},
        {"press", 1, "press needs an object name"},
        {"click 10", 1, "click needs two numbers"},
        {"click 10 20 30", 1, "click needs two numbers"},
        {"click ten 20", 1, "click needs two numbers"},
        {"click 10 inf", 1, "click needs two numbers"},
        {"key 0", 1, "key needs one of"},
        {"key Back", 1, "key needs one of"},
        {"key", 1, "key needs one of"},
        {"wait -1", 1, "wait needs a number of seconds"},
        {"wait 1e9", 1, "wait needs a number of seconds"},
        {"wait soon", 1, "wait needs a number of seconds"},
        {"wait 1 2", 1, "wait needs a number of seconds"},
        {"screenshot", 1, "screenshot needs a file"},
        {"quit now", 1, "quit takes nothing"},
        {"dump\nwait 1\nclick 1", 3, "click needs two numbers"},
        {"press a\0b"sv, 1, "NUL"},
        // Numbers are plain decimals, and a click lands on the canvas.
        {"wait 0x10", 1, "wait needs a number of seconds"},
        {"wait 1e1", 1, "wait needs a number of seconds"},
        {"wait nan", 1, "wait needs a number of seconds"},
        {"wait .", 1, "wait needs a number of seconds"},
        {"click 1e40 5", 1, "click needs two numbers"},
        {"click -1 5", 1, "click needs a point on the canvas"},
        {"click 1080.5 5", 1, "click needs a point on the canvas"},
        {"click 5 1921", 1, "click needs a point on the canvas"},
        // A click is checked against the canvas of its line's layout.
        {"layout landscape\nclick 1900 1081", 2, "X from 0 to 1920, Y from 0 to 1080"},
        {"layout landscape\nclick 1900 5\nlayout portrait\nclick 1900 5", 4, "X from 0 to 1080"},
        {"layout", 1, "layout needs landscape or portrait"},
        {"layout wide", 1, "layout needs landscape or portrait"},
        {"layout landscape portrait", 1, "layout needs landscape or portrait"},
        {"\xEF\xBB\xBFpress a\n\xEF\xBB\xBFpress b", 2, "unknown command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script));
        const ParsedScript s = parseScript(c.script);
        ASSERT_TRUE(s.error);
        EXPECT_EQ(s.error->line, c.line);
        EXPECT_NE(s.error->message.find(c.message), std::string::npos) << s.error->message;
        // One bad line discards the good ones before it as well, so a caller cannot run the first
        // half of a broken script.
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ScriptParse, AByteOrderMarkBeforeTheFirstLineIsSkippedAndDecimalsRead) {
    // The clicks sit on two opposite corners, as the canvas edges themselves are allowed. A
    // leading plus and a bare trailing point still make plain decimals: +2 gives 120 frames and
    // "10." gives 600.
    const ParsedScript s = parseScript("\xEF\xBB\xBFwait 0.5\nclick 1080 1920\nclick 0 0\nwait +2\nwait 10.\n");
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 5u);
    EXPECT_EQ(s.commands[0].frames, 30);
    EXPECT_EQ(s.commands[3].frames, 120);
    EXPECT_EQ(s.commands[4].frames, 600);
}

TEST(ScriptParse, AScriptStartedInLandscapeTakesClicksOnTheWideCanvas) {
    // The second argument says that the script starts in landscape. The first click fits only the
    // wide canvas and the last only the tall one, so the parser has to change its limits at the
    // layout line.
    const ParsedScript wide = parseScript("click 1920 1080\nlayout portrait\nclick 1080 1920\n", true);
    ASSERT_FALSE(wide.error) << wide.error->message;
    ASSERT_EQ(wide.commands.size(), 3u);
    EXPECT_EQ(wide.commands[1].op, ScriptCommand::Op::Layout);
    EXPECT_FALSE(wide.commands[1].landscape);
    const ParsedScript tall = parseScript("click 1920 1080\n");
    ASSERT_TRUE(tall.error);
    EXPECT_NE(tall.error->message.find("X from 0 to 1080"), std::string::npos) << tall.error->message;
}

TEST(ScriptParse, EmptyScriptsAndCommentsOnlyAreFine) {
    // The last text leaves a lone carriage return on its line, which counts as blank.
    for (const char* text : {"", "\n\n", "# only\n   # comments\n", "\r\n"}) {
        const ParsedScript s = parseScript(text);
        EXPECT_FALSE(s.error);
        EXPECT_TRUE(s.commands.empty());
    }
}

// A record component for dumps.
class Record : public Component, public DumpRecord {
public:
    // Covers a whole number, a fraction, a truth value and a text that needs escaping. The dump
    // test below expects these fields in this order.
    void dumpFields(std::vector<DumpField>& out) const override {
        out.push_back({"buttonId", std::int64_t{42}});
        out.push_back({"ratio", 0.5});
        out.push_back({"wrong", true});
        out.push_back({"label", std::string("a \"b\"\n")});
    }
};

class Watcher : public Behaviour {
public:
    int backSeen = 0;
    int frames = 0;
    // Runs once in each scene frame, so frames measures how long a wait took and backSeen in how
    // many frames the back flag was up.
    void update(float) override {
        ++frames;
        if (scene().backPressed()) ++backSeen;
    }
};

// The button and key callbacks hold a pointer to this object, so a Harness must stay where it was
// built and not be copied or moved. Clicks, moves, shots and both streams add up over several
// run() calls on the same one.
struct Harness {
    Scene scene;
    KeyBindings keys;
    std::ostringstream out, err;
    std::map<std::string, int> clicks;
    std::vector<std::pair<int, int>> moves;
    std::vector<std::string> shots;
    int inputs = 0;
    // Belongs to an object in the scene and is not owned here.
    Watcher* watcher;

    GameObject* button(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->setRect(r);
        o->addComponent<Image>(Color{0.5f, 0.25f, 1.0f, 1.0f}, "cell");
        // The name is captured by copy because the parameter is gone by the time the button is
        // clicked.
        o->addComponent<Button>([this, name] { ++clicks[name]; });
        return o;
    }

    // The layout is what the tests rely on. The button "under" covers 600 to 700 both ways and so
    // lies beneath the input-blocking panel, which covers 500 to 900. A child's rectangle is
    // relative to its parent, so panel.inside covers 500 to 550 on the canvas. No undo button is
    // created, which lets a test see the note for a missing one.
    Harness() {
        watcher = scene.createObject("watcher")->addComponent<Watcher>();
        button("ok", {0, 0, 100, 100});
        GameObject* hiddenParent = scene.createObject("hiddenParent");
        button("hidden", {200, 0, 100, 100}, hiddenParent);
        hiddenParent->setActive(false);
        button("off", {400, 0, 100, 100})->getComponent<Button>()->setInteractable(false);
        button("under", {600, 600, 100, 100});
        // These names matter: a digit key presses the button called "pad:" plus the digit when no
        // hook or edited field takes it.
        for (int d = 1; d <= 9; ++d) button("pad:" + std::to_string(d), {100.0f * d, 1500, 90, 90});
        button("deleteButton", {0, 1700, 100, 100});
        button("notButton", {200, 1700, 100, 100});
        GameObject* label = scene.createObject("label");
        label->addComponent<Text>("Merhaba\ndünya")->setColor({1, 0, 0, 0.5f});
        label->addComponent<Record>();
        GameObject* panel = scene.createObject("panel");
        panel->setRect({500, 500, 400, 400});
        panel->setBlocksInput(true);
        button("panel.inside", {0, 0, 50, 50}, panel);
        keys.moveSelection = [this](int dx, int dy) { moves.emplace_back(dx, dy); };
        scene.awakePending();
        // One frame has already run when a test begins, so frame counts and scene time do not
        // start at zero.
        scene.frame(1.0f / 60);
    }

    // Builds a new host and runner for each call on the same scene. Parse errors are handed to the
    // runner too, which reports them under the name t.txt and returns 2. Without keys the host
    // gets a null binding, as in a scene that has no selection to move.
    int run(const std::string& text, bool withKeys = true) {
        ScriptHost host;
        host.scene = &scene;
        host.keys = withKeys ? &keys : nullptr;
        host.frame = [this] { scene.frame(1.0f / 60); };
        host.afterInput = [this] { ++inputs; };
        // Stands in for the real screenshot: no file is written, the path is only noted. The name
        // fail.png makes it report an error through the pointer and return false.
        host.screenshot = [this](const std::string& path, std::string* error) {
            if (path == "fail.png") {
                *error = "disk full";
                return false;
            }
            shots.push_back(path);
            return true;
        };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(text), "t.txt");
        return runner.runToEnd();
    }
};

TEST(ScriptRun, PressClicksAndNotesWhatCannotBePressed) {
    Harness h;
    EXPECT_EQ(h.run("press ok\npress hidden\npress off\npress under\npress panel.inside\npress ok\n"), 0);
    EXPECT_EQ(h.clicks["ok"], 2);
    // Looking up a name that was never clicked inserts a zero, so these checks work for buttons
    // without an entry.
    EXPECT_EQ(h.clicks["hidden"], 0);
    EXPECT_EQ(h.clicks["off"], 0);
    EXPECT_EQ(h.clicks["under"], 0) << "a blocking panel lies over it";
    EXPECT_EQ(h.clicks["panel.inside"], 1);
    // The callback after input ran for all six presses, including the three that clicked nothing.
    EXPECT_EQ(h.inputs, 6);
    const std::string err = h.err.str();
    EXPECT_NE(err.find("t.txt:2: note: press hidden: hidden, nothing happened"), std::string::npos) << err;
    EXPECT_NE(err.find("t.txt:3: note: press off: not pressable"), std::string::npos) << err;
    EXPECT_NE(err.find("t.txt:4: note: press under: covered by \"panel\""), std::string::npos) << err;
}

TEST(ScriptRun, AnUnknownNameStopsWithItsLineAndExitCodeTwo) {
    Harness h;
    EXPECT_EQ(h.run("press ok\n\npress nobody\npress ok\n"), 2);
    // The missing name is found only when its line is reached, so the first press has already
    // taken effect. A malformed line, in contrast, stops the script before anything runs.
    EXPECT_EQ(h.clicks["ok"], 1) << "nothing after the failing line runs";
    EXPECT_NE(h.err.str().find("t.txt:3: no object named \"nobody\""), std::string::npos) << h.err.str();
    Harness d;
    EXPECT_EQ(d.run("dump ghost"), 2);
    EXPECT_NE(d.err.str().find("t.txt:1: no object named \"ghost\""), std::string::npos);
    // A long name is quoted by its first 80 characters.
    Harness l;
    EXPECT_EQ(l.run("press " + std::string(500, 'x')), 2);
    EXPECT_EQ(l.err.str(), "t.txt:1: no object named \"" + std::string(80, 'x') + "\"...\n");
}

TEST(ScriptRun, AMalformedScriptRunsNothing) {
    Harness h;
    EXPECT_EQ(h.run("press ok\nfly away\n"), 2);
    // The press is valid and comes first, yet it must not happen, because the whole text is parsed
    // before the first command is carried out.
    EXPECT_EQ(h.clicks["ok"], 0);
    EXPECT_EQ(h.err.str(), "t.txt:2: unknown command \"fly\"\n");
}

TEST(ScriptRun, ClickHitTestsInCanvasUnits) {
    Harness h;
    // The points hit in turn the button "ok", the panel above "under", the panel's inner button at
    // 500 to 550, and empty canvas. A click on nothing is not an error.
    EXPECT_EQ(h.run("click 50 50\nclick 650 650\nclick 510 510\nclick 1000 10\n"), 0);
    EXPECT_EQ(h.clicks["ok"], 1);
    EXPECT_EQ(h.clicks["under"], 0);
    EXPECT_EQ(h.clicks["panel.inside"], 1);
}

TEST(ScriptRun, KeysPressTheirButtonsSendBackAndMoveTheSelection) {
    Harness h;
    EXPECT_EQ(h.run("key 3\nkey 9\nkey delete\nkey note\nkey undo\nkey left\nkey down\nkey back\n"), 0);
    EXPECT_EQ(h.clicks["pad:3"], 1);
    EXPECT_EQ(h.clicks["pad:9"], 1);
    EXPECT_EQ(h.clicks["deleteButton"], 1);
    EXPECT_EQ(h.clicks["notButton"], 1);
    // Y grows downwards, so left is (-1, 0) and down is (0, 1).
    EXPECT_EQ((h.moves), (std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}}));
    EXPECT_NE(h.err.str().find("t.txt:5: note: key undo: no object named \"adimBackButton\""), std::string::npos)
        << h.err.str();
    // The back key was the last command and no frame has followed it, so the flag is still up.
    EXPECT_TRUE(h.scene.backPressed()) << "until the end of the next frame";
    // 0.0167 * 60 is 1.002, which runs as a single frame. The watcher sees the flag in that frame,
    // and it is cleared at the end.
    h.run("wait 0.0167");
    EXPECT_EQ(h.watcher->backSeen, 1);
    EXPECT_FALSE(h.scene.backPressed());

    Harness noHook;
    // With no key bindings at all, an arrow key gives a note instead of calling a missing hook.
    noHook.run("key up", false);
    EXPECT_NE(noHook.err.str().find("no selection to move"), std::string::npos);
}

TEST(ScriptRun, TypeFillsTheEditedFieldEnterEndsItAndHooksTakeDigitsAndTheChord) {
    Harness h;
    GameObject* field = h.scene.createObject("field");
    field->setRect({0, 1800, 300, 100});
    auto* input = field->addComponent<TextInput>();
    std::vector<std::string> ended;
    input->onEndEdit = [&](const std::string& text) { ended.push_back(text); };
    std::vector<int> digits;
    int chords = 0;
    // Run before any field is edited and before the two hooks are set, so both commands only leave
    // a note.
    EXPECT_EQ(h.run("type 12\nkey bank-checker\n"), 0);
    EXPECT_NE(h.err.str().find("t.txt:1: note: type: no text field is being edited"), std::string::npos) << h.err.str();
    EXPECT_NE(h.err.str().find("t.txt:2: note: key bank-checker: this scene has no bank checker"), std::string::npos)
        << h.err.str();
    h.keys.typeDigit = [&](int d) { digits.push_back(d); };
    h.keys.bankChecker = [&] { ++chords; };
    // Key 4 comes before the field is pressed and goes to the hook. The press starts editing, "5
    // 6" is typed with its space and key 7 is appended, which gives "5 67". Enter ends the editing
    // and reports that text once, so key 8 goes to the hook again.
    EXPECT_EQ(h.run("key 4\npress field\ntype 5 6\nkey 7\nkey enter\nkey 8\nkey bank-checker\n"), 0);
    EXPECT_EQ(input->text(), "5 67") << "while a field is edited it takes the digit keys";
    EXPECT_EQ(ended, std::vector<std::string>{"5 67"});
    EXPECT_EQ(digits, (std::vector<int>{4, 8}));
    EXPECT_EQ(h.clicks["pad:4"], 0) << "the hook takes the digit instead of the pad";
    EXPECT_EQ(chords, 1);
    const ParsedScript bad = parseScript("type\n");
    ASSERT_TRUE(bad.error);
    // Parse errors for a missing argument also show the form the command should have.
    EXPECT_EQ(bad.error->message, "type needs the text to type: type TEXT");
}

TEST(ScriptRun, WaitRunsWholeFramesOfASixtiethOfASecond) {
    Harness h;
    const int before = h.watcher->frames;
    EXPECT_EQ(h.run("wait 1\nwait 0.25\nwait 0\n"), 0);
    // The waits add 60, 15 and 0 frames.
    EXPECT_EQ(h.watcher->frames - before, 75);
    // The constructor's own frame makes it 76. The tolerance allows for rounding while the steps
    // are added up.
    EXPECT_NEAR(h.scene.time(), 76.0 / 60.0, 1e-4);
}

TEST(ScriptRun, DumpWritesOneJsonObjectALine) {
    Harness h;
    EXPECT_EQ(h.run("dump ok\ndump label\ndump hidden\n"), 0);
    std::istringstream lines(h.out.str());
    std::string ok, label, hidden;
    std::getline(lines, ok);
    std::getline(lines, label);
    std::getline(lines, hidden);
    // Colours go from 0..1 to 0..255 with rounding: 0.5 becomes 127.5 and then 128, 0.25 becomes
    // 63.75 and then 64. Values an object lacks are written as null, so the same keys appear in
    // each line.
    EXPECT_EQ(ok,
              "{\"name\":\"ok\",\"tag\":\"\",\"active\":true,\"text\":null,\"textColor\":null,"
              "\"imageColor\":[128,64,255,255],\"sprite\":\"cell\",\"pressable\":true}");
    // The line break is escaped, which keeps the object on one line, while the letter ü stays as
    // it is. A record component adds its fields under "record" at the end.
    EXPECT_EQ(label,
              "{\"name\":\"label\",\"tag\":\"\",\"active\":true,\"text\":\"Merhaba\\ndünya\","
              "\"textColor\":[255,0,0,128],\"imageColor\":null,\"sprite\":null,\"pressable\":false,"
              "\"record\":{\"buttonId\":42,\"ratio\":0.5,\"wrong\":true,\"label\":\"a \\\"b\\\"\\n\"}}");
    // The object itself was not switched off, its parent was: the dump gives the state that
    // results from both.
    EXPECT_NE(hidden.find("\"name\":\"hidden\",\"tag\":\"\",\"active\":false"), std::string::npos);
    EXPECT_NE(hidden.find("\"pressable\":false"), std::string::npos);

    Harness all;
    all.run("dump");
    std::size_t count = 0;
    std::istringstream every(all.out.str());
    for (std::string line; std::getline(every, line);) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
        ++count;
    }
    // Six objects up to "under", nine pads, the delete and note buttons, the label, the panel and
    // its inner button: 6 + 9 + 2 + 1 + 2 = 20. Adding an object to Harness changes this number.
    EXPECT_EQ(count, 20u) << "every object, hidden ones too";
}

TEST(ScriptRun, ScreenshotsGoThroughTheHostAndQuitStops) {
    Harness h;
    // Quit is a normal end with code 0, and the screenshot after it is not taken.
    EXPECT_EQ(h.run("screenshot a.png\nquit\nscreenshot b.png\n"), 0);
    EXPECT_EQ(h.shots, std::vector<std::string>{"a.png"});
    Harness f;
    // A failed screenshot stops the run with 1, which sets it apart from mistakes in the script
    // itself, and the press after it does not happen.
    EXPECT_EQ(f.run("screenshot fail.png\npress ok\n"), 1);
    EXPECT_NE(f.err.str().find("t.txt:1: screenshot fail.png: disk full"), std::string::npos);
    EXPECT_EQ(f.clicks["ok"], 0);
}

// Random bytes and mutated scripts: the parser either names a line or gives commands that run.
TEST(ScriptFuzz, ParsingAndRunningAnyInputIsSafe) {
    const std::string base = "press ok\nclick 50 50\nkey 3\nkey back\nwait 0.1\ndump label\ndump\nscreenshot a.png\n"
                             "# c\n\npress panel.inside\nkey left\nquit\n";
    // Letters of the command words make near misses likely. The rest are separators, signs, a
    // control byte, the byte 0xff, which valid UTF-8 does not contain, and the two bytes of ç,
    // which an edit can insert singly.
    const std::string alphabet = "pressclickeywaitdumpscreenshotquit 0123456789.-+e#\n\r\t:,\"\\\x01\xff\xc3\xa7";
    // The fixed seed makes a failing round come up again in the next run.
    std::mt19937 rng(20240101);
    int ran = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            // The test for empty text avoids a remainder by zero; the erase and replace cases
            // below have the same guard.
            const std::size_t at = text.empty() ? 0 : rng() % text.size();
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0: text.insert(text.begin() + static_cast<long>(at), c); break;
                // Asks for 1 to 4 bytes; erase() stops at the end of the text when fewer are left.
                case 1: if (!text.empty()) text.erase(at, 1 + rng() % 4); break;
                default: if (!text.empty()) text[at] = c; break;
            }
        }
        // One round in five, 400 in all, drops the mutated script for 0 to 199 bytes of pure
        // noise.
        if (round % 5 == 0) {
            text.clear();
            for (int k = rng() % 200; k > 0; --k) text += static_cast<char>(rng() % 256);
        }
        const ParsedScript parsed = parseScript(text);
        // The parser's two outcomes exclude each other: an error has a line, a message and no
        // commands, and otherwise the commands have valid lines and no negative waits.
        if (parsed.error) {
            EXPECT_GE(parsed.error->line, 1);
            EXPECT_FALSE(parsed.error->message.empty());
            EXPECT_TRUE(parsed.commands.empty());
            continue;
        }
        std::int64_t frames = 0;
        for (const ScriptCommand& c : parsed.commands) {
            EXPECT_GE(c.line, 1);
            EXPECT_GE(c.frames, 0);
            frames += c.frames;
        }
        // An edit can turn a short wait into a very long one, so scripts of more than 600 frames,
        // ten seconds of scene time, are parsed but not run.
        if (frames > 600) continue;
        Harness h;
        const int code = h.run(text);
        EXPECT_TRUE(code == 0 || code == 1 || code == 2) << text;
        ++ran;
    }
    // Without this floor the test would pass even if the parser turned down all 2000 texts and
    // nothing were ever run.
    EXPECT_GT(ran, 150) << "enough mutants parse to exercise the executor";
}

// The demo scene through the runner: the same presses reach the same records.
TEST(ScriptRun, TheDemoSceneAnswersPressesAndDumpsItsRecords) {
    // Declared before the scene and so destroyed after it, which keeps the store alive for as long
    // as the scene exists.
    MemoryStore store;
    Scene scene;
    AppServices services;
    services.store = &store;
    buildDemoScene(scene, services);
    scene.awakePending();
    scene.frame(1.0f / 60);
    ScriptHost host;
    std::ostringstream out, err;
    host.scene = &scene;
    // The bindings come from the services object handed to the scene builder, so the arrow key
    // moves the demo's own selection. No screenshot callback is set, as the script takes none.
    host.keys = &services.keys;
    host.frame = [&] { scene.frame(1.0f / 60); };
    host.out = &out;
    host.err = &err;
    // The press selects column 2 of row 1 and key 1 fills it. The right arrow then moves the
    // selection to column 3, where key 6 lands without another press.
    ScriptRunner runner(host, parseScript("press cell:2,1\nkey 1\nkey right\nkey 6\nwait 0.5\ndump cell:2,1\ndump cell:3,1\n"),
                        "demo");
    EXPECT_EQ(runner.runToEnd(), 0) << err.str();
    std::istringstream lines(out.str());
    std::string a, b;
    std::getline(lines, a);
    std::getline(lines, b);
    // The digit entered equals the solution, so the record is not marked wrong, and it is not a
    // given one as the player typed it.
    EXPECT_NE(a.find("\"record\":{\"x\":2,\"y\":1,\"digit\":1,\"solution\":1,\"given\":false,\"wrong\":false}"),
              std::string::npos)
        << a;
    EXPECT_NE(b.find("\"sprite\":\"cellEmphasis\""), std::string::npos) << b;
    EXPECT_NE(b.find("\"digit\":6"), std::string::npos) << b;
    // The move also reached the store, under a key made of column and row; the default of 0 would
    // show that nothing was saved.
    EXPECT_EQ(store.getInt("demo.cell.3.1", 0), 6);
}

}  // namespace
}  // namespace ninesquare
