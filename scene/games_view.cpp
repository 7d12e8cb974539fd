// The games panel's three controls and the two screens of the local games service, drawn by the
// game in its own look: the achievements list and the leaderboards. The screens are built once
// with all their rows; the service fills them each time it shows one (online::ScreenPresenter).
#include "i18n/language_resources.h"
#include "online/achievement_catalogue.h"
#include "online/games_service.h"
#include "play/game_oyna.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

// Both the row array and the card are sized for this count. In portrait the last of the 15 rows
// starts at 150 + 14 * 110 = 1690 and ends at 1792 on a card 1820 high, so a larger count needs a
// new layout. Entries the service passes beyond it are not drawn.
constexpr int kAchievementRows = 15;
constexpr int kBoardRows = 10;  // the best ten, then the player's own row when it is lower

// The language code is read from the controller at each call, so a caller has to set a text again
// after the language changes. Code 0 is used while no controller exists.
std::string text(TextKey key) {
    const int code = GameOyna::helper != nullptr ? GameOyna::helper->SistemDili : 0;
    return std::string(LanguageResources::text(code, key));
}

// The date of a moment, as the service keeps it (UTC): "2024-01-01".
std::string dateOf(long long seconds) {
    // gmtime_r writes into the local tm, so no static buffer is shared, and the player's time zone
    // cannot shift the day. For 1704067200 it gives tm_year 124, tm_mon 0 and tm_mday 1, hence the
    // + 1900 and + 1 below.
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // Three ints of at most eleven characters, two dashes and the terminator need 36 bytes, so
    // even odd values fit.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

Color themedBox(Color c) { return PanelTheme::themed(c, PanelTheme::Use::Box); }
Color themedText(Color c) { return PanelTheme::themed(c, PanelTheme::Use::Text); }

// The presenter of the local service's screens, and the captions of the games panel, which
// follow the interface language.
class GamesScreens : public Behaviour, public online::ScreenPresenter {
public:
    // The scene owns these objects; the row only points at them. buildAchievementsScreen sets
    // every pointer and showAchievements uses them unchecked. The row is the background's own
    // object, and the fill is a child of the track.
    struct AchievementRow {
        GameObject* row = nullptr;
        Image* background = nullptr;
        Image* icon = nullptr;
        Text* name = nullptr;
        Text* description = nullptr;
        Text* status = nullptr;
        Text* date = nullptr;
        GameObject* track = nullptr;
        GameObject* fill = nullptr;
    };
    // One line of a leaderboard. The array holds eleven: indexes 0 to 9 for the best ten and index
    // 10 for the player's own row, which has its own place on the card.
    struct BoardRow {
        GameObject* row = nullptr;
        Image* background = nullptr;
        Text* rank = nullptr;
        Text* name = nullptr;
        Text* value = nullptr;
    };
    // A tab's index serves twice: its caption comes from that position in the leaderboard
    // catalogue, and a press shows that position in the service's list. The two must therefore be
    // in the same order.
    struct Tab {
        GameObject* button = nullptr;
        Text* caption = nullptr;
    };

    // Set by buildGamesScreens right after the component is added, which is why the work that
    // needs it waits for start().
    GameOyna* g = nullptr;
    GameObject* achievementsPanel = nullptr;
    Text* achievementsTitle = nullptr;
    std::array<AchievementRow, kAchievementRows> achievementRows{};
    GameObject* boardsPanel = nullptr;
    Text* boardsTitle = nullptr;
    std::array<Tab, 2> tabs{};
    std::array<BoardRow, kBoardRows + 1> boardRows{};
    GameObject* gap = nullptr;  // the dots between the best ten and the player's own row
    Text* empty = nullptr;
    // These two stay null when the games panel has no card, so applyCaptions checks them before
    // use.
    Text* achievementsCaption = nullptr;
    Text* leaderboardsCaption = nullptr;

    // The service's pointer is read once here; a gamesPlatform assigned later would not get this
    // presenter.
    void start() override {
        platform_ = g != nullptr ? g->gamesPlatform : nullptr;
        if (platform_ != nullptr) platform_->setScreenPresenter(this);
        applyCaptions();
    }
    void onDestroy() override {
        // The service lives longer than this object, so leaving the registration would give it a
        // dangling pointer. The comparison keeps a presenter that has since taken this one's place
        // registered.
        if (platform_ != nullptr && platform_->screenPresenter() == this) platform_->setScreenPresenter(nullptr);
    }
    void update(float) override {
        if (stale()) applyCaptions();
    }
    // Frames are asked for only while the captions are in another language than the controller's.
    // One update calls applyCaptions, which records the new language and so ends the request.
    bool needsFrames() const override { return stale(); }

    // Fills all rows and only then opens the panel. The list decides the order, while each entry's
    // catalogueIndex picks its name, description and icon. Both the locked and the unlocked case
    // set every colour and text they use, because the same rows are filled again at the next show.
    void showAchievements(const std::vector<online::AchievementView>& rows) override {
        achievementsTitle->setText(text(TextKey::gsAchievements));
        const auto catalogue = online::achievementCatalogue();
        for (std::size_t i = 0; i < achievementRows.size(); ++i) {
            AchievementRow& r = achievementRows[i];
            // The size test comes first so that rows[i] is never read past the end. With 12
            // entries, rows 13 to 15 are hidden. An entry with an index outside the catalogue
            // hides its own row, and the later ones do not move up.
            const bool has = i < rows.size() && rows[i].catalogueIndex >= 0 &&
                             static_cast<std::size_t>(rows[i].catalogueIndex) < catalogue.size();
            r.row->setActive(has);
            if (!has) continue;
            const online::AchievementView& v = rows[i];
            const online::AchievementDefinition& def = catalogue[static_cast<std::size_t>(v.catalogueIndex)];
            const bool gold = std::string(def.icon) == "star" || std::string(def.icon) == "trophy" ||
                              std::string(def.icon) == "lamp";
            r.icon->setSprite(def.icon);
            Color iconColour = v.unlocked ? (gold ? ink::kCard : ink::kAccent) : ink::kMuted;
            if (!v.unlocked) iconColour.a = 0.55f;
            r.icon->setColor(iconColour);
            r.background->setColor(themedBox(v.unlocked ? ink::kAccentSoft : ink::kSecondary));
            r.name->setText(text(def.name));
            r.name->setColor(themedText(v.unlocked ? ink::kTitle : ink::kMuted));
            r.description->setText(text(def.description));
            r.description->setColor(themedText(v.unlocked ? ink::kBody : ink::kMuted));
            if (v.unlocked) {
                r.status->setText(text(TextKey::gsUnlocked));
                r.status->setColor(themedText(ink::kAccent));
                r.date->setText(dateOf(v.unlockedAt));
            } else {
                // The cast drops the fraction, so 99.9 reads "99 %" and 100 is not shown early. An
                // achievement counted in steps shows them instead, as in "3 / 10".
                const int shown = static_cast<int>(v.percent);
                r.status->setText(v.totalSteps > 0 ? std::to_string(v.steps) + " / " + std::to_string(v.totalSteps)
                                                   : std::to_string(shown) + " %");
                r.status->setColor(themedText(ink::kMuted));
                r.date->setText("");
                // The share is held between 0 and 1 below, so a percentage outside 0 to 100 cannot
                // draw a bar beyond its track. The track is 248 wide, so 40 percent gives a bar of
                // 99.2.
                const float share = static_cast<float>(v.percent / 100.0);
                // The width starts from the track and not from the old fill, so repeated shows do
                // not shrink the bar. The position is zeroed because the fill is placed inside the
                // track.
                Rect f = r.track->rect();
                f.x = 0;
                f.y = 0;
                f.w = f.w * (share < 0 ? 0 : share > 1 ? 1 : share);
                r.fill->setRect(f);
                // A bar of half a unit or less is hidden, which on this track means progress up to
                // about 0.2 percent.
                r.fill->setActive(f.w > 0.5f);
            }
            // The progress track and the date take the same place in the row, so exactly one of
            // them is active.
            r.track->setActive(!v.unlocked);
            r.date->gameObject().setActive(v.unlocked);
        }
        GameOyna::showPanel(achievementsPanel, true);
    }

    // The list and the player's id are copied, so changing tabs later needs no new call to the
    // service.
    void showLeaderboards(const std::vector<online::LeaderboardView>& list, const std::string& playerId) override {
        boards_ = list;
        playerId_ = playerId;
        // The chosen tab is remembered between openings. If the new list is too short for it, the
        // first board is taken; an empty list also ends at 0, and fillBoard handles that.
        if (shownBoard_ >= boards_.size()) shownBoard_ = 0;
        fillBoard();
        GameOyna::showPanel(boardsPanel, true);
    }

    void chooseBoard(std::size_t index) {
        // A tab without a board in the current list does nothing, and the board on show stays
        // selected.
        if (index >= boards_.size()) return;
        shownBoard_ = index;
        fillBoard();
    }

private:
    bool stale() const { return g != nullptr && g->SistemDili != captionsLanguage_; }

    void applyCaptions() {
        // Recording the language is what makes stale() false again. The rows of an open screen are
        // not filled again here; they take the new language at the next fill.
        captionsLanguage_ = g != nullptr ? g->SistemDili : 0;
        if (achievementsCaption != nullptr) achievementsCaption->setText(text(TextKey::gsAchievements));
        if (leaderboardsCaption != nullptr) leaderboardsCaption->setText(text(TextKey::gsLeaderboards));
        const auto boards = online::leaderboardCatalogue();
        for (std::size_t i = 0; i < tabs.size() && i < boards.size(); ++i)
            if (tabs[i].caption != nullptr) tabs[i].caption->setText(text(boards[i].name));
        if (achievementsTitle != nullptr) achievementsTitle->setText(text(TextKey::gsAchievements));
        if (boardsTitle != nullptr) boardsTitle->setText(text(TextKey::gsLeaderboards));
    }

    // Sets every property for both cases, because a row that showed the player on one board may
    // show someone else on the next and would otherwise keep the bold name and accent colours.
    void fillRow(BoardRow& r, const online::LeaderboardEntry& e) {
        const bool mine = e.playerId == playerId_;
        r.row->setActive(true);
        r.background->setColor(themedBox(mine ? ink::kAccentSoft : ink::kSecondary));
        r.rank->setText(std::to_string(e.rank));
        r.name->setText(e.userName);
        r.value->setText(e.formattedValue);
        const Color ink = themedText(mine ? ink::kAccent : ink::kTitle);
        r.rank->setColor(ink);
        r.name->setColor(ink);
        r.value->setColor(ink);
        r.name->setBold(mine);
    }

    // Repaints the tabs, then hides all rows and the dots before filling, so a shorter board
    // leaves nothing behind from a longer one.
    void fillBoard() {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const bool on = i == shownBoard_;
            if (Image* im = tabs[i].button != nullptr ? tabs[i].button->getComponent<Image>() : nullptr)
                im->setColor(themedBox(on ? ink::kAccentSoft : ink::kSecondary));
            if (tabs[i].caption != nullptr) tabs[i].caption->setColor(themedText(on ? ink::kAccent : ink::kBody));
        }
        for (BoardRow& r : boardRows) r.row->setActive(false);
        gap->setActive(false);
        // Reached only with an empty list, since both callers otherwise leave a valid index.
        if (shownBoard_ >= boards_.size()) {
            empty->gameObject().setActive(true);
            empty->setText(text(TextKey::gsNoScores));
            return;
        }
        const online::LeaderboardView& board = boards_[shownBoard_];
        bool playerShown = false;
        // Only rows really drawn count as showing the player. If the list held 12 entries with the
        // player in the eleventh, the loop would stop at ten and the own row below would still be
        // used.
        for (std::size_t i = 0; i < board.top.size() && i < kBoardRows; ++i) {
            fillRow(boardRows[i], board.top[i]);
            playerShown = playerShown || board.top[i].playerId == playerId_;
        }
        // A player ranked 37th gets the dots and the eleventh row; one already among the ten is
        // not repeated.
        if (board.player && !playerShown) {
            gap->setActive(true);
            fillRow(boardRows[kBoardRows], *board.player);
        }
        empty->setText(text(TextKey::gsNoScores));
        // The message depends on the best list alone and not on the player's own row.
        empty->gameObject().setActive(board.top.empty());
    }

    online::GamesService* platform_ = nullptr;  // outlives the scene
    int captionsLanguage_ = -1;
    std::vector<online::LeaderboardView> boards_;
    std::string playerId_;
    std::size_t shownBoard_ = 1;  // the total score first: it is the one players compare
};

