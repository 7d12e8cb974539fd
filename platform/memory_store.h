// A preference store that lives only in memory: for tests, and for a run whose store file
// cannot be written.
#pragma once

#include "platform/preference_store.h"

#include <string>

namespace ninesquare {

class MemoryStore final : public PreferenceStore {
public:
    // `name` appears in log lines ("memory" when empty).
    explicit MemoryStore(std::string name = {});

    // Puts values in without making them pending (a read-only store file's contents).
    void preload(std::string key, Value value) { loadValue(std::move(key), std::move(value)); }
    // Commits that ended in a write; a commit with nothing pending does not count.
    int transactionCount() const { return transactions_; }

protected:
    bool persist(const PendingList& writes) override;
    std::string describe() const override;

private:
    std::string name_;
    int transactions_ = 0;
};

}  // namespace ninesquare
