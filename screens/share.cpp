// Sharing: the menu's "Share" entry hands the subject and the message with the store's web
// link to the platform's share service; where that is the clipboard, a short note says so.
#include "play/game_oyna.h"

#include "board/constant_values.h"
#include "platform/log.h"

#include <string>
#include <vector>

namespace ninesquare {

std::vector<std::function<void()>> GameOyna::ShareAndroidText() {
    return {
        [] {},  // the first run only waits for the end of the frame
        [this] {
            ShareRequest request;
            request.subject = ToShareKonusu_Str;
            request.text = ToShareMesaji_Str + " " + ConstantValues::RateURLEditor();
            request.chooserTitle = "Share Via";  // the same in every language
            if (scene().share().share(request) == ShareSheet::Outcome::Clipboard) {
                setText(paylasNotuText, PanoyaKopyalandi_Str);
                showPanel(paylasNotu, true);
                fire(paylasNotu, "paylasNotuGoster");
            }
        },
    };
}

}  // namespace ninesquare