TextStyle left(float size, Color c, bool bold = false) { return TextStyle{size, c, bold, HAlign::Left, VAlign::Middle}; }
TextStyle right(float size, Color c, bool bold = false) { return TextStyle{size, c, bold, HAlign::Right, VAlign::Middle}; }

// The place is worked out from the card's width at this moment, so the card must already have its
// final portrait width: 1020 gives x = 904. The landscape arrangements repeat the 92 and 24 by
// hand and must change with them.
GameObject* closeControl(Scene& s, GameObject* card, const std::string& name, std::function<void()> onClick) {
    const float side = 92.0f;
    return iconButton(s, card, name, Rect{card->rect().w - side - 24, 24, side, side}, "close", std::move(onClick),
                      ink::kSecondary, 0.42f);
}

void buildGamesPanelControls(Scene& s, GameOyna& g, GamesScreens& screens) {
    GameOyna* c = &g;
    // The controls go on the panel's first child, so the panel must have been built before.
    // Without it nothing is added and the two captions stay null.
    GameObject* card = g.googlePlayGamesPanel != nullptr ? g.googlePlayGamesPanel->child(0) : nullptr;
    if (card == nullptr) return;
    // The card holds the icon, the title and two buttons: no taller than they need.
    const Rect r = card->rect();
    // The height is cut to 700 and the card centred again. The lower button ends at 520 + 120 =
    // 640, which leaves 60 below it.
    card->setRect(Rect{r.x, (kCanvasHeight - 700.0f) * 0.5f, r.w, 700.0f});
    closeControl(s, card, "googlePlayGamesPanel:0", [c] { c->GooglePlayGamesPanelKapat(0); });
    const float w = card->rect().w - 96;
    // The number in each control's name is the one its handler passes on: 0 to close, 1 for
    // achievements, 2 for leaderboards.
    GameObject* a = captionButton(s, card, "googlePlayGamesPanel:1", Rect{48, 370, w, 120}, true,
                                  "googlePlayGamesPanel.achievementsText", [c] { c->GooglePlayGamesPanelKapat(1); });
    GameObject* l = captionButton(s, card, "googlePlayGamesPanel:2", Rect{48, 520, w, 120}, false,
                                  "googlePlayGamesPanel.leaderboardsText", [c] { c->GooglePlayGamesPanelKapat(2); });
    box(s, a, "googlePlayGamesPanel:1.icon", Rect{36, 28, 64, 64}, ink::kOnAccent, 0.0f, "star");
    box(s, l, "googlePlayGamesPanel:2.icon", Rect{36, 28, 64, 64}, ink::kCard, 0.0f, "trophy");
    // The caption objects are found by the names given to captionButton above, so both spellings
    // must match. Their text is written by applyCaptions.
    screens.achievementsCaption = GameOyna::textOf(s.find("googlePlayGamesPanel.achievementsText"));
    screens.leaderboardsCaption = GameOyna::textOf(s.find("googlePlayGamesPanel.leaderboardsText"));
}

