// The Japanese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsJp = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "進行状況が保存されていません。"},
    {TextKey::kayitDiskDolu, "ディスクがいっぱいです。"},
    {TextKey::kayitYazilamiyor, "ゲームのファイルに書き込めません。"},
    {TextKey::kayitBaskaKopya, "ゲームの別のコピーがファイルを使用中です。"},
    {TextKey::kayitHatasi, "保存に失敗しました。再試行を続けます。"},
});

}  // namespace ninesquare::text
