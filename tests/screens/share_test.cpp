// Sharing from the menu: after the end of the frame the subject and the message with the store's
// web link go to the share service; on the clipboard a short note says so, and the menu and the
// paused game stay as they were.
#include "board/constant_values.h"
#include "i18n/language_resources.h"
#include "tests/screens/nav_fixture.h"

namespace ninesquare::testing {
namespace {

// A system share sheet that keeps what it was handed.
class RecordingShareSheet : public ShareSheet {
public:
    Outcome share(const ShareRequest& request) override {
        requests.push_back(request);
        return Outcome::Sheet;
    }
    std::vector<ShareRequest> requests;
};

class ShareTest : public NavFixture {
protected:
    void openMenu() {
        press("menuButton");
        play(0.5f);
        ASSERT_TRUE(shown("menuPanel"));
    }
    static std::string message() {
        return "This Sudoku Game is Very Cool. You must play too. Please Click to download. " +
               ConstantValues::RateURLEditor();
    }
};

TEST_F(ShareTest, TheMessageAndTheLinkGoToTheClipboardWithANote) {
    returningPlayer();
    startAndPlay();
    openMenu();
    device.clear();
    ASSERT_TRUE(scene->press(object("menuPanel.paylas")));
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms"}));
    EXPECT_EQ(clipboard.writes(), 0) << "the routine waits for the end of the frame";
    frames(1);
    EXPECT_EQ(clipboard.writes(), 1);
    EXPECT_EQ(clipboard.text(), "Sudoku Game\n" + message());
    EXPECT_EQ(ClipboardShareSheet::clipboardText({"Sudoku Game", message(), "Share Via"}), clipboard.text());
    ASSERT_TRUE(shown("paylasNotu"));
    EXPECT_EQ(text("paylasNotuText").text(), "Copied to the clipboard");
    EXPECT_TRUE(shown("menuPanel")) << "the menu stays";
    EXPECT_FALSE(g->isGamePlaying);
    play(3.0f);
    EXPECT_FALSE(shown("paylasNotu")) << "the note goes by itself";
    EXPECT_TRUE(shown("menuPanel"));
}

TEST_F(ShareTest, EachPressSharesOnce) {
    returningPlayer();
    startAndPlay();
    openMenu();
    ASSERT_TRUE(scene->press(object("menuPanel.paylas")));
    ASSERT_TRUE(scene->press(object("menuPanel.paylas")));
    frames(2);
    EXPECT_EQ(clipboard.writes(), 2);
    play(1.0f);
    EXPECT_EQ(clipboard.writes(), 2);
}

// Through a system share sheet: no note (the sheet shows itself), the chooser titled alike in
// every language, the subject and the message in the player's language.
TEST_F(ShareTest, AShareSheetGetsTheSubjectTheTextAndTheChooserTitle) {
    RecordingShareSheet sheet;
    shareService = &sheet;
    returningPlayer();
    prefs().setInt("sistem_dili", 1);
    startAndPlay();
    openMenu();
    press("menuPanel.paylas");
    frames(1);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].subject, LanguageResources::text(1, TextKey::ToShareKonusu_Str));
    EXPECT_EQ(sheet.requests[0].text, std::string(LanguageResources::text(1, TextKey::ToShareMesaji_Str)) + " " +
                                          ConstantValues::RateURLEditor());
    EXPECT_EQ(sheet.requests[0].chooserTitle, "Share Via");
    EXPECT_FALSE(shown("paylasNotu"));
    EXPECT_EQ(clipboard.writes(), 0);
}

// A platform that cannot share: the entry does nothing visible.
TEST_F(ShareTest, NothingHappensWhereThereIsNoWayToShare) {
    NoShareSheet none;
    shareService = &none;
    returningPlayer();
    startAndPlay();
    openMenu();
    press("menuPanel.paylas");
    frames(1);
    EXPECT_FALSE(shown("paylasNotu"));
    EXPECT_TRUE(shown("menuPanel"));
}

}  // namespace
}  // namespace ninesquare::testing
