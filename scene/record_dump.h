// Shows the cell and pad records in the automation runner's dumps: a component beside the record
// that lists its fields by their names.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/dump.h"

namespace ninesquare {

class RecordDump : public Component, public DumpRecord {
public:
    RecordDump() = default;
    RecordDump(const RecordDump& other) : Component(other) {}
    void dumpFields(std::vector<DumpField>& out) const override;
};

}  // namespace ninesquare
