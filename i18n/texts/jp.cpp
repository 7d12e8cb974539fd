// The Japanese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsJp = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // sharing
    {TextKey::PanoyaKopyalandi, "クリップボードにコピーしました"},
});

}  // namespace ninesquare::text
