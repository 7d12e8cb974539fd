// The store's one-record text form (see store_record.h): a writer and a strict small reader.
#include "platform/store_record.h"

#include "platform/engine/dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace ninesquare {
namespace {

// Turns the store's entries into one JSON text and back. Writing appends to a string in key order;
// reading walks the text once with a cursor that the helpers share and a flag that stays false
// after the first syntax error. Two kinds of trouble are kept apart: a well-formed value of a
// foreign shape costs just its own entry, while broken syntax discards the whole record. The flag
// therefore has to be checked before a helper's result is used.
void appendString(std::string& out, std::string_view s) { out += jsonQuoted(s); }

// Appends one code point as one to four UTF-8 bytes. For example 0x20AC takes the three-byte
// branch and gives E2 82 AC. The caller has already replaced lone surrogates, which have no UTF-8
// form.
void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A reader of the JSON the record can hold; any other shape makes `ok` false.
struct Reader {
    std::string_view s;
    // Index of the next unread byte. It never passes s.size(), which word() relies on, because
    // substr throws for a start beyond the end.
    std::size_t i = 0;
    bool ok = true;

    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    }
    // Consumes c when it is the next byte after blanks. On a mismatch the blanks stay consumed but
    // `ok` is untouched, so a caller can try another character or declare the error itself.
    bool take(char c) {
        blanks();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        blanks();
        return i < s.size() && s[i] == c;
    }
    unsigned hex4() {
        // The length is checked once up front, so the four reads below need no check of their own.
        if (i + 4 > s.size()) {
            ok = false;
            return 0;
        }
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s[i++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else ok = false;
        }
        return v;
    }
    std::string string() {
        std::string out;
        if (!take('"')) {
            ok = false;
            return out;
        }
        while (ok) {
            if (i >= s.size()) {
                ok = false;
                break;
            }
            const char c = s[i++];
            if (c == '"') break;
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there and be refused as a control character. Bytes from 0x80 up are copied through
            // unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                ok = false;
                break;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) {
                ok = false;
                break;
            }
            const char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = hex4();
                    // A code point above 0xFFFF is written as two escapes, a high half and a low
                    // half. D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    // A half without its partner becomes U+FFFD.
                    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                        i += 2;
                        const unsigned low = hex4();
                        if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        else cp = 0xFFFD;
                    } else if (cp >= 0xD800 && cp < 0xE000) {
                        cp = 0xFFFD;
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: ok = false;
            }
        }
        return out;
    }
    // A JSON number's text, checked for JSON's shape.
    std::string number() {
        blanks();
        const std::size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        std::size_t digits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
        if (i < s.size() && s[i] == '.') {
            ++i;
            std::size_t frac = 0;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++frac;
            if (frac == 0) ok = false;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            std::size_t exp = 0;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
            if (exp == 0) ok = false;
        }
        if (digits == 0) ok = false;
        return std::string(s.substr(start, i - start));
    }
    // Matches the letters alone and does not look at what follows. In "nullx" the word is taken
    // and the x then fails the caller's check for a comma or a closing bracket.
    bool word(std::string_view w) {
        blanks();
        if (s.substr(i, w.size()) == w) {
            i += w.size();
            return true;
        }
        return false;
    }
    // Skips any JSON value (a foreign entry's shape); depth-limited.
    void skipValue(int depth = 0) {
        blanks();
        // The depth limit bounds the recursion, so deeply nested text ends as an unreadable record
        // instead of exhausting the stack.
        if (depth > 32 || i >= s.size()) {
            ok = false;
            return;
        }
        const char c = s[i];
        if (c == '"') {
            string();
        } else if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            ++i;
            // An empty array or object has to be handled before the loop, which expects a member
            // first. That is also why a trailing comma, as in [1,], is an error.
            if (take(close)) return;
            while (ok) {
                if (c == '{') {
                    string();
                    if (!take(':')) ok = false;
                }
                skipValue(depth + 1);
                if (take(close)) return;
                if (!take(',')) ok = false;
            }
        } else if (word("true") || word("false") || word("null")) {
        } else {
            number();
        }
    }
};

