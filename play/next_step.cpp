// The "next step" hint: the position the player can see, the grader's easiest step from it, and
// its sentence; and the controller's tool that shows it over the board.
#include "play/next_step.h"

#include "board/records.h"
#include "i18n/language_resources.h"
#include "i18n/text_template.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>

namespace ninesquare {
namespace {

bool isWrong(const NextStepBoard& b, int c) {
    return !b.given[c] && b.shown[c] != 0 && b.shown[c] != b.solution[c];
}

std::string text(int code, TextKey key) { return std::string(LanguageResources::text(code, key)); }

std::string number(int n) { return std::to_string(n); }

// "row 3", "column 5", "box 7" in the language: rows are lines of equal X (screen rows).
std::string unitName(int code, int unit) {
    if (unit < 9) return fillTemplate(text(code, TextKey::nextStepRow), {{"n", number(unit + 1)}});
    if (unit < 18) return fillTemplate(text(code, TextKey::nextStepColumn), {{"n", number(unit - 8)}});
    return fillTemplate(text(code, TextKey::nextStepBox), {{"n", number(unit - 17)}});
}

std::string cellName(int code, int cell) {
    return fillTemplate(text(code, TextKey::nextStepCell),
                        {{"row", number(cell / 9 + 1)}, {"col", number(cell % 9 + 1)}});
}

// "a", "a and b", "a, b and c": the language's comma and its word for "and".
std::string joined(int code, const std::vector<std::string>& parts) {
    const std::string comma = code == 8 || code == 9 ? "\xE3\x80\x81" : ", ";
    if (parts.empty()) return {};
    std::string head = parts[0];
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) head += comma + parts[i];
    if (parts.size() == 1) return head;
    return fillTemplate(text(code, TextKey::nextStepAnd), {{"a", head}, {"b", parts.back()}});
}

}  // namespace

TextKey nextStepTemplate(Technique t) {
    switch (t) {
        case Technique::FullHouse: return TextKey::nextStepFullHouse;
        case Technique::NakedSingle: return TextKey::nextStepNakedSingle;
        case Technique::HiddenSingle: return TextKey::nextStepHiddenSingle;
        case Technique::Pointing: return TextKey::nextStepPointing;
        case Technique::Claiming: return TextKey::nextStepClaiming;
        case Technique::NakedPair: return TextKey::nextStepNakedPair;
        case Technique::HiddenPair: return TextKey::nextStepHiddenPair;
        case Technique::NakedTriple: return TextKey::nextStepNakedTriple;
        case Technique::HiddenTriple: return TextKey::nextStepHiddenTriple;
        case Technique::NakedQuad: return TextKey::nextStepNakedQuad;
        case Technique::HiddenQuad: return TextKey::nextStepHiddenQuad;
        case Technique::XWing: return TextKey::nextStepXWing;
        case Technique::Swordfish: return TextKey::nextStepSwordfish;
        case Technique::XYWing: return TextKey::nextStepXYWing;
        case Technique::XYZWing: return TextKey::nextStepXYZWing;
        case Technique::XChain: return TextKey::nextStepXChain;
        case Technique::XYChain: return TextKey::nextStepXYChain;
        case Technique::Guess: break;
    }
    return TextKey::nextStepNone;
}

PencilGrid visiblePosition(const NextStepBoard& board, const std::vector<std::pair<int, int>>& proven) {
    Grid facts{};
    for (int c = 0; c < 81; ++c)
        if (board.given[c] || (board.shown[c] != 0 && board.shown[c] == board.solution[c])) facts[c] = board.shown[c];
    PencilGrid g = pencilMarks(facts);
    for (const auto& [cell, digit] : proven) {
        if (cell < 0 || cell >= 81 || digit < 1 || digit > 9 || facts[cell] != 0) continue;
        if (digit == board.solution[cell]) continue;  // never: every proven elimination is true
        g.candidates[cell] &= static_cast<std::uint16_t>(~(1u << (digit - 1)));
    }
    return g;
}

NextStep nextStepFrom(const PencilGrid& position) {
    NextStep out;
    if (std::find(position.digits.begin(), position.digits.end(), 0) == position.digits.end()) {
        out.kind = NextStepKind::Solved;
        return out;
    }
    const std::optional<ExplainedStep> e = explainNextStep(position, Technique::XYChain);
    if (!e) return out;  // NoStep
    out.kind = NextStepKind::Step;
    out.technique = e->step.technique;
    out.detail = *e;
    out.acted = e->actedCells;
    for (int c : e->reason.cells)
        if (std::find(out.acted.begin(), out.acted.end(), c) == out.acted.end() &&
            std::find(out.reasons.begin(), out.reasons.end(), c) == out.reasons.end())
            out.reasons.push_back(c);
    // A hidden subset acts on its own cells: the unit's other cells, where its digits do not
    // fit, are what justifies it.
    if (out.reasons.empty() && !e->reason.units.empty())
        for (const auto c : sudoku::units()[static_cast<std::size_t>(e->reason.units[0])])
            if (std::find(out.acted.begin(), out.acted.end(), c) == out.acted.end()) out.reasons.push_back(c);
    if (e->step.placedCell >= 0)
        out.digit = e->step.placedDigit;
    else if (!e->step.eliminated.empty())
        out.digit = e->step.eliminated.front().second;
    return out;
}

