// The frame loop's side of the games service: a behaviour that delivers the service's answers in
// its update, and wants frames only while answers wait.
#pragma once

#include "online/games_service.h"
#include "platform/engine/engine.h"

namespace ninesquare::online {

class GamesServiceClient : public Behaviour {
public:
    void update(float) override { social().deliverPending(); }
    bool needsFrames() const override { return social().hasPending(); }
};

}  // namespace ninesquare::online
