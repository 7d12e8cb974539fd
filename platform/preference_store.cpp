// The in-memory half of every preference store: values, pending writes and commit.
#include "platform/preference_store.h"

#include "platform/log.h"

#include <cstring>

namespace ninesquare {

// Keeps typed values in memory and tracks which of them still have to be saved. A set call that
// changes something marks its entry pending and queues it once; commit() hands the queue to
// persist(), which the derived store supplies, and empties it only on success. Values loaded from
// storage enter without being queued. Reads see new values at once, whether or not they have been
// committed.
bool PreferenceStore::sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof(float)) == 0;
    }
    return a == b;
}

const PreferenceStore::Value* PreferenceStore::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

bool PreferenceStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

std::int32_t PreferenceStore::getInt(const std::string& key, std::int32_t fallback) const {
    const Value* v = find(key);
    // A value stored under another type counts as absent: the fallback is returned, with no
    // conversion.
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    const Value* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    const Value* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : fallback;
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) { write(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { write(key, value); }
void PreferenceStore::setString(const std::string& key, const std::string& value) { write(key, value); }

void PreferenceStore::write(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(key, Entry{std::move(value), false}).first;
    } else {
        // Floats are compared by their bytes, so storing the same NaN again queues nothing, while
        // -0.0 over 0.0 is a change.
        if (sameValue(it->second.value, value)) return;
        it->second.value = std::move(value);
    }
    // The queue points at the entry itself, so setting 5 and then 7 before a commit queues one
    // write, of 7.
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);  // node addresses of an unordered_map survive rehashing
    }
}

void PreferenceStore::loadValue(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

SavingProblem PreferenceStore::savingProblem() const {
    // A standing problem takes precedence over the outcome of the last commit.
    if (standingProblem_ != SavingProblem::None) return standingProblem_;
    return lastCommitFailed_ ? lastProblem_ : SavingProblem::None;
}

bool PreferenceStore::commit() {
    if (pending_.empty()) return true;
    const bool faulted = writeFault_ != SavingProblem::None;
    // With a fault set, persist() isn't called at all.
    if (faulted || !persist(pending_)) {
        lastProblem_ = faulted ? writeFault_ : lastFailure();
        // Logged only at the first of a run of failures; the queue is left as it is for the next
        // commit.
        if (!lastCommitFailed_) {
            Log::write("preference store: could not commit to " + describe() + " (pending: " +
                       std::to_string(pending_.size()) + "); the values stay in memory and are retried");
        }
        lastCommitFailed_ = true;
        return false;
    }
    if (lastCommitFailed_) Log::write("preference store: saving to " + describe() + " works again");
    lastCommitFailed_ = false;
    // The flags are reset while the queue still names the entries; one left set would keep later
    // changes from being queued.
    for (auto* node : pending_) node->second.pending = false;
    pending_.clear();
    return true;
}

std::vector<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::snapshot() const {
    std::vector<std::pair<std::string, Value>> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.emplace_back(key, entry.value);
    return out;
}

}  // namespace ninesquare
