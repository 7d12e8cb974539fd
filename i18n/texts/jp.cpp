// The Japanese column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsJp = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "広告"},
    {TextKey::reklamTestEtiketi, "テスト広告"},
    {TextKey::reklamOdulBekle, "最後まで見ると報酬がもらえます"},
    {TextKey::reklamOdulHazir, "報酬を獲得しました！広告を閉じて受け取ってください。"},
    {TextKey::reklamIpucu1, "もっと遊びたい？中級、上級、エキスパートにはそれぞれ100問あります。"},
    {TextKey::reklamIpucu2, "毎日遊びに来てください：毎日の報酬としてランプ2個がもらえます。"},
    {TextKey::reklamIpucu3, "行き詰まった？虫眼鏡がマスに入りうる数字をメモとして書き込みます。"},
    {TextKey::reklamIpucu4, "ランプは選んだマスの正しい数字を表示します。"},
    {TextKey::reklamIpucu5, "アイデアをメモしよう：メモを押してから数字を押します。"},
    {TextKey::reklamIzniBaslik, "広告の選択"},
    {TextKey::reklamIzniMetni, "Ninesquareは独自の広告を表示します：この端末上で描かれる、ゲームのヒントです。あなたに関する情報はどこにも送信されません。\n\nパーソナライズされた広告とコンテンツに同意しますか？同意がない場合、広告は表示されず、広告の報酬（ハート、ランプ）は獲得できません。\n\n選択はプライバシーからいつでも変更できます。"},
    {TextKey::reklamIzniEvet, "同意する"},
    {TextKey::reklamIzniHayir, "同意しない"},
    {TextKey::reklamIzniAyarlari, "広告の設定"},
});

}  // namespace ninesquare::text
