// The advert flow on the real scene, through its buttons, with the house advert network set up
// by its deployment settings: the offers of a life and of lamps, the between-games adverts, the
// banner, consent, and the controllers' start-up.
#include "ads/advert_controllers.h"
#include "ads/house_ad_network.h"
#include "board/deployment_settings.h"
#include "tests/play/play_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ninesquare::testing {
namespace {

// Each test follows the same order: put settings and stored values in place, start the scene, call
// waitForAdverts() so the first loads can finish, then press buttons and run frames. Nothing that
// depends on an advert being ready holds before that wait. Checks read the scene objects, the
// game's fields, the preference store and the captured log.
class Adverts : public PlayFixture {
protected:
    // Deployment settings are static and outlive the fixture, so a value such as ads.fill "0"
    // would reach the next test without this reset.
    ~Adverts() override { DeploymentSettings::reset(); }

    // The component is looked up on each call, so the reference belongs to the current scene even
    // after restart(). The result is dereferenced unchecked: call it only once a scene with the
    // network exists.
    HouseAdNetwork& network() const { return *scene->findComponent<HouseAdNetwork>(); }
    // Long enough for start-up and one load with the default latency.
    void waitForAdverts() { frames(150); }
    // Each pass costs one life by putting a wrong digit in an empty cell. A game starts with five
    // lives, so 4 leaves the last one and 5 brings either the offer of a life or the end panel.
    // The next empty cell is looked up afresh because the wrong digit stays on the board.
    void loseLives(int n) {
        for (int i = 0; i < n; ++i) {
            const Cell c = emptyCellWith();
            pressCell(c);
            // A new player's fifth cell press brings the daily reward first.
            if (shown("OdulResimliPanel")) press("OdulResimliPanelOnaylaButton");
            pressPad(wrongFor(c));
        }
    }
    // The digits on the board, cell by cell.
    std::vector<int> digits() const {
        // Values come in the order of allPlaces(), so two snapshots can be compared with == and a
        // change in a single cell shows up.
        std::vector<int> out;
        for (Cell c : allPlaces()) out.push_back(rec(c).buttonDeger);
        return out;
    }
    // Counts lines equal to the whole text, which lets a test prove that something happened
    // exactly once or three times, where log.contains() only proves that it happened.
    int logged(const std::string& line) const {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
    }
};

// Uses start() and real presses instead of startGame(), because the panels a new player passes
// through are part of what is checked.
TEST_F(Adverts, NewPlayerWhoLosesTheLastLifeWatchesOurAdvertAndPlaysOnWithOneLife) {
    // A fresh install: puzzle selection, the first-run settings, then play.
    start();
    ASSERT_TRUE(shown("zorlukSecPanel"));
    press("puzzle:1");
    ASSERT_TRUE(shown("ayarlarPanel"));
    press("ayarlarPanel.Close");
    ASSERT_TRUE(g->isGamePlaying);
    waitForAdverts();
    // Four mistakes leave one life. The last mistake is made by hand below: its cell press is the
    // fifth, the one that can bring the daily reward, so the panel has to be dismissed there too.
    loseLives(4);
    const Cell last = emptyCellWith();
    pressCell(last);
    if (shown("OdulResimliPanel")) press("OdulResimliPanelOnaylaButton");
    pressPad(wrongFor(last));
    // Taken after the fatal wrong digit is entered, so the later comparison shows that watching
    // the advert neither removes that digit nor changes another cell.
    const std::vector<int> board = digits();

    ASSERT_TRUE(shown("ReklamIzleCanKazanPanel")) << "the offer of a life, not the end of the game";
    EXPECT_FALSE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(text("ReklamIzleCanKazanPanelReklamIzleText").text(), "Watch Ads\nEarn Heart");
    EXPECT_TRUE(pressable("ReklamIzleCanKazanButton"));
    EXPECT_TRUE(log.contains("hazırda reklam var. reklam izlemeyi teklif et."));

    press("ReklamIzleCanKazanButton");
    ASSERT_TRUE(shown("reklamKart")) << "our advert covers the screen";
    EXPECT_EQ(text("reklamKart.badgeText").text(), "Ad");
    EXPECT_EQ(text("reklamKart.rewardText").text(), "Watch to the end to earn your reward");
    EXPECT_EQ(text("reklamKart.countdownText").text(), "5");
    // The countdown starts at 5 and 60 frames make one second, so 301 frames end one frame past
    // it.
    frames(5 * 60 + 1);
    EXPECT_EQ(text("reklamKart.rewardText").text(), "Reward earned! Close the ad to collect it.");
    // Running the countdown out only earns the reward. The life is added after the card closes,
    // which is why the count is still 0 here and 1 after the press and one more frame.
    EXPECT_EQ(g->canSayisi, 0) << "the reward comes when the advert closes";
    press("reklamKart.close");
    frames(1);

    EXPECT_FALSE(shown("reklamKart"));
    EXPECT_FALSE(shown("ReklamIzleCanKazanPanel"));
    EXPECT_EQ(g->canSayisi, 1);
    // The stored count must agree with the one in play, since the saved game is restored from the
    // store.
    EXPECT_EQ(PlayerPrefsManager::GetSonCan(), 1);
    // One life means the first heart is full and the second is empty.
    EXPECT_EQ(image("can1").sprite(), g->canDolu);
    EXPECT_EQ(image("can2").sprite(), g->canBos);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_EQ(digits(), board) << "the same board goes on";
    EXPECT_TRUE(log.contains("Reklam Ödülü Kazanıldı"));
    const double before = g->timeCounter;
    // Sixty frames should add one second; the tolerance of 0.05 allows for rounding in the frame
    // steps.
    frames(60);
    EXPECT_NEAR(g->timeCounter, before + 1.0f, 0.05f) << "the clock runs again";
}

TEST_F(Adverts, ClosingTheRewardedAdvertEarlyGivesNothingAndLeavesOnlyEndGame) {
    startGame();
    waitForAdverts();
    loseLives(5);
    ASSERT_TRUE(shown("ReklamIzleCanKazanPanel"));
    press("ReklamIzleCanKazanButton");
    ASSERT_TRUE(shown("reklamKart"));
    EXPECT_TRUE(shown("reklamKart.close")) << "a rewarded advert may be closed at any time";
    // The clock is already stopped by the offer, so the same value must still be there after the
    // advert is shown and closed.
    const double clock = g->timeCounter;
    // 180 frames are three of the five seconds, so the close comes two seconds before the reward
    // is earned.
    frames(3 * 60);
    press("reklamKart.close");
    frames(1);

    EXPECT_EQ(g->canSayisi, 0);
    EXPECT_FALSE(log.contains("Reklam Ödülü Kazanıldı"));
    EXPECT_TRUE(shown("ReklamIzleCanKazanPanel")) << "the offer stays, with only its other button";
    EXPECT_EQ(text("ReklamIzleCanKazanPanelReklamIzleText").text(), "No Reward Ads Left");
    // The offer is good for one try: with the button no longer pressable, the player can only go
    // on to the end panel.
    EXPECT_FALSE(pressable("ReklamIzleCanKazanButton"));
    EXPECT_EQ(image("odulluLambaButton").sprite(), g->ampulYaniyor);
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_EQ(g->timeCounter, clock);

    press("ReklamIzleCanKazanPanel.ReklamOdulluOyunBitirButtonBasildi");
    EXPECT_FALSE(shown("ReklamIzleCanKazanPanel"));
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    // rfind with start position 0 can match only at the beginning, so this checks the prefix and
    // ignores the rest of the message.
    EXPECT_EQ(text("puanPanelMetinText").text().rfind("Sudoku Failed.", 0), 0u);
}

TEST_F(Adverts, AReadinessQuestionWhileTheAdvertIsOnScreenLeavesItAndItsReward) {
    startGame();
    waitForAdverts();
    loseLives(5);
    ASSERT_TRUE(shown("ReklamIzleCanKazanPanel"));
    press("ReklamIzleCanKazanButton");
    ASSERT_TRUE(shown("reklamKart"));
    // Asked as a cell press asks for the lamp's picture: not ready, so a new load starts, and
    // the advert being watched is not taken away.
    EXPECT_FALSE(g->odulluReklamHazirMi());
    frames(2);
    EXPECT_TRUE(shown("reklamKart"));
    // 5.1 seconds is just past the five-second countdown, so this close counts as watched to the
    // end.
    ASSERT_TRUE(closeAdvert(5.1f));
    frames(1);
    EXPECT_EQ(g->canSayisi, 1);
    EXPECT_FALSE(shown("ReklamIzleCanKazanPanel"));
    // The load begun by the readiness question needs time to deliver; only then can the controller
    // report an advert ready again.
    frames(150);
    EXPECT_TRUE(g->odulluReklamHazirMi()) << "the load started meanwhile has brought the next one";
}

TEST_F(Adverts, TheLampOfferGrantsThreeLampsThroughTheRewardPanelOrCancels) {
    // The key is the stem kalan_odul plus the reward number 1, the same value GetOdulKalan(1)
    // reads below. It is stored before the game starts so that play begins with no lamps.
    store.setInt("kalan_odul_1", 0);
    startGame();
    waitForAdverts();
    // With no lamp left and an advert ready, the lamp shows the advert mark after a cell press.
    pressCell(emptyCellWith());
    EXPECT_EQ(image("odulluLambaButton").sprite(), g->ampulAd);
    press("odulluLambaButton");
    ASSERT_TRUE(shown("ReklamIzleLambaKazanPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    // Cancelling comes first to show that it resumes play and does not use up the advert: the
    // second press of the lamp must still bring the offer.
    press("ReklamIzleLambaKazanPanel.ReklamLambaKazanIptalButtonBasildi");
    EXPECT_FALSE(shown("ReklamIzleLambaKazanPanel"));
    EXPECT_TRUE(g->isGamePlaying);

    press("odulluLambaButton");
    ASSERT_TRUE(shown("ReklamIzleLambaKazanPanel"));
    EXPECT_EQ(text("ReklamIzleLambaKazanPanelText").text(), "Watch Ads\nEarn Lamp");
    press("ReklamIzleLambaKazanButton");
    ASSERT_TRUE(closeAdvert(5.1f));
    frames(1);
    EXPECT_FALSE(shown("ReklamIzleLambaKazanPanel"));
    ASSERT_TRUE(shown("OdulResimliPanel"));
    EXPECT_EQ(text("OdulResimliPanelText").text(), "Advertising Reward");
    EXPECT_EQ(text("gecisPanelResimliTekliResimText").text(), "x 3");
    // The grant is added to the stored count, 0 + 3 = 3, and the label beside the lamp must show
    // the same number.
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3);
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "3");
    press("OdulResimliPanelOnaylaButton");
    EXPECT_TRUE(g->isGamePlaying);
}

// Adverts that never come: no fill, every load failing, a service that does not start.
struct NoAdvertCase {
    // Share of load requests that get an advert, as settings text: "0" fills none, "0.5" every
    // second one, "1" all.
    const char* fill;
    // Where the service breaks down: "load" fails the loads, "init" fails the start-up, "none"
    // leaves only the fill to decide.
    const char* failure;
};

// Adds the case parameter to the Adverts fixture, so its helpers and the settings reset apply to
// each case.
class NoAdvert : public Adverts, public ::testing::WithParamInterface<NoAdvertCase> {};

TEST_P(NoAdvert, TheLastLifeEndsTheGameAtOnceAndTheLampButtonOffersNothing) {
    DeploymentSettings::set("ads.fill", GetParam().fill);
    DeploymentSettings::set("ads.failure", GetParam().failure);
    store.setInt("kalan_odul_1", 0);
    startGame();
    waitForAdverts();
    // The lamp is tried while the game is still running; losing five lives below ends it.
    press("odulluLambaButton");
    EXPECT_FALSE(shown("ReklamIzleLambaKazanPanel"));
    EXPECT_TRUE(g->isGamePlaying) << "the lamp button stays usable";
    EXPECT_TRUE(log.contains("hazırda reklam Yok."));
    loseLives(5);
    EXPECT_FALSE(shown("ReklamIzleCanKazanPanel"));
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_TRUE(g->reklamFail);
    EXPECT_FALSE(network().bannerVisible());
}

// The two failure cases keep the fill at "1", so the failure alone keeps adverts away; the first
// case has no failure and simply gets no fill.
INSTANTIATE_TEST_SUITE_P(Deployments, NoAdvert,
                         ::testing::Values(NoAdvertCase{"0", "none"}, NoAdvertCase{"1", "load"}, NoAdvertCase{"1", "init"}));

TEST_F(Adverts, ThreeReadinessQuestionsWhileNeverReadyStartThreeLoads) {
    DeploymentSettings::set("ads.fill", "0");
    store.setInt("kalan_odul_1", 0);
    startGame();
    waitForAdverts();
    // Start-up has already made loads of its own, so the test counts from this figure. The log is
    // cleared for the same reason.
    const int loads = network().loadsStarted(AdFormat::Rewarded);
    log.clear();
    // With no lamp left each press asks for an advert, finds none ready and starts another load.
    // Three presses must give three loads, even though the earlier ones are still pending.
    for (int i = 0; i < 3; ++i) press("odulluLambaButton");
    EXPECT_EQ(network().loadsStarted(AdFormat::Rewarded), loads + 3);
    EXPECT_EQ(logged("Rewarded ad is not ready yet."), 3);
    EXPECT_EQ(logged("Loading rewarded ad."), 3);
    frames(150);
    // Loads report later on the frame loop, so the three failures can be counted only after the
    // wait.
    EXPECT_EQ(logged("rewarded ad failed to load an ad with error : No fill."), 3);
}

TEST_F(Adverts, FillIsACounterSoHalfTheRequestsGetAnAdvert) {
    DeploymentSettings::set("ads.fill", "0.5");
    startGame();
    waitForAdverts();
    // The callbacks hold this vector by reference and run during frames(), so it must live until
    // every load has answered.
    std::vector<bool> filled;
    // Handle 0 means the request got no advert, so each answer is recorded as filled or not.
    for (int i = 0; i < 6; ++i)
        network().load(AdFormat::Interstitial, "ninesquare-house/interstitial/x",
                       [&filled](AdHandle ad, const std::string&) { filled.push_back(ad != 0); });
    EXPECT_TRUE(filled.empty()) << "results come on the frame loop, never inside the call";
    frames(150);
    ASSERT_EQ(filled.size(), 6u);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), true), 3);
    // Neighbours must differ, which holds whether the sequence begins with a filled or an empty
    // answer. The loads made at start-up may have left the counter at either point.
    for (std::size_t i = 1; i < filled.size(); ++i) EXPECT_NE(filled[i], filled[i - 1]) << i;
}

