// The headless twin's clipboard: it keeps the last text put on it, for scripts and tests to
// read, and never touches the system's.
#pragma once

#include "platform/share_sheet.h"

#include <string>

namespace ninesquare {

class FakeClipboard : public Clipboard {
public:
    bool setText(const std::string& utf8) override {
        text_ = utf8;
        ++writes_;
        return true;
    }
    const std::string& text() const { return text_; }
    int writes() const { return writes_; }
    void clear() {
        text_.clear();
        writes_ = 0;
    }

private:
    std::string text_;
    int writes_ = 0;
};

}  // namespace ninesquare