void buildAchievementsScreen(Scene& s, GameObject* layer, GamesScreens& screens) {
    GameObject* card = nullptr;
    GameObject* p = panel(s, layer, "gamesAchievementsPanel", Rect{30, 50, 1020, 1820}, card);
    screens.achievementsPanel = p;
    screens.achievementsTitle = label(s, card, "gamesAchievementsPanel.title", Rect{140, 24, 1020 - 280, 110}, "",
                                      TextStyle{54, ink::kTitle, true});
    closeControl(s, card, "gamesAchievementsPanel.close", [p] { GameOyna::showPanel(p, false); });
    const float top = 150.0f, h = 102.0f, gap = 8.0f, w = 1020 - 48;
    for (int i = 0; i < kAchievementRows; ++i) {
        const std::string name = "gamesAchievementsPanel.row:" + std::to_string(i + 1);
        GamesScreens::AchievementRow& r = screens.achievementRows[static_cast<std::size_t>(i)];
        r.background = box(s, card, name, Rect{24, top + static_cast<float>(i) * (h + gap), w, h}, ink::kSecondary, 22.0f);
        r.row = &r.background->gameObject();
        r.icon = box(s, r.row, name + ".icon", Rect{16, (h - 70) * 0.5f, 70, 70}, ink::kMuted, 0.0f, "star");
        r.name = label(s, r.row, name + ".name", Rect{104, 6, 560, 48}, "", left(34, ink::kTitle, true));
        r.description = label(s, r.row, name + ".description", Rect{104, 52, 560, 44}, "", left(27, ink::kBody));
        r.status = label(s, r.row, name + ".status", Rect{680, 8, w - 680 - 24, 44}, "", right(30, ink::kMuted, true));
        r.date = label(s, r.row, name + ".date", Rect{680, 54, w - 680 - 24, 40}, "", right(26, ink::kBody));
        // Placed over the date's area on purpose, as showAchievements shows one or the other.
        Image* track = box(s, r.row, name + ".track", Rect{700, 64, w - 700 - 24, 18}, ink::kTrack, 9.0f);
        r.track = &track->gameObject();
        r.fill = &box(s, r.track, name + ".fill", Rect{0, 0, 0, 18}, ink::kBar, 9.0f)->gameObject();
    }
    // Landscape: the rows in two columns (the first eight on the left), the title centred over
    // both and the close button at the wide card's corner.
    constexpr int kLeftRows = (kAchievementRows + 1) / 2;
    // With w = 972 the card becomes 2016 wide, and eight rows make it 150 + 8 * 110 - 8 + 32 =
    // 1054 high.
    const float wideW = 24 + 2 * w + 24 + 24, wideH = top + kLeftRows * (h + gap) - gap + 32;
    std::vector<std::pair<GameObject*, Rect>> wide;
    for (int i = 0; i < kAchievementRows; ++i) {
        // The rows run down the left column first: i = 7 is its last, i = 8 opens the right column
        // at x = 1020, and i = 14 is that column's seventh row.
        const int column = i / kLeftRows, row = i % kLeftRows;
        wide.emplace_back(screens.achievementRows[static_cast<std::size_t>(i)].row,
                          Rect{24 + static_cast<float>(column) * (w + 24), top + static_cast<float>(row) * (h + gap), w, h});
    }
    wide.emplace_back(&screens.achievementsTitle->gameObject(), Rect{140, 24, wideW - 280, 110});
    wide.emplace_back(s.find("gamesAchievementsPanel.close"), Rect{wideW - 92 - 24, 24, 92, 92});
    SceneLayout::of(s).arrange(card, Vec2{wideW, wideH}, std::move(wide));
}

