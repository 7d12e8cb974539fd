// Who is using this machine: the system user's login name and full name, for a games service
// that signs the player in as themselves.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ninesquare {

struct OsUser {
    std::string login;
    std::string gecos;  // the password database's comment field ("Full Name,Room,Phone,...")
};

// Looks the user up; no value when the system cannot say. Tests pass their own.
using OsUserLookup = std::function<std::optional<OsUser>()>;
// The user this process runs as, from the password database (getpwuid(getuid())).
OsUserLookup systemUserLookup();

// The name to show for a user: the full name (the comment field up to its first comma) when
// it is set, else the login name; control characters dropped, blanks trimmed, at most 40
// characters. "" when neither gives a name.
std::string displayNameOf(const OsUser& user);
// The same cleaning for a name from elsewhere (a setting).
std::string cleanDisplayName(const std::string& name);

}  // namespace ninesquare
