// Reports to the online games service that the rewards make. Every report goes through one
// function here, so the games-service client has a single place to send it from.
#pragma once

namespace ninesquare::online {

// The lamp-collector achievement (a stock of 100 lamps or more) reached `percent` progress.
// Sent to the active games service (online::social()); its answer is not looked at.
void reportLampCollector(double percent);

}  // namespace ninesquare::online
