// Small behaviours that are scene content: an animation that plays when its object starts, and a
// long text that keeps its height. The timed self-removal of run-time copies (Destroy) is one of
// the effect behaviours (screens/effects.h).
#pragma once

#include "platform/engine/engine.h"
#include "screens/effects.h"

#include <array>
#include <string>
#include <vector>

namespace ninesquare {

class GameOyna;

// Fires `trigger` on the Animator of its object when the object starts (a copy of a template
// starts when it is made, so its animation plays at once).
class PlayOnStart : public Behaviour {
public:
    explicit PlayOnStart(std::string trigger = {}) : trigger_(std::move(trigger)) {}
    PlayOnStart(const PlayOnStart&) = default;
    void start() override;
    bool needsFrames() const override { return false; }

private:
    std::string trigger_;
};

// Keeps a long wrapped text's object as tall as its text (measured through the scene's text
// measure, else an estimate from its characters, a little generous so nothing is cut) and its
// scroll bar's handle in proportion, whenever the text changes.
class FitTextHeight : public Behaviour {
public:
    // `handle` (may be null) is a child of the bar's object drawn as the bar's handle.
    FitTextHeight(ScrollBar* bar, GameObject* handle, float minHeight)
        : bar_(bar), handle_(handle), minHeight_(minHeight) {}
    // Puts the handle where the bar's value and size say (value 1: at the top).
    static void placeHandle(const ScrollBar& bar, GameObject& handle);
    void update(float dt) override;
    void start() override { fit(); }
    bool needsFrames() const override;
    // The estimated height of `text` wrapped at `width` with glyphs of `fontSize`.
    static float estimateHeight(const std::string& text, float width, float fontSize);
    // Fits the text again on the next frame for a viewport of `minHeight` (a layout that gave
    // the text another width or its viewport another height).
    void refit(float minHeight) {
        minHeight_ = minHeight;
        once_ = false;
    }

private:
    void fit();
    ScrollBar* bar_;
    GameObject* handle_;
    float minHeight_;
    std::string fitted_;
    bool once_ = false;
};

// Marks, on the puzzle selection, the difficulty tab being shown (its underline, the others
// faded) and the page (one dot of four), whenever the controller's choice differs from the mark.
class SelectionMarks : public Behaviour {
public:
    struct Tab {
        Image* background = nullptr;
        Color colour;                // the tab's own colour, shown in full when selected
        Text* caption = nullptr;
        GameObject* marker = nullptr;  // the underline, shown on the selected tab only
    };
    std::array<Tab, 4> tabs{};
    std::array<Image*, 4> pageDots{};

    void start() override { apply(); }
    void update(float) override {
        if (stale()) apply();
    }
    bool needsFrames() const override { return stale(); }

private:
    bool stale() const;
    void apply();
    int shownTab_ = -1;
    int shownPage_ = -1;
    int shownTheme_ = -1;
};

// Marks, on the privacy panel, the button of the long text being shown (policy or terms).
class PrivacyTabMarks : public Behaviour {
public:
    struct Tab {
        GameObject* button = nullptr;
        Text* caption = nullptr;
        std::string GameOyna::*source = nullptr;  // the controller's string this button shows
    };
    GameObject* const* text = nullptr;  // the controller's field holding the shown text's object
    std::array<Tab, 2> tabs{};

    void update(float) override {
        if (stale()) apply();
    }
    bool needsFrames() const override { return stale(); }

private:
    int current() const;
    bool stale() const { return current() != shown_; }
    void apply();
    int shown_ = -2;
};

// Outlines the selected cell (the controller's seciliButton) in the ink of the givens (in the
// wrong digit's colour on a cell whose background wears that ink), so the selection shows by a
// shape as well as by its colour. The outline is child 2 of every cell.
class SelectionOutline : public Behaviour {
public:
    void start() override { apply(); }
    void update(float) override {
        if (stale()) apply();
    }
    bool needsFrames() const override { return stale(); }
    // The outline object of a cell (nullptr when it has none).
    static GameObject* outlineOf(GameObject* cell);

private:
    Color ink() const;
    bool stale() const;
    void apply();
    GameObject* shownCell_ = nullptr;
    std::array<int, 4> shownInk_{};
};

// Marks on the language panel the button of the language in use (the controller's code), so
// the player sees which one is chosen; the others keep the plain look.
class LanguageMarks : public Behaviour {
public:
    struct Choice {
        int code = 0;
        GameObject* button = nullptr;
        Text* caption = nullptr;
    };
    std::vector<Choice> choices;
    Text* title = nullptr;  // the panel's title, "Languages" in the language in use

    void update(float) override {
        if (stale()) apply();
    }
    void start() override { apply(); }
    bool needsFrames() const override { return stale(); }

private:
    static int current();
    bool stale() const { return current() != shown_; }
    void apply();
    int shown_ = -1;
};

// Shows on the score panel whether the game was won: the trophy and the accent colour for a
// win (the verdict reads the congratulation), a plain star and a sober colour for a loss.
class ScoreVerdictLook : public Behaviour {
public:
    ScoreVerdictLook(Image* icon, Text* verdict) : icon_(icon), verdict_(verdict) {}
    void update(float) override {
        if (stale()) apply();
    }
    void start() override { apply(); }
    bool needsFrames() const override { return stale(); }

private:
    bool won() const;
    bool stale() const { return won() != shownWon_; }
    void apply();
    Image* icon_;
    Text* verdict_;
    bool shownWon_ = true;
};

// Gives the panels' own chrome (cards, rows, captions, icons) a dark look in the dark theme and
// the light look back in the light one, whenever the controller's theme differs from the look
// shown. Only the house colours change; theme roles, the pastel difficulty colours and pictures
// keep theirs. `keep` lists subtrees that stay as they are in both themes.
class PanelTheme : public Behaviour {
public:
    std::vector<GameObject*> keep;

    // `light` as it shows in the current theme: a house colour of a plain box (`box`), of an
    // icon tint or of a text; any other colour as it is.
    enum class Use { Box, Icon, Text };
    static Color themed(Color light, Use use);

    void update(float) override {
        if (stale()) apply();
    }
    bool needsFrames() const override { return stale(); }

private:
    bool stale() const;
    void apply();
    void recolour(GameObject& o, bool dark);
    int shown_ = 1;  // the scene is built in the light look
};

}  // namespace ninesquare
