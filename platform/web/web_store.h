// The browser's preference store: every value in one localStorage record (platform/store_record.h)
// under one key, replaced whole by one synchronous setItem per commit. A write that returned is
// kept by the browser, so a closed tab or a killed browser leaves the state of the last commit.
//
// What a caller must know:
// - open() always gives a working store. A record that cannot be read is kept aside under
//   "<key>.broken-<time>" (when there is room) and a fresh store is started; entries of a kind
//   the store does not write read as their key's fallback.
// - A commit that the browser refuses fails: the values stay in memory and pending, the next
//   commit tries again, and the game's saving notice says why (a full quota as a full disk,
//   storage switched off as a place that cannot be written).
#pragma once

#include "platform/preference_store.h"

#include <memory>
#include <string>

namespace ninesquare {

class WebStore final : public PreferenceStore {
public:
    enum class WriteResult { Written = 0, QuotaFull = 1, Refused = 2 };

    struct Opened {
        std::unique_ptr<WebStore> store;
        std::string warning;  // one line for the console; empty when the record was read or absent
    };
    static Opened open(const std::string& key);

    WriteResult lastWrite() const { return lastWrite_; }
    std::size_t lastRecordBytes() const { return lastBytes_; }

protected:
    bool persist(const PendingList& writes) override;
    std::string describe() const override { return "localStorage " + key_; }
    // A full quota is the disk-full notice; storage switched off cannot be written at all.
    SavingProblem lastFailure() const override {
        return lastWrite_ == WriteResult::QuotaFull ? SavingProblem::DiskFull : SavingProblem::NotWritable;
    }

private:
    explicit WebStore(std::string key) : key_(std::move(key)) {}
    std::string key_;
    WriteResult lastWrite_ = WriteResult::Written;
    std::size_t lastBytes_ = 0;
};

}  // namespace ninesquare
