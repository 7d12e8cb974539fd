// The notice that the player's progress is not reaching the disk, and why: shown for as long
// as saving fails (or the game runs without its file), gone as soon as a save works again.
#pragma once

#include "platform/engine/engine.h"
#include "platform/preference_store.h"

namespace ninesquare {

// Lives on an object that stays active; shows and hides `notice` (a child) and writes its
// `text` in the language of the game. Asks for a frame only when what it shows is out of date,
// so a failed save after an input event is on screen at the next frame.
class SaveNotice : public Behaviour {
public:
    GameObject* notice = nullptr;
    Text* text = nullptr;

    void update(float dt) override;
    bool needsFrames() const override;

private:
    static int languageNow();
    SavingProblem shownProblem_ = SavingProblem::None;
    int shownLanguage_ = 0;
};

}  // namespace ninesquare
