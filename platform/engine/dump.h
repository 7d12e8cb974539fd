// Dump records: how a component shows its record in the scripts' dumps, and one object as one
// line of JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ninesquare {

class GameObject;

struct DumpField {
    std::string name;
    std::variant<std::int64_t, double, bool, std::string> value;
};

// A component that carries a record (a board cell, a pad button, ...) derives from this as well
// as from Component; `dump` then writes a key "record" with these fields by their names, in
// the order given.
class DumpRecord {
public:
    virtual ~DumpRecord() = default;
    virtual void dumpFields(std::vector<DumpField>& out) const = 0;
};

// One object as one line of JSON (no newline): name, tag, active (in the hierarchy), text and
// textColor (of its Text, else null), imageColor and sprite (of its Image, else null),
// pressable, and record when a component is a DumpRecord. Colours are four integers 0..255.
std::string dumpObject(const GameObject& object);

// `s` as a JSON string, quotes included (control characters escaped).
std::string jsonQuoted(std::string_view s);

}  // namespace ninesquare
