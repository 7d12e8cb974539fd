// Browser device services (see web_services.h).
#include "platform/web/web_services.h"

#include "platform/sound_synth.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace ninesquare {
namespace {

// clang-format off
EM_JS(void, ns_vibrate, (int ms), {
    // A browser takes a vibration only after the player has touched the page.
    var active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    try { if (navigator.vibrate && active) navigator.vibrate(ms); } catch (e) {}
});
// Returns a buffer from the module's heap that the caller must free. Its size is counted in UTF-8
// bytes plus the terminator, so "de" and "en" joined by a newline need 6.
EM_JS(char*, ns_language, (), {
    // Every preferred tag, in order, one per line: the core's table picks the first it knows.
    var l = ((navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || "en"]).join("\n");
    var n = lengthBytesUTF8(l) + 1;
    var p = _malloc(n);
    stringToUTF8(l, p, n);
    return p;
});
// getMonth() counts from 0, so one is added to make January 1.
EM_JS(void, ns_date, (int* out), {
    var d = new Date();
    HEAP32[(out >> 2) + 0] = d.getFullYear();
    HEAP32[(out >> 2) + 1] = d.getMonth() + 1;
    HEAP32[(out >> 2) + 2] = d.getDate();
});
// The scheme test ignores case, and an address with no scheme or another one does nothing. With
// noopener the new tab gets no handle on this page.
EM_JS(void, ns_open_url, (const char* url), {
    var u = UTF8ToString(url);
    if (!/^(https?:|mailto:)/i.test(u)) return;
    window.open(u, "_blank", "noopener");
});
EM_JS(void, ns_keep_awake, (int on), {
    if (!navigator.wakeLock) return;
    if (on && !NS.wakeLock) {
        // The request is answered later, and the lock is stored only once it is granted. After a
        // refusal nothing is stored, so a later call asks again.
        navigator.wakeLock.request("screen").then(function (l) { NS.wakeLock = l; }).catch(function () {});
    } else if (!on && NS.wakeLock) {
        NS.wakeLock.release().catch(function () {});
        // Clearing the reference lets the next call with `on` request a new lock.
        NS.wakeLock = null;
    }
});
// slice() copies the samples out of the module's memory, which is needed because the clip's own
// buffer is gone after prepare(). The shift turns the byte address into a float index: 4096
// becomes 1024.
EM_JS(void, ns_add_clip, (const char* name, const float* samples, int count), {
    NS.addClip(UTF8ToString(name), HEAPF32.slice(samples >> 2, (samples >> 2) + count));
});
// 0 nothing can share, 1 the share sheet opened, 2 the text went to the clipboard.
EM_JS(int, ns_share, (const char* subject, const char* text, const char* both), {
    var data = { title: UTF8ToString(subject), text: UTF8ToString(text) };
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        // The promise settles after this function has returned 1, so a dismissed sheet or a
        // failure is swallowed and never reaches the game.
        navigator.share(data).catch(function () {});
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(UTF8ToString(both)).catch(function () {});
        return 2;
    }
    return 0;
});
EM_JS(void, ns_play, (const char* name, float volume), { NS.play(UTF8ToString(name), volume); });
// clang-format on

}  // namespace

void WebDevice::vibrateShort() { ns_vibrate(10); }
void WebDevice::vibrate() { ns_vibrate(400); }

// Splits the page's list at newlines and keeps its order, dropping empty pieces. The result has at
// least one tag, "en" when there was nothing else.
std::vector<std::string> WebDevice::preferredLanguages() const {
    char* raw = ns_language();
    // The text is copied before the buffer is released on the next line.
    const std::string all = raw ? raw : "en";
    std::free(raw);
    std::vector<std::string> tags;
    std::size_t start = 0;
    while (start <= all.size()) {
        // The last tag has no newline after it, so find() gives npos and min() turns that into the
        // end of the text. For "de-CH" and "en" the pieces are 0 to 5 and 6 to 8; start then
        // becomes 9 and ends the loop.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        if (end > start) tags.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (tags.empty()) tags.push_back("en");
    return tags;
}

LocalDate WebDevice::localDate() const {
    int d[3] = {2000, 1, 1};
    ns_date(d);
    return LocalDate{d[0], d[1], d[2]};
}

void WebDevice::openUrl(const std::string& url) { ns_open_url(url.c_str()); }
void WebDevice::keepScreenOn(bool on) { ns_keep_awake(on ? 1 : 0); }

void WebAudioOut::prepare() {
    // Later calls return here, which is why play() can call this each time.
    if (prepared_) return;
    prepared_ = true;
    for (const SoundClip& clip : synthesiseClips())
        ns_add_clip(clip.name.c_str(), clip.samples.data(), static_cast<int>(clip.samples.size()));
}

void WebAudioOut::play(const std::string& clipName, float volume) {
    prepare();
    ns_play(clipName.c_str(), volume);
}

// The clipboard text is built up front because the choice between sheet and clipboard is made
// inside ns_share.
ShareSheet::Outcome WebShareSheet::share(const ShareRequest& request) {
    const std::string both = ClipboardShareSheet::clipboardText(request);
    switch (ns_share(request.subject.c_str(), request.text.c_str(), both.c_str())) {
        case 1: return Outcome::Sheet;
        case 2: return Outcome::Clipboard;
        default: return Outcome::Unavailable;
    }
}

}  // namespace ninesquare