NextStep findNextStep(const NextStepBoard& board, const std::vector<std::pair<int, int>>& proven) {
    bool hidden = false;
    for (int c = 0; c < 81; ++c) {
        if (!isWrong(board, c)) continue;
        if (board.wrongShown[c]) {
            NextStep out;
            out.kind = NextStepKind::WrongDigit;
            out.acted = {c};
            out.digit = board.shown[c];
            return out;
        }
        hidden = true;
    }
    if (hidden) {
        NextStep out;
        out.kind = NextStepKind::HiddenMistake;
        return out;
    }
    return nextStepFrom(visiblePosition(board, proven));
}

std::string nextStepText(const NextStep& step, int code) {
    switch (step.kind) {
        case NextStepKind::WrongDigit:
            return fillTemplate(text(code, TextKey::nextStepWrongDigit),
                                {{"digit", number(step.digit)}, {"cell", cellName(code, step.acted.at(0))}});
        case NextStepKind::HiddenMistake: return text(code, TextKey::nextStepHiddenMistake);
        case NextStepKind::NoStep: return text(code, TextKey::nextStepNone);
        case NextStepKind::Solved: return text(code, TextKey::nextStepSolved);
        case NextStepKind::Step: break;
    }
    const StepReason& why = step.detail.reason;
    TemplateValues values;
    values.emplace_back("digit", number(step.digit));
    if (!why.units.empty()) values.emplace_back("unit", unitName(code, why.units[0]));
    if (why.units.size() > 1) values.emplace_back("line", unitName(code, why.units[1]));
    // The cell a single places, or the pivot of a wing.
    const bool wing = step.technique == Technique::XYWing || step.technique == Technique::XYZWing;
    const int cell = wing && !why.cells.empty() ? why.cells[0] : step.acted.empty() ? -1 : step.acted[0];
    if (cell >= 0) values.emplace_back("cell", cellName(code, cell));
    std::vector<std::string> digits;
    for (int d : why.digits) digits.push_back(number(d));
    values.emplace_back("digits", joined(code, digits));
    if (step.technique == Technique::XWing || step.technique == Technique::Swordfish) {
        const std::size_t k = why.units.size() / 2;
        std::vector<std::string> base, cover;
        for (std::size_t i = 0; i < why.units.size(); ++i) (i < k ? base : cover).push_back(unitName(code, why.units[i]));
        values.emplace_back("lines", joined(code, base));
        values.emplace_back("cover", joined(code, cover));
    }
    if (!why.cells.empty()) {
        values.emplace_back("start", cellName(code, why.cells.front()));
        values.emplace_back("end", cellName(code, why.cells.back()));
    }
    return fillTemplate(text(code, nextStepTemplate(step.technique)), values);
}

}  // namespace ninesquare

// ---- the tool on the board ------------------------------------------------------------------

