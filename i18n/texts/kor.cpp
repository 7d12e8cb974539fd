// The Korean column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsKor = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "광고"},
    {TextKey::reklamTestEtiketi, "테스트 광고"},
    {TextKey::reklamOdulBekle, "끝까지 시청하면 보상을 받을 수 있습니다"},
    {TextKey::reklamOdulHazir, "보상을 받았습니다! 광고를 닫으면 지급됩니다."},
    {TextKey::reklamIpucu1, "더 도전하고 싶나요? 보통, 어려움, 전문가 난이도에 각각 100개의 퍼즐이 있습니다."},
    {TextKey::reklamIpucu2, "매일 찾아오세요: 매일 램프 2개의 보상이 기다립니다."},
    {TextKey::reklamIpucu3, "막혔나요? 돋보기가 칸에 들어갈 수 있는 숫자를 메모로 적어 줍니다."},
    {TextKey::reklamIpucu4, "램프는 선택한 칸의 정답 숫자를 보여 줍니다."},
    {TextKey::reklamIpucu5, "생각을 메모하세요: 메모를 누른 다음 숫자를 누르세요."},
    {TextKey::reklamIzniBaslik, "광고 선택"},
    {TextKey::reklamIzniMetni, "Ninesquare는 자체 광고만 표시합니다: 이 기기에서 그려지는 게임 팁입니다. 사용자에 관한 정보는 어디에도 전송되지 않습니다.\n\n맞춤형 광고 및 콘텐츠에 동의하십니까? 동의하지 않으면 광고가 표시되지 않으며 광고 보상(하트, 램프)을 받을 수 없습니다.\n\n선택은 언제든지 개인정보 보호에서 변경할 수 있습니다."},
    {TextKey::reklamIzniEvet, "동의"},
    {TextKey::reklamIzniHayir, "동의 안 함"},
    {TextKey::reklamIzniAyarlari, "광고 선택"},
});

}  // namespace ninesquare::text
