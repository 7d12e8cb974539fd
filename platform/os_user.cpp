// The system user, from the password database.
#include "platform/os_user.h"

#include "platform/engine/utf8.h"

#if __has_include(<pwd.h>)
#include <pwd.h>
#include <unistd.h>
// Finds the account the process runs as and makes a short one-line name from it; without the
// password database header the lookup yields no value.
#define NINESQUARE_HAVE_PWD 1
#endif

namespace ninesquare {

OsUserLookup systemUserLookup() {
    return []() -> std::optional<OsUser> {
#ifdef NINESQUARE_HAVE_PWD
        const passwd* pw = ::getpwuid(::getuid());
        if (pw == nullptr || pw->pw_name == nullptr) return std::nullopt;
        // Copies the strings, because a later getpwuid call may overwrite its static buffer.
        return OsUser{pw->pw_name, pw->pw_gecos != nullptr ? pw->pw_gecos : ""};
#else
        return std::nullopt;
#endif
    };
}

std::string cleanDisplayName(const std::string& name) {
    constexpr std::size_t kLongest = 40;
    std::u32string out;
    for (char32_t c : utf8ToUtf32(name)) {
        // Control characters and line separators turn into blanks, so "A\tB" becomes "A B".
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029) c = U' ';
        if (c == U' ' && (out.empty() || out.back() == U' ')) continue;  // no leading or doubled blanks
        out.push_back(c);
        if (out.size() > kLongest) break;
    }
    // Cut before trimming, since the cut may leave a blank at the end.
    if (out.size() > kLongest) out.resize(kLongest);
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return utf32ToUtf8(out);
}

std::string displayNameOf(const OsUser& user) {
    const std::string full = cleanDisplayName(user.gecos.substr(0, user.gecos.find(',')));
    return full.empty() ? cleanDisplayName(user.login) : full;
}

}  // namespace ninesquare
