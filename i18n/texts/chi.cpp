// The Chinese (Simplified) column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsChi = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "广告"},
    {TextKey::reklamTestEtiketi, "测试广告"},
    {TextKey::reklamOdulBekle, "看完广告即可获得奖励"},
    {TextKey::reklamOdulHazir, "已获得奖励！关闭广告即可领取。"},
    {TextKey::reklamIpucu1, "想要更多挑战？中等、困难和专家难度各有100道谜题。"},
    {TextKey::reklamIpucu2, "每天都来看看：每日奖励2盏灯正等着你。"},
    {TextKey::reklamIpucu3, "卡住了？放大镜会把格子里可能的数字写成笔记。"},
    {TextKey::reklamIpucu4, "灯会显示所选格子的正确数字。"},
    {TextKey::reklamIpucu5, "记下你的想法：先按笔记，再按数字。"},
    {TextKey::reklamIzniBaslik, "你的广告选择"},
    {TextKey::reklamIzniMetni, "Ninesquare只显示自己的广告：在本设备上绘制的游戏小提示。不会向任何地方发送关于你的任何信息。\n\n你是否同意个性化广告和内容？未经你的同意，不会显示任何广告，也无法获得广告奖励（一颗心、灯）。\n\n你可以随时在隐私中更改你的选择。"},
    {TextKey::reklamIzniEvet, "同意"},
    {TextKey::reklamIzniHayir, "不同意"},
    {TextKey::reklamIzniAyarlari, "广告选择"},
});

}  // namespace ninesquare::text
