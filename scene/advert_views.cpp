// The advert side of the game scene: the offer panels and the consent notice over the board, the
// house advert network with its banner strip, full-screen card and consent form, the advert
// controllers, and the binding of their events to the game's handlers.
#include "ads/advert_controllers.h"
#include "ads/house_ad_network.h"
#include "board/deployment_settings.h"
#include "i18n/language_resources.h"
#include "play/game_oyna.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

Rect middle(float w, float h) { return Rect{(kCanvasWidth - w) * 0.5f, (kCanvasHeight - h) * 0.5f, w, h}; }
TextStyle titleStyle(float size) { return TextStyle{size, ink::kTitle, true, HAlign::Center, VAlign::Middle, true}; }

// A caption that shows one catalogue text in the controller's interface language.
class CatalogueCaption : public Behaviour {
public:
    CatalogueCaption(Text* text, TextKey key) : text_(text), key_(key) {}
    // Running on every update is cheap: refresh() leaves at once unless the language has changed
    // since the caption was last written.
    void update(float) override { refresh(); }
    void start() override { refresh(); }
    bool needsFrames() const override { return false; }

private:
    void refresh() {
        // Until the controller exists, the caption uses language 0. It corrects itself on a later
        // update if the controller's language turns out to be another one.
        const int language = GameOyna::helper != nullptr ? GameOyna::helper->SistemDili : 0;
        if (text_ == nullptr || language == shown_) return;
        shown_ = language;
        text_->setText(std::string(LanguageResources::text(language, key_)));
    }
    Text* text_;
    TextKey key_;
    // -1 differs from the fallback language 0, so the first refresh writes the caption even in
    // that language.
    int shown_ = -1;
};

// The text starts empty; whoever holds the returned object fills it in later.
GameObject* textObject(Scene& s, GameObject* parent, const std::string& name, Rect r, TextStyle style) {
    return &label(s, parent, name, r, "", style)->gameObject();
}

// An offer of a rewarded advert: its picture, title, watch button and the other button.
void buildOffer(Scene& s, GameObject* layer, const std::string& name, const std::string& icon, GameObject*& panelField,
                GameObject*& title, GameObject*& watchButton, const std::string& watchName, const std::string& watchTextName,
                GameObject*& watchText, std::function<void()> watch, const std::string& otherName,
                const std::string& otherTextName, GameObject*& otherText, std::function<void()> other) {
    GameObject* card = nullptr;
    // panel() hands back the inner card through its last argument, and the rest of the offer is
    // built inside that card. The widths below (900, and 804 between margins of 48) assume the
    // size given here, so they change together.
    panelField = panel(s, layer, name, middle(900, 760), card);
    box(s, card, name + ".icon", Rect{(900 - 130) * 0.5f, 50, 130, 130}, ink::kCard, 0.0f, icon);
    title = textObject(s, card, name + "TitleText", Rect{48, 200, 804, 110}, titleStyle(54));
    watchButton = captionButton(s, card, watchName, Rect{48, 360, 804, 150}, true, watchTextName, std::move(watch), 40);
    // captionButton returns the button, not its caption, so the caption is fetched by name. The
    // lookup has to follow the call that creates it, and the name must be unique in the scene or
    // another object could be returned.
    watchText = s.find(watchTextName);
    captionButton(s, card, otherName, Rect{48, 550, 804, 116}, false, otherTextName, std::move(other), 40);
    otherText = s.find(otherTextName);
}

}  // namespace

