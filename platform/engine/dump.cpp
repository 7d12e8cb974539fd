// One object as one line of JSON, for the scripts' dump command (see dump.h).
#include "platform/engine/dump.h"

#include "platform/engine/scene.h"

#include <cmath>
#include <cstdio>

namespace ninesquare {
namespace {


std::string colorJson(const Color& c) {
    const auto b = c.toBytes();
    return "[" + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
           std::to_string(b[3]) + "]";
}


}  // namespace

// Works byte by byte: anything from 0x20 up other than the quote and the backslash is copied as it
// is, so UTF-8 text keeps its multi-byte sequences. An empty string gives just the two quotes.
std::string jsonQuoted(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        // Where char is signed, a byte of 0x80 or more would be negative and pass the < 0x20 test
        // below; the cast keeps it out of the escapes.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

namespace {

std::string fieldValueJson(const std::variant<std::int64_t, double, bool, std::string>& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* d = std::get_if<double>(&v)) {
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(*d)) return "null";
        char buf[40];
        // Nine significant digits: 0.1 prints as 0.1, one third as 0.333333333.
        std::snprintf(buf, sizeof buf, "%.9g", *d);
        return buf;
    }
    return jsonQuoted(std::get<std::string>(v));
}

bool hasPressable(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->pressable()) return true;
    return false;
}

}  // namespace

std::string dumpObject(const GameObject& o) {
    const Text* text = o.getComponent<Text>();
    const Image* image = o.getComponent<Image>();
    std::string s = "{\"name\":" + jsonQuoted(o.name()) + ",\"tag\":" + jsonQuoted(o.tag()) +
                    ",\"active\":" + (o.activeInHierarchy() ? "true" : "false");
    // A missing Text gives null, while a Text with no characters gives an empty JSON string, so a
    // script can tell the two apart.
    s += ",\"text\":" + (text ? jsonQuoted(text->text()) : std::string("null"));
    s += ",\"textColor\":" + (text ? colorJson(text->color()) : std::string("null"));
    s += ",\"imageColor\":" + (image ? colorJson(image->color()) : std::string("null"));
    s += ",\"sprite\":" + (image ? jsonQuoted(image->sprite()) : std::string("null"));
    s += std::string(",\"pressable\":") + (hasPressable(o) ? "true" : "false");
    for (const auto& c : o.components()) {
        // DumpRecord is no base of Component, so this casts across to the other base of the same
        // object and gives null when there is none.
        const auto* record = dynamic_cast<const DumpRecord*>(c.get());
        if (!record) continue;
        std::vector<DumpField> fields;
        record->dumpFields(fields);
        s += ",\"record\":{";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) s += ",";
            s += jsonQuoted(fields[i].name) + ":" + fieldValueJson(fields[i].value);
        }
        s += "}";
        // The first record ends the search, so the key appears at most once in the line.
        break;
    }
    return s + "}";
}

}  // namespace ninesquare
