// The Chinese (Simplified) column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsChi = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "题目录入"},
    {TextKey::veriGirisiYeni, "新录入"},
    {TextKey::veriGirisiKoduGoster, "显示代码"},
    {TextKey::veriGirisiSabitIsaretle, "标记已知数"},
    {TextKey::veriGirisiSudokuNo, "题目编号"},
    {TextKey::bankaKontrolBaslik, "题库检查"},
    {TextKey::bankaKontrolYukle, "加载"},
});

}  // namespace ninesquare::text
