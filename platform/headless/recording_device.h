// Device and audio services of the headless twin: they record every action instead of doing it.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"

#include <string>
#include <vector>

namespace ninesquare {

// Records each action as one line: "vibrate 10ms", "vibrate", "openUrl URL", "quit",
// "keepScreenOn on" / "keepScreenOn off". Queries (language, date) answer the injected values
// and are not recorded.
class RecordingDevice : public Device {
public:
    explicit RecordingDevice(std::string language = "en", LocalDate date = {2024, 1, 1})
        : language_(std::move(language)), date_(date) {}

    void vibrateShort() override { calls_.push_back("vibrate 10ms"); }
    void vibrate() override { calls_.push_back("vibrate"); }
    std::string systemLanguage() const override { return language_; }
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

    void setLanguage(std::string code) { language_ = std::move(code); }
    void setDate(LocalDate d) { date_ = d; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    bool quitRequested() const { return quitRequested_; }
    bool screenKeptOn() const { return screenKeptOn_; }

private:
    std::string language_;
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