TEST_F(Adverts, BetweenGamesAdvertsAlternateWithTheirFallback) {
    startGame();
    waitForAdverts();
    // Which advert each new game brings: none at the first game of the session, then the
    // rewarded interstitial first and the interstitial after it, each falling back to the
    // other kind when it is not ready (the fifth game: the interstitial shown at the third has
    // not been replaced, so the rewarded interstitial shows again).
    const std::vector<std::string> expected = {"none", "rewarded interstitial", "interstitial", "rewarded interstitial",
                                               "rewarded interstitial", "interstitial"};
    // The first game was started by startGame() and its entry is given; the loop therefore begins
    // at index 1, the second game.
    std::vector<std::string> seen = {"none"};
    for (std::size_t game = 1; game < expected.size(); ++game) {
        fillAllBut({});
        ASSERT_TRUE(shown("panelOyunBittiPuanli"));
        // Gives pending loads time to finish before the button is pressed, so the kind shown
        // depends on the alternation and not on timing.
        frames(150);
        press("panelOyunBittiPuanli:2");
        std::string kind = "none";
        if (shown("reklamKart")) {
            // The reward line appears only on the rewarded kind, and this is how the test tells
            // the two cards apart.
            const bool rewarded = shown("reklamKart.reward");
            kind = rewarded ? "rewarded interstitial" : "interstitial";
            if (!rewarded) {
                EXPECT_FALSE(shown("reklamKart.close")) << "an interstitial counts down first";
            }
            closeAdvert();
            frames(1);
        }
        seen.push_back(kind);
    }
    // Comparing whole lists makes a failure print the full sequence, which shows where the
    // alternation went off.
    EXPECT_EQ(seen, expected);
}

