// Device and audio services of the headless twin: they record every action instead of doing it.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ninesquare {

// Records each action as one line: "vibrate 10ms", "vibrate", "openUrl URL", "quit",
// "keepScreenOn on" / "keepScreenOn off". Queries (languages, date) answer the injected values
// and are not recorded.
class RecordingDevice : public Device {
public:
    // `languages`: the preferred languages, most preferred first, separated by ':' ("nl:de");
    // an empty string names none.
    explicit RecordingDevice(const std::string& languages = "en", LocalDate date = {2024, 1, 1}) : date_(date) {
        setLanguage(languages);
    }

    void vibrateShort() override { calls_.push_back("vibrate 10ms"); }
    void vibrate() override { calls_.push_back("vibrate"); }
    std::vector<std::string> preferredLanguages() const override { return languages_; }
    LocalDate localDate() const override { return date_; }
    void openUrl(const std::string& url) override { calls_.push_back("openUrl " + url); }
    void quit() override {
        calls_.push_back("quit");
        quitRequested_ = true;
    }
    void keepScreenOn(bool on) override {
        calls_.push_back(on ? "keepScreenOn on" : "keepScreenOn off");
        screenKeptOn_ = on;
    }

    void setLanguage(const std::string& languages) {
        languages_.clear();
        for (std::size_t start = 0; start < languages.size();) {
            const std::size_t end = std::min(languages.find(':', start), languages.size());
            if (end > start) languages_.push_back(languages.substr(start, end - start));
            start = end + 1;
        }
    }
    void setLanguages(std::vector<std::string> tags) { languages_ = std::move(tags); }
    void setDate(LocalDate d) { date_ = d; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    bool quitRequested() const { return quitRequested_; }
    bool screenKeptOn() const { return screenKeptOn_; }

private:
    std::vector<std::string> languages_;
    LocalDate date_;
    std::vector<std::string> calls_;
    bool quitRequested_ = false;
    bool screenKeptOn_ = false;
};

// Records each clip played.
class RecordingAudio : public AudioOut {
public:
    struct Played {
        std::string clip;
        float volume;
    };
    void play(const std::string& clipName, float volume) override { played_.push_back({clipName, volume}); }
    const std::vector<Played>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::vector<Played> played_;
};

}  // namespace ninesquare
