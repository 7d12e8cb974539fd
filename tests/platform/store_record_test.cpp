// The browser store's one-record text: every value comes back with its kind and its bits, and a
// record that is damaged or foreign reads as the desktop store reads such data.
#include "platform/store_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ninesquare {
namespace {

using Value = PreferenceStore::Value;

std::uint32_t bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(StoreRecord, EveryKindRoundTripsWithItsExactValue) {
    const StoreEntries in = {
        {"int.max", std::int32_t{2147483647}},
        {"int.min", std::int32_t{-2147483647 - 1}},
        {"zero", std::int32_t{0}},
        {"float.third", 1.0f / 3.0f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.big", std::numeric_limits<float>::max()},
        {"float.negzero", -0.0f},
        {"text.empty", std::string()},
        {"text.quotes", std::string("say \"hi\" \\ back\nline\ttab\x01")},
        {"text.utf8", std::string("T\xC3\xBCrk\xC3\xA7" "e \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80")},
        {"key with \"quote\"", std::string("k")},
    };
    const DecodedStore out = decodeStoreRecord(encodeStoreRecord(in));
    ASSERT_TRUE(out.readable);
    EXPECT_EQ(out.skipped, 0);
    ASSERT_EQ(out.entries.size(), in.size());
    for (const auto& [key, value] : in) {
        const auto it = std::find_if(out.entries.begin(), out.entries.end(), [&](const auto& e) { return e.first == key; });
        ASSERT_NE(it, out.entries.end()) << key;
        ASSERT_EQ(it->second.index(), value.index()) << key;
        if (const float* f = std::get_if<float>(&value)) EXPECT_EQ(bits(std::get<float>(it->second)), bits(*f)) << key;
        else EXPECT_TRUE(PreferenceStore::sameValue(it->second, value)) << key;
    }
}

TEST(StoreRecord, TheTextIsSortedAndStable) {
    const StoreEntries a = {{"b", std::int32_t{2}}, {"a", std::string("x")}, {"c", 0.5f}};
    const StoreEntries b = {{"c", 0.5f}, {"a", std::string("x")}, {"b", std::int32_t{2}}};
    EXPECT_EQ(encodeStoreRecord(a), encodeStoreRecord(b));
    EXPECT_EQ(encodeStoreRecord(a), R"({"a":["s","x"],"b":["i",2],"c":["f",0.5]})");
}

TEST(StoreRecord, ANanOrInfinityIsKeptAsNoValue) {
    const StoreEntries in = {{"nan", std::numeric_limits<float>::quiet_NaN()},
                             {"inf", std::numeric_limits<float>::infinity()},
                             {"kept", std::int32_t{1}}};
    const DecodedStore out = decodeStoreRecord(encodeStoreRecord(in));
    ASSERT_TRUE(out.readable);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].first, "kept");
}

// Entries the store never writes (edited by hand, another program's) read as absent; the rest
// of the record stands.
TEST(StoreRecord, ForeignEntriesAreLeftOutAndTheRestIsRead) {
    struct Case {
        const char* entry;
    };
    const Case cases[] = {
        {R"("x":5)"},                    // a bare number
        {R"("x":"five")"},               // a bare string
        {R"("x":["i","5"])"},            // an int written as text
        {R"("x":["i",5.5])"},            // an int with a fraction
        {R"("x":["i",1e3])"},            // an int in exponent form
        {R"("x":["i",4294967296])"},     // past 32 bits
        {R"("x":["f","0.5"])"},          // a float written as text
        {R"("x":["f",1e99])"},           // past a float's range
        {R"("x":["s",5])"},              // a string that is a number
        {R"("x":["b",true])"},           // an unknown kind
        {R"("x":["i",5,6])"},            // three members
        {R"("x":["i"])"},                // one member
        {R"("x":{"i":5})"},              // an object
        {R"("x":[])"},                   // an empty list
        {R"("x":true)"},                 // a boolean
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"a":["i",1],)") + c.entry + R"(,"z":["s","end"]})";
        const DecodedStore out = decodeStoreRecord(text);
        ASSERT_TRUE(out.readable) << c.entry;
        EXPECT_EQ(out.skipped, 1) << c.entry;
        ASSERT_EQ(out.entries.size(), 2u) << c.entry;
        EXPECT_EQ(out.entries[0].first, "a") << c.entry;
        EXPECT_EQ(out.entries[1].first, "z") << c.entry;
    }
}

// A record that is not one at all is unreadable as a whole: the store keeps it aside and
// starts afresh, as the desktop store does with a file that is not a store.
TEST(StoreRecord, DamagedRecordsAreUnreadable) {
    const char* damaged[] = {
        "",
        "null",
        "[]",
        "garbage",
        R"({"a":["i",1])",               // cut short
        R"({"a":["i",1]}x)",             // trailing bytes
        R"({"a":["s","open)",            // an open string
        R"({"a":["s","bad\q"]})",        // an unknown escape
        R"({"a" ["i",1]})",              // no colon
        R"({"a":["i",1],})",             // a trailing comma
        R"({a:["i",1]})",                // an unquoted key
        "{\"a\":[\"s\",\"raw\nbreak\"]}",  // a raw control character
        R"({"a":["i",-]})",              // a number without digits
    };
    for (const char* text : damaged) {
        const DecodedStore out = decodeStoreRecord(text);
        EXPECT_FALSE(out.readable) << text;
        EXPECT_TRUE(out.entries.empty()) << text;
    }
}

TEST(StoreRecord, ReadsWhatABrowserMayWriteBack) {
    // Blanks, \u escapes with a surrogate pair, "\/", and a key given twice (the later holds).
    const DecodedStore out =
        decodeStoreRecord(" {\n \"k\" : [ \"s\" , \"\\u00fc\\ud83d\\ude00\\/\" ] ,\"n\":[\"i\",1],\"n\":[\"i\",2] } ");
    ASSERT_TRUE(out.readable);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(std::get<std::string>(out.entries[0].second), "\xC3\xBC\xF0\x9F\x98\x80/");
    EXPECT_EQ(std::get<std::int32_t>(out.entries[1].second), 2);
}

}  // namespace
}  // namespace ninesquare
