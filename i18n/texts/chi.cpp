// The Chinese (Simplified) column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsChi = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // sharing
    {TextKey::PanoyaKopyalandi, "已复制到剪贴板"},
});

}  // namespace ninesquare::text
