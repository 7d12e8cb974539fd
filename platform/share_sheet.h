// Sharing a text with other apps: the system's share sheet where there is one, the clipboard
// on a desktop. The game hands over a subject and a text and learns only how it went out.
#pragma once

#include <string>

namespace ninesquare {

struct ShareRequest {
    std::string subject;       // the subject line (an e-mail's subject, a message's title)
    std::string text;          // the text itself
    std::string chooserTitle;  // the title of the system's app chooser, where it shows one
};

class ShareSheet {
public:
    enum class Outcome {
        Sheet,        // the system's share sheet took it; the player picks where it goes
        Clipboard,    // it was put on the clipboard for the player to paste
        Unavailable,  // this platform cannot share: nothing happened
    };
    virtual ~ShareSheet() = default;
    virtual Outcome share(const ShareRequest& request) = 0;
};

// Cannot share. The scene falls back to it when no share service is given.
class NoShareSheet : public ShareSheet {
public:
    Outcome share(const ShareRequest&) override { return Outcome::Unavailable; }
};

// A system clipboard that holds one text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's text; false when the system refused it.
    virtual bool setText(const std::string& utf8) = 0;
};

// Shares through a clipboard: the subject line, a line break and the text.
class ClipboardShareSheet : public ShareSheet {
public:
    explicit ClipboardShareSheet(Clipboard& clipboard) : clipboard_(clipboard) {}
    static std::string clipboardText(const ShareRequest& request) { return request.subject + "\n" + request.text; }
    Outcome share(const ShareRequest& request) override {
        return clipboard_.setText(clipboardText(request)) ? Outcome::Clipboard : Outcome::Unavailable;
    }

private:
    Clipboard& clipboard_;
};

}  // namespace ninesquare