TEST_F(Adverts, TheRewardedInterstitialWatchedToTheEndGivesOneLamp) {
    store.setInt("kalan_odul_1", 2);
    startGame();
    waitForAdverts();
    fillAllBut({});
    // The second game of a session brings the rewarded interstitial, so one finished puzzle is
    // enough to reach it.
    press("panelOyunBittiPuanli:2");
    ASSERT_TRUE(shown("reklamKart.reward"));
    ASSERT_TRUE(closeAdvert(5.1f));
    frames(1);
    ASSERT_TRUE(shown("OdulResimliPanel"));
    EXPECT_EQ(text("gecisPanelResimliTekliResimText").text(), "x 1");
    // One lamp on top of the stored two: 2 + 1 = 3.
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3);
    EXPECT_TRUE(log.contains("Geçiş Reklam Ödülü Kazanıldı"));
}

TEST_F(Adverts, TheEndPanelsAdvertButtonShowsOneNowAndTheNextGameNone) {
    startGame();
    waitForAdverts();
    // Cleared by hand so that the end panel may show an advert now; the panel's close method is
    // then called directly with 3 instead of through a button.
    g->isReklamGecisIzlendi = false;
    fillAllBut({});
    g->OyunBittiPanelKapat(3);
    frames(1);
    EXPECT_TRUE(shown("reklamKart"));
    closeAdvert();
    frames(150);
    g->OyunSecPaneliAc(0);
    press("puzzle:3");
    // Without the advert at the end panel this second game would bring one, as the alternation
    // test shows. The one already watched takes its place.
    EXPECT_FALSE(shown("reklamKart"));
}

