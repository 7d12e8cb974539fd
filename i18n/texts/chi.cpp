// The Chinese (Simplified) column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsChi = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},
    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "你的进度未被保存。"},
    {TextKey::kayitDiskDolu, "磁盘已满。"},
    {TextKey::kayitYazilamiyor, "无法写入游戏文件。"},
    {TextKey::kayitBaskaKopya, "游戏的另一个副本正在使用该文件。"},
    {TextKey::kayitHatasi, "保存失败，游戏会继续尝试。"},
});

}  // namespace ninesquare::text
