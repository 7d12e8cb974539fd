// The notice that progress is not being saved.
#include "screens/save_notice.h"

#include "i18n/language_resources.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

namespace {

TextKey reasonKey(SavingProblem problem) {
    switch (problem) {
    case SavingProblem::DiskFull:
        return TextKey::kayitDiskDolu;
    case SavingProblem::NotWritable:
        return TextKey::kayitYazilamiyor;
    case SavingProblem::InUse:
        return TextKey::kayitBaskaKopya;
    // Covers any problem without a text of its own; None does not get here, as update asks for a
    // reason only while saving fails.
    default:
        return TextKey::kayitHatasi;
    }
}

}  // namespace

// Without a GameOyna the language falls back to 0, so the notice can still be written.
int SaveNotice::languageNow() { return GameOyna::helper != nullptr ? GameOyna::helper->SistemDili : 0; }

bool SaveNotice::needsFrames() const {
    const SavingProblem now = PlayerPrefsManager::store().savingProblem();
    // Must stay the exact opposite of the early return in update: if it were looser, frames would
    // be requested without end; if stricter, an outdated notice would stay up. The language counts
    // only while a problem is shown.
    return now != shownProblem_ || (now != SavingProblem::None && languageNow() != shownLanguage_);
}

void SaveNotice::update(float dt) {
    (void)dt;
    const SavingProblem now = PlayerPrefsManager::store().savingProblem();
    const int language = languageNow();
    if (now == shownProblem_ && (now == SavingProblem::None || language == shownLanguage_)) return;
    // Recorded even when notice or text is null, so the request for frames still ends.
    shownProblem_ = now;
    shownLanguage_ = language;
    if (notice != nullptr) notice->setActive(now != SavingProblem::None);
    if (text != nullptr && now != SavingProblem::None) {
        text->setText(std::string(LanguageResources::text(language, TextKey::kayitYapilamiyor)) + "\n" +
                      std::string(LanguageResources::text(language, reasonKey(now))));
    }
}

}  // namespace ninesquare