// The value of one entry, or false when it is not a pair the store writes.
bool readValue(Reader& r, PreferenceStore::Value& out) {
    // The cursor is remembered because a value that turns out to be foreign is skipped from its
    // beginning, including the bracket already taken. A false result with `ok` still true means
    // the caller can go on to the next entry; with `ok` false the record is broken.
    const std::size_t start = r.i;
    if (!r.take('[')) {
        r.i = start;
        r.skipValue();
        return false;
    }
    if (!r.peek('"')) {
        r.i = start;
        r.skipValue();
        return false;
    }
    const std::string kind = r.string();
    if (!r.ok) return false;
    if (!r.take(',')) {
        // A pair with one member: foreign, but well formed when it closes here.
        if (!r.take(']')) r.ok = false;
        return false;
    }
    bool good = false;
    // The peeks send strings, containers, null, true and false to skipValue(). Given to number(),
    // they would clear `ok`, and ["i",null] would then lose the whole record instead of one entry.
    if ((kind == "i" || kind == "f") && !r.peek('"') && !r.peek('[') && !r.peek('{') && !r.peek('n') &&
        !r.peek('t') && !r.peek('f')) {
        const std::string num = r.number();
        if (r.ok && kind == "i") {
            const bool integral = num.find_first_of(".eE") == std::string::npos;
            char* end = nullptr;
            const long long v = std::strtoll(num.c_str(), &end, 10);
            // Text such as 5.0 or 2147483648 is refused, not truncated or wrapped, and counts as a
            // foreign value. strtoll clamps huge input to the limits of long long, which also fall
            // outside this range.
            if (integral && end && *end == 0 && v >= INT32_MIN && v <= INT32_MAX) {
                out = static_cast<std::int32_t>(v);
                good = true;
            }
        } else if (r.ok) {
            char* end = nullptr;
            const float v = std::strtof(num.c_str(), &end);
            // A number too large for a float, such as 1e99, comes back from strtof as infinity and
            // is refused here.
            if (end && *end == 0 && std::isfinite(v)) {
                out = v;
                good = true;
            }
        }
    } else if (kind == "s" && r.peek('"')) {
        out = r.string();
        good = r.ok;
    } else {
        r.skipValue();
    }
    if (!r.ok) return false;
    // A pair has exactly two members.
    if (!r.take(']')) {
        while (r.ok && r.take(',')) r.skipValue();
        if (!r.take(']')) r.ok = false;
        return false;
    }
    // With ["i",5,6] `out` already holds 5 when the extra member is found, so the caller must not
    // use `out` after a false result.
    return good;
}

}  // namespace

std::string encodeStoreRecord(StoreEntries entries) {
    // The list was passed by value, so sorting leaves the caller's order alone. The same set of
    // distinct keys gives the same text whatever order it came in.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) out += ',';
        first = false;
        appendString(out, key);
        out += ':';
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "[\"i\",";
            out += std::to_string(*i);
            out += ']';
        } else if (const auto* f = std::get_if<float>(&value)) {
            if (std::isfinite(*f)) {
                char buf[32];
                // A whole float is printed without a point, 1.0f as 1, so the "f" tag is what
                // keeps it from being read back as an integer. 0.1f becomes 0.100000001.
                std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
                out += "[\"f\",";
                out += buf;
                out += ']';
            } else {
                out += "null";
            }
        } else {
            out += "[\"s\",";
            // Whatever is neither an integer nor a float is taken to be a string here; another
            // kind added to Value would need its own branch before this one.
            appendString(out, std::get<std::string>(value));
            out += ']';
        }
    }
    out += '}';
    return out;
}

DecodedStore decodeStoreRecord(std::string_view text) {
    DecodedStore d;
    Reader r{text};
    // Maps a key to its position in d.entries. A position stays valid when the vector grows, where
    // a pointer or reference would not.
    std::unordered_map<std::string, std::size_t> index;
    if (!r.take('{')) return d;
    if (!r.take('}')) {
        while (r.ok) {
            std::string key = r.string();
            if (!r.ok || !r.take(':')) {
                r.ok = false;
                break;
            }
            PreferenceStore::Value v;
            if (r.word("null")) {
                // A value the store could not keep (a NaN): the key reads as absent.
            } else if (readValue(r, v)) {
                // A key written twice: the later value holds, as a JSON reader takes it.
                auto [at, fresh] = index.emplace(key, d.entries.size());
                // For "a" given as 1 and then 2, the first pass stores position 0 and the second
                // finds it and overwrites that entry, so the list keeps one entry per key. emplace
                // was given a copy of the key, so moving it here is fine.
                if (fresh) d.entries.emplace_back(std::move(key), std::move(v));
                else d.entries[at->second].second = std::move(v);
            } else if (r.ok) {
                ++d.skipped;
            }
            if (!r.ok) break;
            if (r.take('}')) break;
            if (!r.take(',')) r.ok = false;
        }
    }
    r.blanks();
    // Blanks may follow the closing brace, but any other byte makes the text unreadable. Entries
    // gathered before an error are dropped, so a caller never sees part of a record.
    if (!r.ok || r.i != text.size()) {
        d.entries.clear();
        d.skipped = 0;
        return d;
    }
    d.readable = true;
    return d;
}

}  // namespace ninesquare