void buildAdvertPanels(Scene& s, GameOyna& g, GameObject* layer) {
    // The button callbacks run long after this function has returned. They hold a copy of this
    // pointer, so the controller has to outlive the buttons.
    GameOyna* c = &g;
    GameObject* card = nullptr;

    g.GDPRPanel = panel(s, layer, "GDPRPanel", middle(900, 760), card);
    g.GDPR_Metni_Text = textObject(s, card, "GDPR_Metni_Text", Rect{48, 60, 804, 460},
                                   TextStyle{38, ink::kBody, false, HAlign::Center, VAlign::Middle, true});
    captionButton(s, card, "GDPRPanel.GDPRContiuneButtonPressed", Rect{200, 580, 500, 116}, true, "GDPR_Panel_DevamBtnText",
                  [c] { c->GDPRContiuneButtonPressed(); });
    g.GDPR_Panel_DevamBtnText = s.find("GDPR_Panel_DevamBtnText");

    // One scratch variable takes the title of both offers. Each title is stored in its own field
    // before the next buildOffer call overwrites it.
    GameObject* title = nullptr;
    // The watch buttons of both offers call the same handler with no argument, so the press itself
    // does not say which offer it came from. Only the second buttons have handlers of their own.
    buildOffer(s, layer, "ReklamIzleCanKazanPanel", "heartEmpty", g.ReklamIzleCanKazanPanel, title,
               g.ReklamIzleCanKazanButton, "ReklamIzleCanKazanButton", "ReklamIzleCanKazanPanelReklamIzleText",
               g.ReklamIzleCanKazanPanelReklamIzleText, [c] { c->ReklamOdulluIzleButtonBasildi(); },
               "ReklamIzleCanKazanPanel.ReklamOdulluOyunBitirButtonBasildi", "ReklamIzleCanKazanPanelReklamOyunuBitirText",
               g.ReklamIzleCanKazanPanelReklamOyunuBitirText, [c] { c->ReklamOdulluOyunBitirButtonBasildi(); });
    g.ReklamIzleCanKazanPanelTitleText = title;
    buildOffer(s, layer, "ReklamIzleLambaKazanPanel", "lampAd", g.ReklamIzleLambaKazanPanel, title,
               g.ReklamIzleLambaKazanButton, "ReklamIzleLambaKazanButton", "ReklamIzleLambaKazanPanelText",
               g.ReklamIzleLambaKazanPanelText, [c] { c->ReklamOdulluIzleButtonBasildi(); },
               "ReklamIzleLambaKazanPanel.ReklamLambaKazanIptalButtonBasildi", "ReklamIzleLambaKazanPanelIptalText",
               g.ReklamIzleLambaKazanPanelIptalText, [c] { c->ReklamLambaKazanIptalButtonBasildi(); });
    g.ReklamIzleLambaKazanPanelTitleText = title;
}

