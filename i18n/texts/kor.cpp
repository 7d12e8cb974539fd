// The Korean column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsKor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // sharing
    {TextKey::PanoyaKopyalandi, "클립보드에 복사되었습니다"},
});

}  // namespace ninesquare::text
