// The Japanese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsJp = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "問題入力"},
    {TextKey::veriGirisiYeni, "新規入力"},
    {TextKey::veriGirisiKoduGoster, "コード表示"},
    {TextKey::veriGirisiSabitIsaretle, "ヒントを指定"},
    {TextKey::veriGirisiSudokuNo, "問題番号"},
    {TextKey::bankaKontrolBaslik, "問題集チェック"},
    {TextKey::bankaKontrolYukle, "読み込み"},
});

}  // namespace ninesquare::text