// A panel over the board and the buttons that open and close it.
struct CoveringPanel {
    const char* panel;
    const char* open;
    const char* close;
};

TEST_F(Adverts, TheBannerShowsUnderTheBoardAndHidesUnderEveryPanelOverIt) {
    // With no lamps left the lamp button opens the advert offer, which is one of the four panels
    // tried below.
    store.setInt("kalan_odul_1", 0);
    startGame();
    waitForAdverts();
    ASSERT_TRUE(network().bannerVisible());
    const Rect banner = object("reklamBanner").rect();
    const Rect pad = object("pad:1").rect();
    EXPECT_GE(banner.y, pad.y + pad.h) << "the banner never covers the pad";
    // 1920 is the foot of the portrait canvas, so the strip sits flush with the bottom edge.
    EXPECT_EQ(banner.y + banner.h, 1920.0f);
    EXPECT_FALSE(text("reklamBanner.text").text().empty());

    const CoveringPanel panels[] = {
        {"menuPanel", "menuButton", "menuPanel.close"},
        {"ayarlarPanel", "ayarlarButton", "ayarlarPanel.Close"},
        {"ayniOyunPanel", "oyunTekrarButton", "ayniOyunPanel.ayniOyunClose"},
        {"ReklamIzleLambaKazanPanel", "odulluLambaButton", "ReklamIzleLambaKazanPanel.ReklamLambaKazanIptalButtonBasildi"},
    };
    for (const CoveringPanel& p : panels) {
        // Names the panel in failure messages, since the same checks run for each entry.
        SCOPED_TRACE(p.panel);
        press(p.open);
        ASSERT_TRUE(shown(p.panel));
        EXPECT_FALSE(network().bannerVisible());
        press(p.close);
        // Half a second for the panel to close and the banner to come back.
        frames(30);
        ASSERT_FALSE(shown(p.panel));
        EXPECT_TRUE(network().bannerVisible());
    }
    // A tap on the banner opens its page; the game hides the banner until the next show.
    press("reklamBanner");
    frames(1);
    EXPECT_TRUE(shown("reklamKart"));
    press("reklamKart.close");
    frames(1);
    EXPECT_FALSE(network().bannerVisible());
}

