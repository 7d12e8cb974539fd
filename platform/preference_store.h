// The key-value preference store the game keeps everything it remembers in.
//
// What a caller must know:
// - Values are 32-bit ints, 32-bit floats or strings. A getter for an absent key, or for a key
//   that holds another kind, returns the caller's fallback; nothing throws.
// - Every value lives in memory; reads never touch a file.
// - A setter changes the value at once (later reads see it) but the write is pending until
//   commit(). commit() writes every pending write in one transaction, so a crash leaves the
//   state before or after a whole commit, never part of one. The app commits after each input
//   event and each frame; a commit with nothing pending costs a branch.
// - Writing the value a key already holds (same kind, same bits) is not a write.
// - Keys are never deleted.
// - A float NaN is kept in memory, but SQLite stores it as no value: after a restart the key
//   reads as the fallback. The game stores no NaN.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace ninesquare {

// Why the values are not reaching their file, as the player is told it.
enum class SavingProblem {
    None,         // saving works
    DiskFull,     // the disk (or the quota) has no room
    NotWritable,  // the file or its folder cannot be written, or there is no place for it
    InUse,        // another copy of the game holds the file
    Failing,      // writes fail for another reason
};

class PreferenceStore {
public:
    // The three kinds a value can have; the index of the variant follows this order.
    enum class Kind { Int = 0, Float = 1, String = 2 };
    using Value = std::variant<std::int32_t, float, std::string>;

    PreferenceStore() = default;
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::int32_t getInt(const std::string& key, std::int32_t fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    // True when the key holds a value of any kind.
    bool hasKey(const std::string& key) const;
    // The value under the key, or nullptr; valid until the next write.
    const Value* find(const std::string& key) const;

    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Writes every pending write in one transaction. Returns true when nothing is pending
    // afterwards. On failure the values stay in memory and the writes stay pending, so the
    // next commit tries them again; the first failure of a run writes a log line.
    bool commit();

    // None while saving works. After a failed commit, why it failed, until a commit succeeds;
    // a store that stands in for a file it cannot use says why for the whole run.
    SavingProblem savingProblem() const;
    void setStandingProblem(SavingProblem problem) { standingProblem_ = problem; }
    // Tests: while set (not None), every commit fails with this problem and keeps its writes
    // pending, as a full disk does.
    void setWriteFault(SavingProblem problem) { writeFault_ = problem; }

    std::size_t pendingCount() const { return pending_.size(); }
    std::size_t keyCount() const { return values_.size(); }
    // Every key and value, in no particular order (tools, tests and the crash check).
    std::vector<std::pair<std::string, Value>> snapshot() const;

    // True when two values are the same kind with the same content (floats compared by bits).
    static bool sameValue(const Value& a, const Value& b);

protected:
    struct Entry {
        Value value;
        bool pending = false;
    };
    using Map = std::unordered_map<std::string, Entry>;
    using PendingList = std::vector<Map::value_type*>;

    // Makes the writes durable in one transaction; returns false when nothing was written.
    virtual bool persist(const PendingList& writes) = 0;
    // A name for log lines ("memory", the file's path).
    virtual std::string describe() const = 0;
    // Why the last persist() failed.
    virtual SavingProblem lastFailure() const { return SavingProblem::Failing; }

    // Puts a value loaded from storage into memory without making it pending.
    void loadValue(std::string key, Value value);

private:
    void write(const std::string& key, Value value);

    Map values_;
    PendingList pending_;
    bool lastCommitFailed_ = false;
    SavingProblem lastProblem_ = SavingProblem::None;
    SavingProblem standingProblem_ = SavingProblem::None;
    SavingProblem writeFault_ = SavingProblem::None;
};

}  // namespace ninesquare