void buildLeaderboardsScreen(Scene& s, GameObject* layer, GamesScreens& screens) {
    GameObject* card = nullptr;
    GameObject* p = panel(s, layer, "gamesLeaderboardsPanel", Rect{30, 110, 1020, 1700}, card);
    screens.boardsPanel = p;
    screens.boardsTitle = label(s, card, "gamesLeaderboardsPanel.title", Rect{140, 24, 1020 - 280, 110}, "",
                                TextStyle{54, ink::kTitle, true});
    closeControl(s, card, "gamesLeaderboardsPanel.close", [p] { GameOyna::showPanel(p, false); });
    // The handlers outlive this function, so they hold a copy of the pointer and of each tab's own
    // index instead of references to locals.
    GamesScreens* presenter = &screens;
    const float tabW = (1020 - 48 * 2 - 24) * 0.5f;
    for (int t = 0; t < 2; ++t) {
        const std::string name = "gamesLeaderboardsPanel.tab:" + std::to_string(t + 1);
        const std::size_t index = static_cast<std::size_t>(t);
        GameObject* b = button(s, card, name, Rect{48 + static_cast<float>(t) * (tabW + 24), 150, tabW, 104},
                               ink::kSecondary, 52.0f, [presenter, index] { presenter->chooseBoard(index); });
        screens.tabs[index].button = b;
        screens.tabs[index].caption = label(s, b, name + ".text", Rect{16, 0, tabW - 32, 104}, "", TextStyle{38, ink::kBody, true});
    }
    // The first ten rows are 114 apart. The own row gets 56 more, so it starts at 290 + 1140 + 56
    // = 1486 and ends at 1590 on the 1700 high card.
    const float top = 290.0f, h = 104.0f, gap = 10.0f, w = 1020 - 96;
    for (int i = 0; i <= kBoardRows; ++i) {
        const std::string name = "gamesLeaderboardsPanel.row:" + std::to_string(i + 1);
        // The player's own row sits below a gap when it is not among the best ten.
        const float y = top + static_cast<float>(i) * (h + gap) + (i == kBoardRows ? 56.0f : 0.0f);
        GamesScreens::BoardRow& r = screens.boardRows[static_cast<std::size_t>(i)];
        r.background = box(s, card, name, Rect{48, y, w, h}, ink::kSecondary, 24.0f);
        r.row = &r.background->gameObject();
        r.rank = label(s, r.row, name + ".rank", Rect{20, 0, 110, h}, "", TextStyle{40, ink::kTitle, true});
        r.name = label(s, r.row, name + ".name", Rect{140, 0, 500, h}, "", left(36, ink::kTitle));
        r.value = label(s, r.row, name + ".value", Rect{650, 0, w - 650 - 28, h}, "", right(38, ink::kTitle, true));
        r.row->setActive(false);
    }
    // The dots fill the space from 1424 to 1480, just above the own row at 1486.
    screens.gap = &label(s, card, "gamesLeaderboardsPanel.gap", Rect{48, top + kBoardRows * (h + gap) - 6, w, 56}, "...",
                         TextStyle{40, ink::kMuted, true})->gameObject();
    screens.gap->setActive(false);
    screens.empty = label(s, card, "gamesLeaderboardsPanel.empty", Rect{48, 600, w, 200}, "", TextStyle{42, ink::kMuted, false});

    // Landscape: the best ten in two columns of five under the tabs, the player's own row
    // below the first column after its gap, on a card wide enough for both.
    constexpr int kColumnRows = kBoardRows / 2;
    // With w = 924 the card is 1968 wide. The five rows of a column end at 850, the own row starts
    // at 916, and the height comes to 1060.
    const float wideW = 48 + 2 * w + 24 + 48;
    const float ownY = top + kColumnRows * (h + gap) + 56.0f;
    const float wideH = ownY + h + 40;
    std::vector<std::pair<GameObject*, Rect>> wide;
    for (int i = 0; i < kBoardRows; ++i) {
        // Ranks one to five go left and six to ten right. This relies on kBoardRows being even; an
        // odd count would put its last row in a third column.
        const int column = i / kColumnRows, row = i % kColumnRows;
        wide.emplace_back(screens.boardRows[static_cast<std::size_t>(i)].row,
                          Rect{48 + static_cast<float>(column) * (w + 24), top + static_cast<float>(row) * (h + gap), w, h});
    }
    wide.emplace_back(screens.boardRows[kBoardRows].row, Rect{48, ownY, w, h});
    // The offset of 62 keeps the same distance between dots and own row as in portrait: 854 to
    // 910, then the row at 916.
    wide.emplace_back(screens.gap, Rect{48, ownY - 62.0f, w, 56});
    // The pair of tabs keeps its portrait size, 924 in all, and is centred: (1968 - 924) / 2 =
    // 522.
    const float tabsX = (wideW - (2 * tabW + 24)) * 0.5f;
    for (int t = 0; t < 2; ++t)
        wide.emplace_back(screens.tabs[static_cast<std::size_t>(t)].button,
                          Rect{tabsX + static_cast<float>(t) * (tabW + 24), 150, tabW, 104});
    // Moved up from 600 to 400 because the landscape card is much lower.
    wide.emplace_back(&screens.empty->gameObject(), Rect{48, 400, wideW - 96, 200});
    wide.emplace_back(&screens.boardsTitle->gameObject(), Rect{140, 24, wideW - 280, 110});
    wide.emplace_back(s.find("gamesLeaderboardsPanel.close"), Rect{wideW - 92 - 24, 24, 92, 92});
    SceneLayout::of(s).arrange(card, Vec2{wideW, wideH}, std::move(wide));
}

}  // namespace

// Puts one presenter on the panels' layer and lets the three builders hand it the objects they
// create. At start it registers with the games service, which then calls it with data to fill and
// open a screen. The games panel must already be stored in the controller when this runs, and all
// pointers must be set before the first show.
void buildGamesScreens(Scene& s, GameOyna& g, GameObject* layer) {
    auto* screens = layer->addComponent<GamesScreens>();
    screens->g = &g;
    buildGamesPanelControls(s, g, *screens);
    buildAchievementsScreen(s, layer, *screens);
    buildLeaderboardsScreen(s, layer, *screens);
}

}  // namespace ninesquare::scene_parts