TEST_F(Adverts, TheClockWaitsUnderAFullScreenAdvert) {
    startGame();
    waitForAdverts();
    fillAllBut({});
    press("panelOyunBittiPuanli:2");
    ASSERT_TRUE(shown("reklamKart"));
    const double clock = g->timeCounter;
    // Two seconds under the card must add nothing at all, hence the exact comparison.
    frames(120);
    EXPECT_EQ(g->timeCounter, clock);
    closeAdvert();
    frames(60);
    // Sixty frames after the close add about one second; 0.9 leaves room for the frames in which
    // play resumes.
    EXPECT_GT(g->timeCounter, clock + 0.9f);
}

TEST_F(Adverts, AFullScreenAdvertTakesTheTapsAndTheBackKey) {
    startGame();
    waitForAdverts();
    fillAllBut({});
    press("panelOyunBittiPuanli:2");
    // The second game's advert is the rewarded interstitial, which can be closed at any time. It
    // is dismissed here to reach the third game's interstitial, whose close has to wait.
    ASSERT_TRUE(closeAdvert());
    frames(150);
    fillAllBut({});
    press("panelOyunBittiPuanli:2");
    ASSERT_TRUE(shown("reklamKart"));
    ASSERT_FALSE(shown("reklamKart.reward")) << "the third game's advert is the interstitial";
    // A tap on the board reaches nothing under the card.
    const Rect cell = BoardGeometry::cellRect(5, 5);
    EXPECT_EQ(scene->hitTest(cell.x + cell.w / 2, cell.y + cell.h / 2), nullptr);
    // The back key waits for the countdown, then closes the advert; the menu stays closed.
    scene->pressBack();
    frames(1);
    EXPECT_TRUE(shown("reklamKart"));
    EXPECT_FALSE(shown("menuPanel"));
    frames(3 * 60);
    scene->pressBack();
    frames(2);
    EXPECT_FALSE(shown("reklamKart"));
    EXPECT_FALSE(shown("menuPanel"));
    scene->pressBack();
    frames(2);
    EXPECT_TRUE(shown("menuPanel")) << "with the advert gone the back key opens the menu again";
}

