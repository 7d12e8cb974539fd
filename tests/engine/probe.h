// A behaviour that writes each lifecycle step into a shared journal, for the engine tests.
#pragma once

#include "platform/engine/engine.h"

#include <functional>
#include <string>
#include <vector>

namespace ninesquare::test {

using Journal = std::vector<std::string>;

// Both hooks run after the journal entry is written, so whatever a hook sets off is journalled
// behind the step that caused it. The journal is borrowed, not owned, and must outlive the probe,
// because onDestroy() still writes to it.
class Probe : public Behaviour {
public:
    Probe(Journal* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void awake() override { note("awake"); if (onAwake) onAwake(*this); }
    void start() override { note("start"); }
    void update(float) override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override { note("destroy"); }
    // Read anew at each query, so a test can change the answer by setting wantsFrames.
    bool needsFrames() const override { return wantsFrames; }

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onUpdate;
    bool wantsFrames = true;
    const std::string& id() const { return id_; }

private:
    void note(const char* what) { journal_->push_back(std::string(what) + " " + id_); }
    Journal* journal_;
    std::string id_;
};

}  // namespace ninesquare::test
