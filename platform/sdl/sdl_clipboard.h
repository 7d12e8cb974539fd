// The desktop's clipboard through SDL (the window must be open: SDL's video is initialised).
#pragma once

#include "platform/share_sheet.h"

namespace ninesquare {

class SdlClipboard : public Clipboard {
public:
    bool setText(const std::string& utf8) override;
};

}  // namespace ninesquare
