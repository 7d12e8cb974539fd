// The scene's structure: every object the controller holds, the board's cells and tags, the
// digit pad, the panels hidden at start, and the buttons bound by name.
#include "board/cell_layout.h"
#include "board/records.h"
#include "tests/scene/scene_fixture.h"

#include <map>
#include <set>

namespace ninesquare::testing {
namespace {

using SceneStructureTest = SceneFixture;

// Every scene object a controller field holds (the selected cell is none at start, and the
// second name of the score panel is checked below).
#define SCENE_FIELDS(F) \
    F(can1) F(can2) F(can3) F(can4) F(can5) F(canlarGroup) F(adimBackButton) F(deleteButton) F(notButton) \
    F(odulluLambaButton) F(yardimButton) F(kontrolEtBtn) F(sudokuNoText) F(timerText) F(hamleText) \
    F(gunlukOdul1Lamba) F(nameText) F(totalScoreText) F(LvText) F(LvExpYuzdeText) F(imageYuzde) F(mainCamera) \
    F(menuPanel) F(zorlukSecPanel) F(ayniOyunPanel) F(ayarlarPanel) F(panelOncekiOyun) F(panelOyunBittiPuanli) \
    F(mesajPanel) F(gizlilikPanel) F(oyunHakkindaPanel) F(istatistikPanel) F(dilPanel) F(googlePlayGamesPanel) \
    F(nasilOynanirPanel) F(OdulResimliPanel) F(votePanel) F(GDPRPanel) F(ReklamIzleCanKazanPanel) \
    F(ReklamIzleLambaKazanPanel) F(gameStartingCounterPanel) F(soundImage) F(vibrationImage) F(HatalarImage) \
    F(TemaImage) F(vibrateBtn) F(temaBtn) F(puanPanelMetinText) F(puanPanelSolButtonText) \
    F(puanPanelSagButtonText) F(oyunPuaniText) F(oyunPuaniDeger) F(zorlukPuaniText) F(zorlukPuaniDeger) \
    F(CanPuaniText) F(CanPuaniDeger) F(oyunSuresiPuaniText) F(oyunSuresiPuaniDeger) F(puanSonucText) \
    F(puanSonucDeger) F(tebriklerText) F(particleObj) F(oyunBittiPanelilkTest) F(gosterileceYazi_Text_GmObj) \
    F(gosterileceYazi_Text_TMP) F(OdulResimliPanelText) F(gecisPanelResimliTekliResimText) \
    F(OdulResimliPanelOnaylaButton) F(mesajPanelmesajTitleText) F(mesajPanelmesajText) \
    F(mesajPaneldevamButtonText) F(GizlilikMetni_Text) F(gizlilikScroolBar) F(Del_Text) F(Not_Text) \
    F(PanelGameStartingCounter_Start_Text) F(oncekiOyunPanelTitle) F(oncekiOyunPanelText) F(farkliOyunText) \
    F(eskiOyunuOynaText) F(ayniOyunPanelText) F(ayniOyunIptalButtonText) F(ayniOyunTekrarButtonText) \
    F(votePanel_Title) F(votePanel_Text) F(votePanel_buttonIstemiyorum) F(votePanel_buttonDahaSonraHatirilat) \
    F(votePanel_buttonIstiyorum) F(zorlukTitle_Text) F(OyunModeKolay_Text) F(OyunModeOrta_Text) \
    F(OyunModeZor_Text) F(OyunModeUzman_Text) F(menuYeniOyun_Text) F(menuNasilOynanir_Text) \
    F(menuIstatistik_Text) F(menuGooglePlay_Text) F(menuoyunHakkinda_Text) F(menuOyVer_Text) \
    F(menuPaylas_Text) F(menuGizlilik_Text) F(menuCikis_Text) F(menuDilSecimi_Text) F(nasilOynanir_Title) \
    F(gizlilikPanelGizlilikButtonText) F(gizlilikPanelSartlarButtonText) F(gizlilikPanelCloseButtonText) \
    F(GDPR_Metni_Text) F(GDPR_Panel_DevamBtnText) F(ReklamIzleCanKazanPanelTitleText) \
    F(ReklamIzleCanKazanPanelReklamOyunuBitirText) F(ReklamIzleCanKazanPanelReklamIzleText) \
    F(ReklamIzleLambaKazanPanelTitleText) F(ReklamIzleLambaKazanPanelIptalText) \
    F(ReklamIzleLambaKazanPanelText) F(IstatistikPanelBaslikText) F(googlePlayGamesPanelTitleText) \
    F(ayarlarHataGosterimiText) F(ayarlarTitresimText) F(ayarlarSesText) F(ayarlarTemaText) F(ayarlarBaslik) \
    F(ayarlarDilText)

// The fields are compared with objects found by name, so renaming a field, or the object it holds,
// on one side only makes this test fail.
TEST_F(SceneStructureTest, EveryObjectTheControllerHoldsExistsAndCarriesItsFieldsName) {
    start();
// The field's own identifier, turned into a string by #f, is the expected object name, so the list
// needs no second table of names. The null check has to be an ASSERT and come first, because the
// next line dereferences the pointer. The lookup by name must return the very object the field
// holds: with a duplicate of that name earlier in the scene, helpers such as text() and press()
// would reach the wrong one.
#define CHECK_FIELD(f)                                          \
    ASSERT_NE(g->f, nullptr) << #f;                             \
    EXPECT_EQ(g->f->name(), #f);                                \
    EXPECT_EQ(scene->find(#f), g->f) << #f " is not the first of its name";
    // The macro expands to one run of checks per field in this function, so a null field ends the
    // test there and the fields after it go unreported.
    SCENE_FIELDS(CHECK_FIELD)
#undef CHECK_FIELD
    EXPECT_EQ(g->OyunBittiPanelPuanli, g->panelOyunBittiPuanli);
    EXPECT_EQ(g->seciliButton, nullptr);
    ASSERT_NE(g->odulResim[1], nullptr);
    EXPECT_EQ(g->odulResimSprite[1], "lamp");
    EXPECT_NE(g->audioSource, nullptr);
}

// Cells are collected by tag, not by coordinates, so a missing or surplus cell shows in the count
// before any cell is looked at. Each cell is then checked against the layout and geometry
// functions, using the X and Y its own record carries.
TEST_F(SceneStructureTest, TheBoardHasEightyOneCellsWithStableIdsAndTheBlockRule) {
    start();
    const std::vector<GameObject*> cells = scene->findWithTag("ButtonRakam");
    ASSERT_EQ(cells.size(), 81u);
    // Sets drop duplicates, so their sizes after the loop tell whether two cells share an id or a
    // place.
    std::set<int> ids;
    std::set<std::pair<int, int>> places;
    for (GameObject* c : cells) {
        const ButtonRakam& r = GameOyna::record(*c);
        EXPECT_NE(r.buttonId, 0);
        ids.insert(r.buttonId);
        places.insert({r.buttonX, r.buttonY});
        EXPECT_EQ(c->name(), "cell:" + std::to_string(r.buttonX) + "," + std::to_string(r.buttonY));
        // The id must be the one the layout gives for this X and Y, so it depends on the place and
        // not on the order in which cells are created or found.
        EXPECT_EQ(r.buttonId, cellPlace(r.buttonX, r.buttonY).buttonId);
        // The cell sits in the block panel of its number, and its rect is the one on screen.
        EXPECT_EQ(c->parent()->tag(), "RakamPanelleri");
        EXPECT_EQ(c->parent()->name(), "RakamPanelleri:" + std::to_string(r.buttonPanel));
        // The on-screen rect is resolved through the parent panel, so a shifted block panel fails
        // here even when the cell's position inside it is right.
        EXPECT_EQ(c->worldRect(), BoardGeometry::cellRect(r.buttonX, r.buttonY));
        // Digit label first, note container at child 1 with ten children, slots 1..9 showing k.
        EXPECT_EQ(GameOyna::digitLabel(*c), c->child(0)->getComponent<Text>());
        // An ASSERT, since the loop below goes on to dereference the note slots.
        ASSERT_EQ(c->child(1)->childCount(), 10u);
        for (int k = 1; k <= 9; ++k) {
            const Text* slot = GameOyna::noteSlot(*c, k)->getComponent<Text>();
            EXPECT_EQ(slot->text(), std::to_string(k));
            // The digit is in the slot's text from the start and the disabled component keeps it
            // hidden, so an unset note is recognised by enabled() and not by an empty text.
            EXPECT_FALSE(slot->enabled());
        }
        EXPECT_TRUE(c->getComponent<Animator>()->hasClip("etkilendi"));
        EXPECT_NE(c->getComponent<Button>(), nullptr);
    }
    // Together with the count of 81 above, 81 distinct ids and 81 distinct places mean that no
    // cell repeats another.
    EXPECT_EQ(ids.size(), 81u);
    EXPECT_EQ(places.size(), 81u);
    // Two cells share a block number exactly when their X and Y lie in the same thirds.
    for (GameObject* a : cells)
        for (GameObject* b : cells) {
            const ButtonRakam &ra = GameOyna::record(*a), &rb = GameOyna::record(*b);
            // Integer division turns 1..3 into 0, 4..6 into 1 and 7..9 into 2. Cells 4,9 and 6,7
            // both give 1 and 2, so they share a block; cells 3,1 and 4,1 give 0 and 1 for X, so
            // they don't.
            const bool sameThirds = (ra.buttonX - 1) / 3 == (rb.buttonX - 1) / 3 && (ra.buttonY - 1) / 3 == (rb.buttonY - 1) / 3;
            // Comparing the two booleans tests both directions: the same block needs the same
            // thirds, and the same thirds need the same block. ASSERT stops at the first bad pair
            // instead of reporting up to 6561 of them.
            ASSERT_EQ(ra.buttonPanel == rb.buttonPanel, sameThirds);
        }
    EXPECT_EQ(scene->findWithTag("RakamPanelleri").size(), 9u);
    EXPECT_EQ(scene->findWithTag("RakamPanelleriAna").size(), 1u);
}

TEST_F(SceneStructureTest, TheDigitPadHasNineButtonsWithTheirDigitAndCountLabels) {
    start();
    const std::vector<GameObject*> pads = scene->findWithTag("ButtonAltRakam");
    ASSERT_EQ(pads.size(), 9u);
    std::set<int> digits;
    for (GameObject* p : pads) {
        const auto* r = p->getComponent<ninesquare::kalanRakamlar>();
        ASSERT_NE(r, nullptr);
        digits.insert(r->buttonDeger);
        EXPECT_EQ(p->name(), "pad:" + std::to_string(r->buttonDeger));
    }
    // With nine pads asserted above, equality with this nine-element set rules out a repeated
    // digit as well as one outside 1..9.
    EXPECT_EQ(digits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The expected digit comes from the label's direct parent, so the label has to hang
    // immediately below its pad button.
    for (GameObject* t : scene->findWithTag("ButtonAltRakamText"))
        EXPECT_EQ(t->getComponent<Text>()->text(), std::to_string(t->parent()->getComponent<ninesquare::kalanRakamlar>()->buttonDeger));
    // This count also guards the loop above, which would pass without checking anything if no
    // label had the tag.
    EXPECT_EQ(scene->findWithTag("ButtonAltRakamText").size(), 9u);
    EXPECT_EQ(scene->findWithTag("ButtonAltKalanRakam").size(), 9u);
}

TEST_F(SceneStructureTest, PanelsAreHiddenAtStartAndBlockTheBoard) {
    store.setInt("nasil_oynanir_gosterildimi", 1);  // no first-run settings on closing the selection
    start();
    // Without a saved game start-up opens the puzzle selection and nothing else.
    EXPECT_TRUE(g->zorlukSecPanel->activeSelf());
    EXPECT_TRUE(g->zorlukSecPanel->blocksInput());
    // The selection panel is in the list below too, so it has to be closed before the loop expects
    // every panel to be hidden.
    g->OyunSecPaneliKapat(0);
    for (GameObject* p : {g->menuPanel, g->zorlukSecPanel, g->ayniOyunPanel, g->ayarlarPanel, g->panelOncekiOyun,
                          g->panelOyunBittiPuanli, g->mesajPanel, g->gizlilikPanel, g->oyunHakkindaPanel,
                          g->istatistikPanel, g->dilPanel, g->googlePlayGamesPanel, g->nasilOynanirPanel,
                          g->OdulResimliPanel, g->votePanel, g->GDPRPanel, g->ReklamIzleCanKazanPanel,
                          g->ReklamIzleLambaKazanPanel, g->gameStartingCounterPanel}) {
        SCOPED_TRACE(p->name());
        // activeSelf reads the panel's own flag, so a panel left open can't pass just because one
        // of its parents is hidden.
        EXPECT_FALSE(p->activeSelf());
        EXPECT_TRUE(p->blocksInput());
        // The expected rect is the portrait canvas at the origin in both layouts, although start()
        // has set the landscape size in a landscape run.
        EXPECT_EQ(p->worldRect(), (Rect{0, 0, kCanvasWidth, kCanvasHeight}));
    }
    EXPECT_FALSE(g->gosterileceYazi_Text_GmObj->activeSelf());
    // This one is read through the hierarchy: the template counts as hidden whether its own flag
    // or a parent's is off.
    EXPECT_FALSE(g->particleObj->activeInHierarchy());
    // The puzzle selection: 25 buttons with their five children, found while it shows.
    g->zorlukSecPanel->setActive(true);
    const std::vector<GameObject*> buttons = scene->findWithTag("OyunSecButtons");
    ASSERT_EQ(buttons.size(), 25u);
    std::set<int> positions;
    for (GameObject* b : buttons) {
        const auto* id = b->getComponent<OyunSecBttn>();
        ASSERT_NE(id, nullptr);
        positions.insert(id->ButtonId);
        EXPECT_EQ(b->name(), "puzzle:" + std::to_string(id->ButtonId));
        // The order of the children is part of the contract, since they are reached by index: 0 is
        // the position number, 1 and 2 are texts, 3 holds five images and 4 is an image. The
        // ASSERT keeps these indexes in range.
        ASSERT_EQ(b->childCount(), 5u);
        EXPECT_EQ(GameOyna::textOf(b->child(0))->text(), std::to_string(id->ButtonId));
        EXPECT_NE(GameOyna::textOf(b->child(1)), nullptr);
        EXPECT_NE(GameOyna::textOf(b->child(2)), nullptr);
        ASSERT_EQ(b->child(3)->childCount(), 5u);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_NE(GameOyna::imageOf(b->child(3)->child(k)), nullptr);
        EXPECT_NE(GameOyna::imageOf(b->child(4)), nullptr);
    }
    // Twenty-five buttons with twenty-five different ids: no position appears twice.
    EXPECT_EQ(positions.size(), 25u);
    for (int t = 1; t <= 4; ++t) EXPECT_NE(scene->find("tab:" + std::to_string(t)), nullptr);
    EXPECT_NE(scene->find("zorlukSecPanel:88"), nullptr);
    EXPECT_NE(scene->find("zorlukSecPanel:99"), nullptr);
}

TEST_F(SceneStructureTest, TheMenuKeepsItsTransitionAndItsEntriesSendTheirKeywords) {
    start();
    const auto* mover = g->menuPanel->getComponent<MenuGecisScrpt>();
    ASSERT_NE(mover, nullptr);
    // The mover keeps its own pointers to these panels. They must be the same objects the
    // controller holds, or the two would act on different panels.
    EXPECT_EQ(mover->zorlukSecPanel, g->zorlukSecPanel);
    EXPECT_EQ(mover->ayniOyunPanel, g->ayniOyunPanel);
    const auto* anim = g->menuPanel->getComponent<Animator>();
    EXPECT_TRUE(anim->hasClip("UsttenGir"));
    EXPECT_TRUE(anim->hasClip("UsttenCik"));
    // An entry's name is the panel's name, a dot and the keyword, so changing a keyword here means
    // renaming the scene object as well.
    for (const char* entry : {"menuPanel.yeniOyunBaslat", "menuPanel.nasilOynanir", "menuPanel.istatistik",
                              "menuPanel.googlePlaySiralama", "menuPanel.oyunHakkinda", "menuPanel.oyVer",
                              "menuPanel.paylas", "menuPanel.dilsecimi", "menuPanel.gizlilik", "menuPanel.ExitGame",
                              "menuPanel.close"})
        EXPECT_NE(scene->find(entry), nullptr) << entry;
    // The menu is headed by the game's name, above its first entry and clear of its close control.
    EXPECT_EQ(text("menuPanel.title").text(), "Ninesquare");
    const Rect title = object("menuPanel.title").worldRect(), first = object("menuPanel.yeniOyunBaslat").worldRect(),
               close = object("menuPanel.close").worldRect();
    // Y grows downwards, so the title's bottom edge is y + h and may touch the first entry but not
    // pass it.
    EXPECT_LE(title.y + title.h, first.y);
    EXPECT_LE(title.x + title.w, close.x);
    for (const char* keyword : {"Sound", "Vibrate", "Hatalar", "Tema", "Language", "Close"})
        EXPECT_NE(scene->find(std::string("ayarlarPanel.") + keyword), nullptr) << keyword;
    // The hearts are named can1 to can5, and each needs both clips on the object that carries its
    // image.
    for (int k = 1; k <= 5; ++k) {
        const auto* hearts = GameOyna::imageOf(scene->find("can" + std::to_string(k)))->gameObject().getComponent<Animator>();
        EXPECT_TRUE(hearts->hasClip("spawn"));
        EXPECT_TRUE(hearts->hasClip("etkilendi"));
    }
}

TEST_F(SceneStructureTest, TheCelebrationCopyPlaysAndRemovesItself) {
    start();
    // The copy must be active at once even though the template it is made from is hidden.
    GameObject* copy = scene->instantiate(*g->particleObj);
    ASSERT_TRUE(copy->activeInHierarchy());
    frames(2);
    EXPECT_TRUE(copy->child(0)->getComponent<Animator>()->playing());
    // 240 frames of 1/60 s make four seconds. This is an upper bound for the copy's life, not its
    // exact length. The copy pointer must not be used after this, as its object is expected to be
    // gone.
    frames(60 * 4);
    EXPECT_EQ(scene->find("particleObj"), g->particleObj);  // only the template is left
    // find() returns just one object, so a leftover copy could hide behind the template. Counting
    // the root's direct children by name finds it; the expected zero also means that the template
    // itself sits deeper than the root.
    int copies = 0;
    for (std::size_t i = 0; i < scene->root().childCount(); ++i)
        if (scene->root().child(i)->name() == "particleObj") ++copies;
    EXPECT_EQ(copies, 0);
}

TEST_F(SceneStructureTest, ThePrivacyTextScrollsOverItsWholeLengthInItsViewport) {
    start();
    // The panel is shown and a frame run before measuring, because the content's height follows
    // its text at a frame.
    GameOyna::showPanel(g->gizlilikPanel, true);
    frames(1);
    GameObject& content = object("GizlilikMetni_Text");
    const Rect view = object("gizlilikPanel.viewport").rect();
    // Kept as a plain number, because the same object is measured again after its text has
    // changed.
    const float english = content.rect().h;
    EXPECT_GT(english, 3 * view.h);  // the policy runs for pages
    auto* bar = object("gizlilikScroolBar").getComponent<ScrollBar>();
    // The handle's size is the visible share of the text: a viewport of 400 over a text of 2000
    // would give 0.2.
    EXPECT_NEAR(bar->size(), view.h / english, 1e-4);
    bar->setValue(0.0f);
    // Value 0 is the bottom end. The content moves up by the part that doesn't fit, so with the
    // same 400 and 2000 its y would be -1600.
    EXPECT_FLOAT_EQ(content.rect().y, -(english - view.h));
    const Rect handle = object("gizlilikScroolBar.handle").rect();
    // The handle's rect is relative to the bar, so at value 0 its lower edge equals the bar's
    // height.
    EXPECT_FLOAT_EQ(handle.y + handle.h, object("gizlilikScroolBar").rect().h);
    // Another text (the terms) gets its own height at the next frame.
    GameOyna::setText(&content, g->GizlilikSartlarMetni_Str);
    frames(1);
    EXPECT_NE(content.rect().h, english);
    // A height below the viewport's would make the scroll distance, text height minus viewport
    // height, negative.
    EXPECT_GE(content.rect().h, view.h);
}

TEST_F(SceneStructureTest, TheFloatingTextGrowsAndHidesItself) {
    start();
    // The text shows as soon as the call returns, with no frame in between.
    g->TMTextGoster("You Leveled Up");
    EXPECT_TRUE(shown("gosterileceYazi_Text_GmObj"));
    EXPECT_EQ(text("gosterileceYazi_Text_TMP").text(), "You Leveled Up");
    // Three seconds of frames are an upper bound by which the text must have hidden itself without
    // another call.
    frames(60 * 3);
    EXPECT_FALSE(shown("gosterileceYazi_Text_GmObj"));
}

}  // namespace
}  // namespace ninesquare::testing
