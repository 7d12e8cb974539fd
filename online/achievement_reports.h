// Reports to the online games service that the rewards make. Every report goes through one
// function here, so the games-service client has a single place to send it from.
#pragma once

namespace ninesquare::online {

// The lamp-collector achievement (a stock of 100 lamps or more) reached `percent` progress.
// No games-service client is built in yet: the report only goes to the developer log.
void reportLampCollector(double percent);

}  // namespace ninesquare::online
