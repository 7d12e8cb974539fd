// The Korean column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsKor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "퍼즐 입력"},
    {TextKey::veriGirisiYeni, "새 입력"},
    {TextKey::veriGirisiKoduGoster, "코드 보기"},
    {TextKey::veriGirisiSabitIsaretle, "주어진 숫자 표시"},
    {TextKey::veriGirisiSudokuNo, "퍼즐 번호"},
    {TextKey::bankaKontrolBaslik, "문제집 검사"},
    {TextKey::bankaKontrolYukle, "불러오기"},
});

}  // namespace ninesquare::text