namespace ninesquare {
namespace {

// The marks' two roles (and a wrong digit) and the dimming of every other cell: translucent
// fills over the board's own colours and strong outlines. The dark theme's cells are black and its
// selection paints them deep blue, so its marks are brighter and its dimming deeper.
struct MarkLook {
    Color fill;
    Color outline;
};
struct MarkPalette {
    MarkLook acted, reason, wrong, dim;
};
const MarkPalette kLightMarks{
    {Color::fromBytes(255, 184, 40, 125), Color::fromBytes(240, 124, 0, 255)},
    {Color::fromBytes(88, 156, 255, 105), Color::fromBytes(44, 114, 240, 255)},
    {Color::fromBytes(240, 60, 60, 115), Color::fromBytes(218, 32, 32, 255)},
    {Color::fromBytes(20, 26, 40, 96), Color::fromBytes(0, 0, 0, 0)},
};
const MarkPalette kDarkMarks{
    {Color::fromBytes(255, 184, 40, 150), Color::fromBytes(255, 168, 30, 255)},
    {Color::fromBytes(120, 176, 255, 150), Color::fromBytes(130, 186, 255, 255)},
    {Color::fromBytes(255, 80, 80, 150), Color::fromBytes(255, 90, 90, 255)},
    {Color::fromBytes(0, 0, 0, 150), Color::fromBytes(0, 0, 0, 0)},
};

// `removed`: the candidates the step takes from the cell, written small in its corner.
void showMark(GameObject* mark, const MarkLook& look, const std::string& removed = {}) {
    if (mark == nullptr) return;
    if (Image* fill = GameOyna::imageOf(mark->child(0))) fill->setColor(look.fill);
    if (Image* outline = GameOyna::imageOf(mark->child(1))) outline->setColor(look.outline);
    if (Text* t = GameOyna::textOf(mark->child(2))) {
        t->setText(removed);
        t->setColor(look.outline);
    }
    mark->setActive(true);
}

}  // namespace

NextStepBoard GameOyna::nextStepBoard() const {
    NextStepBoard b;
    for (GameObject* cell : cells()) {
        const ButtonRakam& r = record(*cell);
        if (r.buttonX < 1 || r.buttonX > 9 || r.buttonY < 1 || r.buttonY > 9) continue;
        const auto i = static_cast<std::size_t>((r.buttonX - 1) * 9 + (r.buttonY - 1));
        b.shown[i] = static_cast<std::uint8_t>(r.buttonDeger >= 0 && r.buttonDeger <= 9 ? r.buttonDeger : 0);
        b.solution[i] = static_cast<std::uint8_t>(r.buttonIlkDeger >= 1 && r.buttonIlkDeger <= 9 ? r.buttonIlkDeger : 0);
        b.given[i] = r.buttonGorunuyormuEnBastan;
        // Shown as wrong: automatic checking shows every wrong digit, manual checking those a
        // check has revealed.
        b.wrongShown[i] = hataliGosterilsinIsOn == 1 || r.buttonHataliRakammGosterildiMi;
    }
    return b;
}

void GameOyna::NextStepButtonPressed() {
    if (!isGamePlaying) return;
    NextStepDismiss();
    TitreKisa();
    if (nextStepProvenZorluk != suOynananZorluk || nextStepProvenNo != suOynananNo) {
        nextStepProven.clear();
        nextStepProvenZorluk = suOynananZorluk;
        nextStepProvenNo = suOynananNo;
    }
    const NextStep step = findNextStep(nextStepBoard(), nextStepProven);
    // What the step proves stays proven: the next press goes on from there.
    for (const auto& e : step.detail.step.eliminated)
        if (std::find(nextStepProven.begin(), nextStepProven.end(), e) == nextStepProven.end())
            nextStepProven.push_back(e);

    if (nextStepMarks[0] == nullptr && buildNextStepMarks) buildNextStepMarks();
    const MarkPalette& palette = temaNo == 2 ? kDarkMarks : kLightMarks;
    const MarkLook& acted = step.kind == NextStepKind::WrongDigit ? palette.wrong : palette.acted;
    if (!step.acted.empty())
        for (GameObject* mark : nextStepMarks) showMark(mark, palette.dim);
    for (int c : step.reasons) showMark(nextStepMarks[static_cast<std::size_t>(c)], palette.reason);
    for (int c : step.acted) {
        std::string removed;
        for (const auto& [cell, digit] : step.detail.step.eliminated)
            if (cell == c) removed += (removed.empty() ? "-" : " -") + std::to_string(digit);
        showMark(nextStepMarks[static_cast<std::size_t>(c)], acted, removed);
    }

    std::string sentence = nextStepText(step, SistemDili);
    Rect card{26, 1621, 1028, 240};  // over the pad, clear of the advert strip below it
    std::size_t room = 160;  // characters the card holds in four lines at its usual size
    if (PlayerPrefsManager::GetNextStepTipShown() == 0) {
        room = 300;
        // The first use explains the tool once; the card grows over the tool row to hold it.
        sentence = std::string(LanguageResources::text(SistemDili, TextKey::nextStepTip)) + "\n\n" + sentence;
        PlayerPrefsManager::SetNextStepTipShown(1);
        card = Rect{26, 1432, 1028, 429};
    }
    if (nextStepCard != nullptr) {
        nextStepCard->setRect(card);
        if (GameObject* bar = nextStepCard->child(0)) bar->setRect(Rect{18, 28, 8, card.h - 56});
        if (nextStepCardText != nullptr) nextStepCardText->setRect(Rect{122, 30, card.w - 156, card.h - 48});
        if (nextStepCardSlot != nullptr) nextStepCardSlot->setRect(Rect{card.x - 3, card.y - 3, card.w + 6, card.h + 6});
    }
    // The longest sentences (a swordfish's lines, a chain in some languages) take a smaller size.
    std::size_t characters = 0;
    for (const char ch : sentence) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    if (Text* t = textOf(nextStepCardText)) t->setFontSize(characters > room ? 31.0f : 36.0f);
    setText(nextStepCardText, sentence);
    showPanel(nextStepCard, true);
    if (nextStepCardSlot != nullptr) nextStepCardSlot->setActive(true);
    nextStepShown = step;
    nextStepVisible = true;
}

void GameOyna::NextStepDismiss() {
    if (!nextStepVisible) return;
    nextStepVisible = false;
    for (GameObject* mark : nextStepMarks)
        if (mark != nullptr) mark->setActive(false);
    showPanel(nextStepCard, false);
    if (nextStepCardSlot != nullptr) nextStepCardSlot->setActive(false);
}

}  // namespace ninesquare
