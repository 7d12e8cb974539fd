// The Spanish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsEs = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copiado al portapapeles"},
});

}  // namespace ninesquare::text