// ---- consent ---------------------------------------------------------------------------------

class Consent : public Adverts {
protected:
    // Runs before the test body, so the region is in place when the scene starts. The base
    // fixture's destructor clears it again.
    Consent() { DeploymentSettings::set("ads.consentRegion", "eea"); }
};

TEST_F(Consent, RefusedConsentMeansNoAdvertsAndTheRulesFallback) {
    store.setInt("kalan_odul_1", 0);
    startGame();
    frames(30);
    ASSERT_TRUE(shown("reklamIzniFormu")) << "the form at the first start in a consent region";
    EXPECT_EQ(text("reklamIzniFormu.title").text(), "Your Choice of Ads");
    EXPECT_EQ(text("reklamIzniFormu.hayirText").text(), "Do Not Consent");
    press("reklamIzniFormu.hayir");
    EXPECT_FALSE(shown("reklamIzniFormu"));
    // The fallback -1 tells a missing key from a stored answer; 2 is the choice of no personalised
    // adverts.
    EXPECT_EQ(store.getInt("reklam_izni", -1), 2);
    EXPECT_FALSE(g->consentController->CanRequestAds());
    waitForAdverts();
    // Refusal stops the service from being started at all, not just from showing adverts.
    EXPECT_EQ(network().initializeCalls(), 0);
    EXPECT_FALSE(network().bannerVisible());
    // activeSelf() asks for the button's own state, because the privacy panel that holds it is not
    // open at this point.
    EXPECT_TRUE(object("reklamIzniAyarlariButton").activeSelf()) << "the privacy options are offered";

    // No lamp advert: the notice says why, and leads to the choice again.
    press("odulluLambaButton");
    EXPECT_FALSE(shown("ReklamIzleLambaKazanPanel"));
    ASSERT_TRUE(shown("GDPRPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    press("GDPRPanel.GDPRContiuneButtonPressed");
    EXPECT_FALSE(shown("GDPRPanel"));
    ASSERT_TRUE(shown("reklamIzniFormu"));
    press("reklamIzniFormu.hayir");
    frames(1);
    EXPECT_TRUE(g->isGamePlaying) << "play resumes after the form";
    EXPECT_TRUE(log.contains("Privacy form opened successfully."));

    // No life advert: the last life ends the game at once.
    loseLives(5);
    EXPECT_FALSE(shown("ReklamIzleCanKazanPanel"));
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));

    // The choice is kept: the next start asks nothing.
    restart();
    frames(30);
    EXPECT_FALSE(shown("reklamIzniFormu"));
}

