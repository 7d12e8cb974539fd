// The Korean column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsKor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "진행 상황이 저장되지 않고 있습니다."},
    {TextKey::kayitDiskDolu, "디스크가 가득 찼습니다."},
    {TextKey::kayitYazilamiyor, "게임 파일에 쓸 수 없습니다."},
    {TextKey::kayitBaskaKopya, "게임의 다른 사본이 파일을 사용 중입니다."},
    {TextKey::kayitHatasi, "저장에 실패했습니다. 계속 다시 시도합니다."},
});

}  // namespace ninesquare::text