// The order matters here. The network comes first because the buttons' callbacks capture it; the
// views are collected in `v` and handed over once they are filled in; the controllers then share
// that one network as their service. The privacy button comes last, since it needs the starter and
// consent controllers and a privacy panel that has already been built. `panels` is the parent
// whose children count as covering the board.
void buildAdverts(Scene& s, GameOyna& g, GameObject* layer, GameObject* panels) {
    GameOyna* c = &g;
    GameObject* host = s.createObject("reklamAgi");
    auto* network = host->addComponent<HouseAdNetwork>();
    HouseAdViews v;

    // The banner: a strip along the bottom edge of the canvas, below the digit pad.
    const float bannerH = 56.0f;
    // The whole strip is one button, so a tap on the badge, icon or text area belongs to the
    // banner. Its children are placed relative to the strip, not to the canvas.
    GameObject* banner = button(s, layer, "reklamBanner", Rect{0, kCanvasHeight - bannerH, kCanvasWidth, bannerH},
                                ink::kSecondary, 0.0f, [network] { network->bannerPressed(); });
    box(s, banner, "reklamBanner.line", Rect{0, 0, kCanvasWidth, 2}, ink::kCardLine);
    // The badge takes the width of its word (the network fits it).
    Image* badge = box(s, banner, "reklamBanner.badge", Rect{14, 10, 150, 36}, ink::kBadge, 18.0f);
    v.bannerBadge = label(s, &badge->gameObject(), "reklamBanner.badgeText", Rect{4, 0, 142, 36}, "",
                          TextStyle{22, ink::kOnAccent, true});
    v.bannerIcon = box(s, banner, "reklamBanner.icon", Rect{178, 8, 40, 40}, ink::kAccent, 0.0f, "lamp");
    // The text starts 12 units after the icon, which ends at 178 + 40 = 218. Taking 244 off the
    // canvas width leaves 14 free on the right, the same margin as the badge has on the left.
    v.bannerText = label(s, banner, "reklamBanner.text", Rect{230, 0, kCanvasWidth - 244, bannerH}, "",
                         TextStyle{27, ink::kTitle, true, HAlign::Left, VAlign::Middle});
    v.banner = banner;
    SceneLayout& layout = SceneLayout::of(s);
    layout.mapped(banner, LayoutFrame::Banner);

    // The full-screen card of the interstitial and rewarded formats, and of a tapped banner.
    Image* back = box(s, layer, "reklamKart", Rect{0, 0, kCanvasWidth, kCanvasHeight}, ink::rgb(26, 40, 78));
    GameObject* card = &back->gameObject();
    // The card covers the whole canvas, and blocking input keeps presses on its empty areas from
    // reaching the board or the panels beneath it.
    card->setBlocksInput(true);
    Image* cardBadge = box(s, card, "reklamKart.badge", Rect{40, 52, 380, 68}, ink::kBadge, 34.0f);
    v.cardBadge = label(s, &cardBadge->gameObject(), "reklamKart.badgeText", Rect{8, 0, 364, 68}, "",
                        TextStyle{32, ink::kOnAccent, true});
    v.cardClose = iconButton(s, card, "reklamKart.close", Rect{948, 40, 92, 92}, "close", [network] { network->closePressed(); },
                             ink::kCard, 0.42f);
    // The ring ends at 836 + 92 = 928, 20 units before the close button at 948. The two never
    // overlap, so they can be shown together or one at a time.
    Image* ring = box(s, card, "reklamKart.countdown", Rect{836, 40, 92, 92}, ink::rgb(255, 255, 255, 60), 46.0f);
    // The network gets the ring as well as its number. The number is a child of the ring, so
    // switching the ring off hides both.
    v.cardCountdownRing = &ring->gameObject();
    v.cardCountdown = label(s, &ring->gameObject(), "reklamKart.countdownText", Rect{0, 0, 92, 92}, "",
                            TextStyle{44, ink::kOnAccent, true});
    GameObject* inner = &box(s, card, "reklamKart.card", Rect{90, 330, 900, 1200}, ink::kCard, 44.0f)->gameObject();
    v.cardIcon = box(s, inner, "reklamKart.icon", Rect{(900 - 300) * 0.5f, 90, 300, 300}, ink::kAccent, 0.0f, "lamp");
    // The brand line is fixed text, so it is not handed to the network with the other views.
    label(s, inner, "reklamKart.brand", Rect{48, 440, 804, 100}, "Ninesquare", TextStyle{72, ink::kTitle, true});
    v.cardText = label(s, inner, "reklamKart.text", Rect{60, 560, 780, 360}, "",
                       TextStyle{48, ink::kBody, false, HAlign::Center, VAlign::Middle, true});
    Image* rewardBand = box(s, inner, "reklamKart.reward", Rect{48, 960, 804, 170}, ink::kAccentSoft, 40.0f);
    v.cardRewardLine = label(s, &rewardBand->gameObject(), "reklamKart.rewardText", Rect{24, 0, 756, 170}, "",
                             TextStyle{40, ink::kAccent, true, HAlign::Center, VAlign::Middle, true});
    // The band is handed over besides its line, so that the coloured background can be hidden too
    // and not just emptied of text.
    v.cardRewardBand = &rewardBand->gameObject();
    v.card = card;
    layout.fill(card);
    layout.card(inner);
    layout.keepRight(v.cardClose);
    layout.keepRight(v.cardCountdownRing);

    // The consent form.
    GameObject* formCard = nullptr;
    // In portrait the form stacks its parts down a card 1300 high: title, text up to 940, then the
    // two answers at 980 and 1120. The second answer ends at 1236, which leaves 64 units below it.
    GameObject* form = panel(s, layer, "reklamIzniFormu", middle(940, 1300), formCard);
    box(s, formCard, "reklamIzniFormu.icon", Rect{(940 - 120) * 0.5f, 50, 120, 120}, ink::kAccent, 0.0f, "info");
    v.consentTitle = label(s, formCard, "reklamIzniFormu.title", Rect{48, 190, 844, 100}, "", titleStyle(52));
    v.consentText = label(s, formCard, "reklamIzniFormu.text", Rect{56, 300, 828, 640}, "",
                          TextStyle{36, ink::kBody, false, HAlign::Left, VAlign::Middle, true});
    // Both answers go to the same network call; only the flag tells acceptance from refusal.
    captionButton(s, formCard, "reklamIzniFormu.evet", Rect{48, 980, 844, 116}, true, "reklamIzniFormu.evetText",
                  [network] { network->consentChosen(true); }, 40);
    captionButton(s, formCard, "reklamIzniFormu.hayir", Rect{48, 1120, 844, 116}, false, "reklamIzniFormu.hayirText",
                  [network] { network->consentChosen(false); }, 40);
    {
        // Landscape: the text in a wider, lower box and the two answers side by side below it,
        // the refusal on the left as in every other pair of answers.
        const float wideW = 1400, side = 48, textY = 290, textH = 460, answersY = textY + textH + 40;
        // Two side margins and a gap of 32 come off the width before it is halved: (1400 - 96 -
        // 32) / 2 = 636. The refusal then spans 48 to 684 and the acceptance 716 to 1352, leaving
        // 48 on the right.
        const float answerW = (wideW - 2 * side - 32) * 0.5f;
        std::vector<std::pair<GameObject*, Rect>> wide;
        // Parts are found by the names given to them above, so renaming one there means renaming
        // it here as well.
        const auto at = [&](const std::string& name, Rect r) { wide.emplace_back(s.find(name), r); };
        at("reklamIzniFormu.icon", Rect{(wideW - 120) * 0.5f, 50, 120, 120});
        at("reklamIzniFormu.title", Rect{side, 180, wideW - 2 * side, 100});
        at("reklamIzniFormu.text", Rect{56, textY, wideW - 112, textH});
        at("reklamIzniFormu.hayir", Rect{side, answersY, answerW, 116});
        at("reklamIzniFormu.evet", Rect{side + answerW + 32, answersY, answerW, 116});
        // Caption rects are relative to their own button, so both start at 16 whichever side the
        // button is on. They need entries of their own because the buttons change width: 636 - 32
        // = 604.
        at("reklamIzniFormu.hayirText", Rect{16, 0, answerW - 32, 116});
        at("reklamIzniFormu.evetText", Rect{16, 0, answerW - 32, 116});
        // The card's height follows from its last row: answers at 290 + 460 + 40 = 790, plus 116
        // for the buttons and 48 below, makes 954.
        layout.arrange(formCard, Vec2{wideW, answersY + 116 + side}, std::move(wide));
    }
    // The buttons were made with names but no words; the network receives their text components to
    // fill in the captions.
    v.consentYes = GameOyna::textOf(s.find("reklamIzniFormu.evetText"));
    v.consentNo = GameOyna::textOf(s.find("reklamIzniFormu.hayirText"));
    v.consentForm = form;

    v.boardCovered = [panels] {
        // The loop ends at the first index without a child. The children are read on each call, so
        // panels added later count too, and a panel inside a hidden parent does not count as
        // covering the board.
        for (std::size_t i = 0; const GameObject* p = panels->child(i); ++i)
            if (p->activeInHierarchy()) return true;
        return false;
    };
    // The language is read when asked for, not copied now, so the network sees a change made
    // during play.
    v.language = [c] { return c->SistemDili; };
    v.iconTint = [](bool ownColours) {
        return PanelTheme::themed(ownColours ? ink::kCard : ink::kAccent, PanelTheme::Use::Icon);
    };
    network->setViews(v);
    // The house adverts and the form take the dark look with the panels.
    layer->addComponent<PanelTheme>();

    // The controllers, each with its unit id.
    auto unit = [](const char* key) { return DeploymentSettings::get(key); };
    // The consent controller is created before the starter because the starter keeps a pointer to
    // it.
    auto* consent = s.createObject("GoogleMobileAdsConsentController")->addComponent<GoogleMobileAdsConsentController>();
    consent->service = network;
    auto* starter = s.createObject("GoogleMobileAdsController")->addComponent<GoogleMobileAdsController>();
    starter->service = network;
    starter->_consentController = consent;
    auto* bannerController = s.createObject("BannerViewController")->addComponent<BannerViewController>();
    bannerController->service = network;
    bannerController->_adUnitId = unit("ads.bannerUnit");
    auto* interstitial = s.createObject("InterstitialAdController")->addComponent<InterstitialAdController>();
    interstitial->service = network;
    interstitial->_adUnitId = unit("ads.interstitialUnit");
    auto* rewarded = s.createObject("RewardedAdController")->addComponent<RewardedAdController>();
    rewarded->service = network;
    rewarded->_adUnitId = unit("ads.rewardedUnit");
    auto* rewardedInterstitial =
        s.createObject("RewardedInterstitialAdController")->addComponent<RewardedInterstitialAdController>();
    rewardedInterstitial->service = network;
    rewardedInterstitial->_adUnitId = unit("ads.rewardedInterstitialUnit");

    // The game's handlers of the controllers' events.
    rewarded->UserEarnedRewardAdEvent.add([c] { c->ReklamOdulluIzlendi(); });
    // Earning the reward and closing the advert are separate events with separate handlers. The
    // rewarded interstitial has only its reward bound here, and the plain interstitial has no
    // handler at all.
    rewarded->UserClosedRewardAdEvent.add([c] { c->ReklamOdulluIzlenmediKapatildi(); });
    rewardedInterstitial->UserEarnedRewardInterstitialAdEvent.add([c] { c->ReklamGecisOdulluIzlendi(); });
    bannerController->OnBannerAdOpeningEvent.add([c] { c->BannerReklamTiklandi(); });

    // The privacy button: on the privacy panel, beside its close button, where consent applies.
    GameObject* privacyCard = g.gizlilikPanel != nullptr ? g.gizlilikPanel->child(0) : nullptr;
    // Both the card and its close button must already exist. If either is absent, the privacy
    // button is not built and the consent controller gets neither a button nor a refresh callback
    // from here.
    GameObject* privacyClose = s.find("gizlilikPanel.gizlilikClose");
    if (privacyCard != nullptr && privacyClose != nullptr) {
        // The portrait position is taken before anything moves the button. The placing code below
        // overwrites the button's rect, so reading it there would pick up an earlier landscape or
        // side-by-side position instead of the original.
        const Rect close = privacyClose->rect();
        // Half of the card's width after two margins of 48 and a gap of 24. A card 900 wide would
        // give 390: the privacy button from 48 to 438 and the close button from 462 to 852.
        const float w = (privacyCard->rect().w - 48 * 2 - 24) * 0.5f;
        GameObject* privacy = captionButton(s, privacyCard, "reklamIzniAyarlariButton", Rect{48, close.y, w, close.h}, false,
                                            "reklamIzniAyarlariText", [starter] { starter->OpenPrivacyOptions(); }, 36);
        consent->_privacyButton = privacy;
        // Portrait: the two side by side at the card's foot (the close button alone in the middle);
        // landscape: the privacy button above the close button in the card's left column.
        const float cardW = privacyCard->rect().w;
        // The flag is shared because `place` is copied, once into the layout and once into the
        // refresh callback. A plain bool captured by value would leave the layout's copy unaware
        // of a later change. It starts false, so the close button keeps its original place until a
        // refresh says otherwise.
        auto shown = std::make_shared<bool>(false);
        const auto place = [privacyClose, privacy, close, w, cardW, shown](Vec2 canvas) {
            const bool landscape = canvas.x > canvas.y;
            // Landscape uses its fixed rect whether or not the privacy button is required. In
            // portrait the close button moves to the right half only when the other is required,
            // and otherwise returns to its original rect.
            const Rect r = landscape ? privacyCloseWide() : *shown ? Rect{cardW - 48 - w, close.y, w, close.h} : close;
            privacyClose->setRect(r);
            // The caption does not follow from the button's own rect, so it is resized with it,
            // keeping 16 units free at each end.
            if (GameObject* caption = privacyClose->child(0)) caption->setRect(Rect{16, 0, r.w - 32, r.h});
            // The privacy button is placed even when it is not required, so it is already in
            // position when it becomes so.
            const Rect o = landscape ? privacyOptionsWide() : Rect{48, close.y, w, close.h};
            privacy->setRect(o);
            if (GameObject* caption = privacy->child(0)) caption->setRect(Rect{16, 0, o.w - 32, o.h});
        };
        layout.custom(place);
        // The flag has to be set before place() runs, since place() reads it. Placing at once with
        // the current canvas size moves the close button without waiting for the next layout pass.
        // The scene is captured by reference and must outlive this callback.
        consent->onPrivacyButtonRefreshed = [place, shown, &s](bool required) {
            *shown = required;
            place(s.canvasSize());
        };
        // Its caption follows the interface language.
        privacy->addComponent<CatalogueCaption>(GameOyna::textOf(privacy), TextKey::reklamIzniAyarlari);
    }
}

}  // namespace ninesquare::scene_parts