TEST_F(Consent, ConsentGivenLaterFromThePrivacyOptionsStartsTheAdverts) {
    // An earlier refusal is already stored, so no form appears at start and the change of mind has
    // to go through the menu.
    store.setInt("reklam_izni", 2);
    startGame();
    frames(30);
    EXPECT_FALSE(shown("reklamIzniFormu"));
    press("menuButton");
    frames(30);
    press("menuPanel.gizlilik");
    frames(30);
    ASSERT_TRUE(shown("gizlilikPanel"));
    ASSERT_TRUE(shown("reklamIzniAyarlariButton"));
    EXPECT_EQ(text("reklamIzniAyarlariText").text(), "Ad Choices");
    press("reklamIzniAyarlariButton");
    ASSERT_TRUE(shown("reklamIzniFormu"));
    press("reklamIzniFormu.evet");
    frames(1);
    EXPECT_EQ(store.getInt("reklam_izni", -1), 1);
    EXPECT_TRUE(g->consentController->CanRequestAds());
    waitForAdverts();
    // Exactly one start, made after the new answer; the stored refusal had prevented one at
    // launch.
    EXPECT_EQ(network().initializeCalls(), 1);
    EXPECT_TRUE(g->RewardedAdController_->IsAdReady());
}

TEST_F(Consent, ThePrivacyOptionsButtonTakesItsPlaceOnTheWideCardAndBack) {
    store.setInt("reklam_izni", 2);
    startGame();
    frames(30);
    press("menuButton");
    frames(30);
    press("menuPanel.gizlilik");
    frames(30);
    ASSERT_TRUE(shown("reklamIzniAyarlariButton"));
    // The portrait positions are kept so that the return from landscape can be compared exactly.
    const Rect tallOptions = object("reklamIzniAyarlariButton").worldRect();
    const Rect tallClose = object("gizlilikPanel.gizlilikClose").worldRect();
    EXPECT_EQ(tallOptions.y, tallClose.y) << "side by side at the card's foot";
    EXPECT_LT(tallOptions.x + tallOptions.w, tallClose.x);

    // Landscape: one above the other in the card's left column, both on the card.
    scene->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
    frames(1);
    const Rect card = object("gizlilikPanel.card").worldRect();
    const Rect options = object("reklamIzniAyarlariButton").worldRect();
    const Rect close = object("gizlilikPanel.gizlilikClose").worldRect();
    // Both buttons must lie wholly inside the card, checked edge by edge.
    for (const Rect& r : {options, close}) {
        EXPECT_GE(r.x, card.x);
        EXPECT_GE(r.y, card.y);
        EXPECT_LE(r.x + r.w, card.x + card.w);
        EXPECT_LE(r.y + r.h, card.y + card.h);
    }
    EXPECT_EQ(options.x, close.x);
    EXPECT_LT(options.y + options.h, close.y);
    const Rect caption = object("gizlilikPanelCloseButtonText").worldRect();
    EXPECT_LE(caption.x + caption.w, close.x + close.w) << "the caption stays on its button";
    // Back in portrait both return to the foot of the card, and the button still opens the form.
    scene->setCanvasSize({kCanvasWidth, kCanvasHeight});
    frames(1);
    EXPECT_EQ(object("reklamIzniAyarlariButton").worldRect(), tallOptions);
    EXPECT_EQ(object("gizlilikPanel.gizlilikClose").worldRect(), tallClose);
    // The click is made in landscape, at a centre read after the layout frame, to show that the
    // button is hit where it now stands and not at its portrait place.
    scene->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
    frames(1);
    const Vec2 at = object("reklamIzniAyarlariButton").worldRect().centre();
    EXPECT_EQ(scene->click(at.x, at.y), &object("reklamIzniAyarlariButton"));
    frames(1);
    EXPECT_TRUE(shown("reklamIzniFormu"));
}

