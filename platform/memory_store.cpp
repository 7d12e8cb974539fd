// A preference store that lives only in memory.
#include "platform/memory_store.h"

namespace ninesquare {

MemoryStore::MemoryStore(std::string name) : name_(std::move(name)) {}

bool MemoryStore::persist(const PendingList&) {
    ++transactions_;
    return true;
}

std::string MemoryStore::describe() const { return name_.empty() ? std::string("memory") : name_; }

}  // namespace ninesquare
