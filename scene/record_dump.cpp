// Shows the cell and pad records in the automation runner's dumps.
#include "scene/record_dump.h"

#include "board/records.h"
#include "platform/engine/game_object.h"
#include "play/game_oyna.h"

namespace ninesquare {

// Turns the board records that sit on the same object into named dump fields. The two components
// are looked up independently, so an object with neither adds nothing. Fields are appended to out,
// and whatever it already holds stays in front of them.
void RecordDump::dumpFields(std::vector<DumpField>& out) const {
    if (const auto* c = gameObject().getComponent<ButtonRakam>()) {
        out.push_back({"buttonId", std::int64_t{c->buttonId}});
        out.push_back({"buttonX", std::int64_t{c->buttonX}});
        out.push_back({"buttonY", std::int64_t{c->buttonY}});
        out.push_back({"buttonPanel", std::int64_t{c->buttonPanel}});
        out.push_back({"buttonDeger", std::int64_t{c->buttonDeger}});
        out.push_back({"buttonIlkDeger", std::int64_t{c->buttonIlkDeger}});
        out.push_back({"buttonGorunuyormu", c->buttonGorunuyormu});
        out.push_back({"buttonGorunuyormuEnBastan", c->buttonGorunuyormuEnBastan});
        out.push_back({"buttonHataliRakammi", c->buttonHataliRakammi});
        out.push_back({"buttonHataliRakammGosterildiMi", c->buttonHataliRakammGosterildiMi});
        // The notes the cell shows, as their digits in order ("38"); "" for none.
        std::string notes;
        // Asks for the digits in rising order, so the string does not depend on the order the
        // notes were entered in. Adding 3 to '0' gives the character '3', which works because k
        // stays within 1 to 9.
        for (int k = 1; k <= 9; ++k)
            if (GameOyna::noteShown(gameObject(), k)) notes += static_cast<char>('0' + k);
        out.push_back({"notes", notes});
    }
    if (const auto* p = gameObject().getComponent<ninesquare::kalanRakamlar>()) {
        out.push_back({"buttonDeger", std::int64_t{p->buttonDeger}});
        out.push_back({"buttonKalan", std::int64_t{p->buttonKalan}});
    }
}

}  // namespace ninesquare