TEST_F(Consent, TheServiceStartsOnceWhenConsentAllowsItBeforeAndAfterGathering) {
    // Consent is stored from an earlier run, so the service may start at once and again after
    // gathering finishes. The counts of 1 below show that the second chance does not start it
    // twice.
    store.setInt("reklam_izni", 1);
    startGame();
    waitForAdverts();
    EXPECT_EQ(logged("Google Mobile Ads gathering consent."), 1);
    EXPECT_TRUE(log.contains("Google Mobile Ads consent updated: Obtained"));
    EXPECT_EQ(logged("Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(logged("Google Mobile Ads initialization complete."), 1);
    EXPECT_EQ(logged("Adapter HouseAdNetwork is Ready"), 1);
    EXPECT_EQ(network().initializeCalls(), 1);
    EXPECT_EQ(GoogleMobileAdsController::_isInitialized, GoogleMobileAdsController::InitState::Initialized);
    EXPECT_FALSE(shown("reklamIzniFormu"));
}

TEST_F(Adverts, AFailedStartCanBeTriedAgain) {
    DeploymentSettings::set("ads.failure", "init");
    startGame();
    waitForAdverts();
    // Tried at start and again after the consent answer; each failure leaves it to be tried later.
    EXPECT_EQ(logged("Google Mobile Ads initialization failed."), 2);
    // A failure has to put the state back to NotStarted; if it stayed at another value, the retry
    // below could be taken for a repeated start.
    EXPECT_EQ(GoogleMobileAdsController::_isInitialized, GoogleMobileAdsController::InitState::NotStarted);
    // The running network's own settings are changed here, since it was set up from the deployment
    // settings when the scene started.
    scene->findComponent<HouseAdNetwork>()->settings().failure = "none";
    scene->findComponent<GoogleMobileAdsController>()->InitializeGoogleMobileAds();
    waitForAdverts();
    // Two failed tries at launch plus the one made by hand give three.
    EXPECT_EQ(network().initializeCalls(), 3);
    EXPECT_TRUE(g->RewardedAdController_->IsAdReady());
}

// ---- unit ids --------------------------------------------------------------------------------

struct UnitCase {
    // "1" selects the network's test units, "0" the live ones; the other fields are the unit ids
    // then expected in each controller.
    const char* testMode;
    const char* banner;
    const char* interstitial;
    const char* rewarded;
    const char* rewardedInterstitial;
};

class UnitIds : public Adverts, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitIds, TestModeSwapsEveryUnitForTheNetworksTestUnit) {
    DeploymentSettings::set("ads.testMode", GetParam().testMode);
    // Set in both modes: with test mode off the rewarded controller must use this id, and with it
    // on the test unit must win over it.
    DeploymentSettings::set("ads.rewardedUnit", "ninesquare-house/rewarded/deployed");
    startGame();
    waitForAdverts();
    EXPECT_EQ(scene->findComponent<BannerViewController>()->_adUnitId, GetParam().banner);
    EXPECT_EQ(scene->findComponent<InterstitialAdController>()->_adUnitId, GetParam().interstitial);
    EXPECT_EQ(scene->findComponent<RewardedAdController>()->_adUnitId, GetParam().rewarded);
    EXPECT_EQ(scene->findComponent<RewardedInterstitialAdController>()->_adUnitId, GetParam().rewardedInterstitial);
    // The badge follows the mode as well, so a test advert is marked as one on screen.
    EXPECT_EQ(text("reklamBanner.badgeText").text(), std::string(GetParam().testMode) == "1" ? "Test Ad" : "Ad");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnitIds,
    ::testing::Values(UnitCase{"0", "ninesquare-house/banner/main", "ninesquare-house/interstitial/between-games",
                               "ninesquare-house/rewarded/deployed", "ninesquare-house/rewarded-interstitial/between-games"},
                      UnitCase{"1", "ninesquare-house/test/banner", "ninesquare-house/test/interstitial",
                               "ninesquare-house/test/rewarded", "ninesquare-house/test/rewarded-interstitial"}));

}  // namespace
}  // namespace ninesquare::testing
