// The preference store as one text record: what the browser's store keeps under a single
// localStorage key, so that one synchronous write replaces the whole state at once.
//
// The record is a JSON object, keys sorted, each value a pair of its kind and its content:
//     {"lives":["i",5],"soundVolume":["f",0.75],"lastPuzzle":["s","1:17"]}
// Floats are written with nine significant digits (they read back with the same bits); a NaN
// or an infinity is written as null and reads as an absent key, as the SQLite store keeps it.
#pragma once

#include "platform/preference_store.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ninesquare {

using StoreEntries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

std::string encodeStoreRecord(StoreEntries entries);

struct DecodedStore {
    // False when the text is not a record at all (not an object, cut short, trailing bytes):
    // the caller keeps it aside and starts a fresh store.
    bool readable = false;
    StoreEntries entries;
    // Values of a kind or shape the store does not write (a foreign or edited entry): left out,
    // so they read as the key's fallback.
    int skipped = 0;
};
DecodedStore decodeStoreRecord(std::string_view text);

}  // namespace ninesquare
