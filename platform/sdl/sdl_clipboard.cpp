// The desktop's clipboard (see sdl_clipboard.h).
#include "platform/sdl/sdl_clipboard.h"

#include "platform/log.h"

#include <SDL.h>

namespace ninesquare {

bool SdlClipboard::setText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) == 0) return true;
    Log::write(std::string("Clipboard: could not set the text: ") + SDL_GetError());
    return false;
}

}  // namespace ninesquare
