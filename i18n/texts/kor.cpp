// The Korean column of the text catalogue.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them.
constexpr std::string_view kPrivacyPolicy =
    "\n\n개인정보 처리방침\n\n"
    "시행일: 2026-12-23\n\n"
    "Ninesquare는 " NINESQUARE_MAKER_NAME "(이하 \"우리\")가 만든 스도쿠 게임입니다. 이 방침은 "
    "게임이 무엇을 보관하는지, 그리고 왜 어떤 정보도 기기 밖으로 나가지 않는지 설명합니다.\n\n"
    "정보의 수집 및 이용\n"
    "게임은 이름, 이메일 주소, 위치 등 어떤 개인정보도 묻지 않으며, 우리는 아무것도 수집하지 "
    "않습니다. 게임이 기억하는 내용(설정, 진행 상황, 레벨과 점수, 퍼즐별 기록, 이어서 할 수 있는 "
    "미완료 게임, 동의 선택)은 기기의 로컬 파일에만 저장됩니다. 데스크톱에서는 게임 전용의 작은 "
    "SQLite 데이터베이스, 브라우저 버전에서는 이 사이트를 위한 브라우저의 로컬 저장소입니다. 이 "
    "내용은 우리나 다른 누구에게도 전송되지 않으며, 게임 데이터를 삭제하면 함께 지워집니다.\n"
    "공유는 요청하실 때만 이루어집니다. 데스크톱에서 '공유'는 짧은 메시지와 게임 스토어 페이지 "
    "링크를 클립보드에 복사하고, 브라우저 버전에서는 기기의 공유 기능을 사용합니다. 메시지는 "
    "보내신 곳으로만 갑니다.\n\n"
    "쿠키\n"
    "게임은 쿠키를 사용하지 않으며 광고 식별자도 읽지 않습니다.\n\n"
    "서비스 제공업체\n"
    "게임은 외부 서비스를 이용하지 않습니다.\n"
    "- 광고: 게임은 게임이 직접 그리는 자체 광고(게임 기능, 다른 난이도, 매일 받는 램프에 관한 "
    "팁)만 보여 줍니다. 어떤 광고 네트워크에도 연결하지 않고, 광고 식별자를 읽지 않으며, 사용자에 "
    "관한 어떤 정보도 보내지 않습니다. 동의 선택(맞춤형 여부)은 게임의 로컬 파일에 저장되며, "
    "동의하지 않으면 보상형 광고가 제공되지 않고 그 보상도 받을 수 없습니다.\n"
    "- 게임 서비스: 업적과 리더보드는 게임 자체의 로컬 게임 서비스가 이 컴퓨터의 게임 데이터 옆 "
    "별도 파일에, 시스템 사용자 이름(또는 설치 시 정한 표시 이름)으로 보관합니다. 어디에도 "
    "전송되지 않으며, 게임 데이터를 삭제하면 함께 지워집니다.\n\n"
    "보안\n"
    "게임 데이터는 기기에 남아 화면 잠금, 사용자 계정 등 기기 자체의 보안으로 보호됩니다. 파일은 "
    "암호화되지 않지만 설정, 점수, 진행 중인 게임의 판처럼 민감하지 않은 내용만 담고 있습니다. "
    "아무것도 전송되지 않으므로 도중에 가로챌 수도 없습니다.\n\n"
    "다른 사이트로의 링크\n"
    "'게임 정보'와 '게임 평가하기'는 게임의 스토어 페이지를 엽니다. 그 사이트는 우리가 운영하지 "
    "않으며 자체 개인정보 처리방침이 있으니 읽어 보시기 바랍니다.\n\n"
    "아동의 개인정보\n"
    "게임은 누구에게도 나이나 개인정보를 묻지 않으며, 우리는 13세 미만 아동이나 그 밖의 누구에게서도 "
    "개인정보를 수집하지 않습니다.\n\n"
    "개인정보 처리방침의 변경\n"
    "이 방침은 수시로 변경될 수 있습니다. 새 버전은 게임 업데이트와 함께 제공되며 새 시행일이 "
    "표시됩니다. 변경 사항은 그날부터 적용됩니다.\n\n"
    "문의하기\n"
    "이 개인정보 처리방침에 관한 질문이나 제안은 " NINESQUARE_CONTACT_ADDRESS "(으)로 보내 주세요.";

// The preprocessor puts the maker's name and contact address between the quoted pieces, so both
// macros must expand to string literals. The blank between a closing quote and a macro name is
// needed: without it, C++ reads the name as a literal suffix. Joining adds nothing, so each piece
// carries its own spacing: "설치하거나 " ends in a blank because "플레이할" follows. "(으)로" after the
// address covers both forms of the particle, whichever sound the address ends in. The effective
// date is typed here separately from the one in the privacy policy, so changing one leaves the
// other as it was.
constexpr std::string_view kTermsOfUse =
    "\n\n이용 약관\n\n"
    "시행일: 2026-12-23\n\n"
    "이 약관은 " NINESQUARE_MAKER_NAME "(이하 \"우리\")가 만든 스도쿠 게임 Ninesquare를 설치하거나 "
    "플레이할 때 적용됩니다. 플레이하기 전에 읽어 주시고, 동의하지 않으시면 게임을 사용하지 "
    "마세요.\n\n"
    "게임의 사용 및 복제\n"
    "본인의 기기에 게임을 설치하고 플레이할 수 있습니다. 게임과 퍼즐, 그림, 텍스트는 우리에게 "
    "속합니다. 서면 허락 없이 게임이나 그 일부를 판매하거나, 사본을 배포하거나, 수정한 버전을 우리 "
    "것처럼 배포하거나, 우리가 만들거나 보증한 것처럼 보이도록 게임 이름이나 우리 이름을 사용할 수 "
    "없습니다.\n\n"
    "진행 상황\n"
    "게임은 설정, 진행 상황, 기록, 저장된 게임을 기기의 로컬 파일에 보관합니다(개인정보 처리방침 "
    "참조). 그 파일이나 게임 데이터가 삭제되면 진행 상황은 사라지며 우리가 되돌릴 수 없습니다.\n\n"
    "광고와 보상\n"
    "게임은 인터넷 연결 없이 플레이할 수 있습니다. 광고는 게임 자체 광고뿐이며, 보상형 광고의 보상은 "
    "동의하신 경우에만 받을 수 있습니다.\n\n"
    "보증의 부인\n"
    "우리는 정성껏 게임을 만들지만, 게임은 있는 그대로 제공되며 어떠한 보증도 하지 않습니다. 법이 "
    "허용하는 범위에서, 진행 상황 손실 등 게임 사용으로 생긴 손실에 책임을 지지 않습니다. 우리는 "
    "언제든지 게임을 변경하거나 개선하거나 제공을 중단할 수 있습니다.\n\n"
    "약관의 변경\n"
    "이 약관은 수시로 변경될 수 있습니다. 새 버전은 게임 업데이트와 함께 제공되며 새 시행일이 "
    "표시됩니다. 변경 사항은 그날부터 적용됩니다.\n\n"
    "문의하기\n"
    "이 약관에 관한 질문이나 제안은 " NINESQUARE_CONTACT_ADDRESS "(으)로 보내 주세요.";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "맞춤형 데이터, 광고 및 콘텐츠에 동의하지 않거나 공급업체를 끄면 보상형 광고가 표시되지 "
    "않습니다.\r\n\r\n"
    "이 경우 해당 광고의 보상을 받을 수 없습니다.";

// Names in braces are slots for values, so they stay untranslated while the words around them may
// move: with row 4 and column 7, nextStepCell reads "4행 7열". Korean particles depend on the final
// sound of the word before them, which for a slot is unknown here. Double forms such as "을(를)" and
// "이(가)" therefore follow {digit}: 3 is read 삼 and takes 을, 2 is read 이 and takes 를. Several texts
// quote other labels and must change with them: the help steps name '지우기' and '메모', nextStepTip
// names '다음 수', and the legal text names '게임 정보' and '게임 평가하기'.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "계속하다"},
    {TextKey::GameOverFaild, "스도쿠 실패."},
    {TextKey::GameOverBasarili, "스도쿠 완성."},
    {TextKey::TimeOver, "시간 종료"},
    {TextKey::odulAldiniz, "일일 보상."},
    {TextKey::reklamIzlemeOduluAldiniz, "광고 보상"},
    {TextKey::Del, "지우기"},
    {TextKey::Not, "메모"},
    {TextKey::Start, "시작"},
    {TextKey::NameGuest, "게스트"},
    {TextKey::hamle, "이동 수"},

    {TextKey::SonOyunaDevamTitle, "끝나지 않은 게임이 있습니다."},
    {TextKey::SonOyunaDevamText, "게임을 계속하시겠습니까?"},
    {TextKey::FarkliOyun, "다른 게임"},
    {TextKey::Evet, "예"},
    {TextKey::ayniOyunTekrarOyna, "같은 게임을 다시 시작합니다"},
    {TextKey::Iptal, "취소"},
    {TextKey::Tekrarla, "다시"},

    {TextKey::puanPanelOyun, "게임 완료"},
    {TextKey::puanPanelZorluk, "난이도"},
    {TextKey::puanPanelCan, "남은 하트"},
    {TextKey::puanPanelOyunSuresi, "플레이 시간"},
    {TextKey::puanPanelKazanilan, "획득 점수"},
    {TextKey::TekrarOyna, "같은 게임"},
    {TextKey::YeniOyun, "새 게임"},
    {TextKey::puanPanelTebrikler, "축하합니다!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "조금 더 연습해야겠어요!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "점수가 너무 적어요"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "처참한 점수예요!"},
    {TextKey::puanPanelEksiPuanAldiniz, "마이너스 점수예요. 대단해요!"},
    {TextKey::LevelUp, "레벨 업!"},
    {TextKey::totalScore, "점수"},

    {TextKey::votePanel_Title, "게임 평가하기"},
    {TextKey::votePanel_Text, "게임이 마음에 드셨다면 Google Play에서 평가해 주시겠어요?"},
    {TextKey::votePanel_buttonIstemiyorum, "괜찮아요"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "나중에\n알려 주세요"},
    {TextKey::votePanel_buttonIstiyorum, "Google Play에서 평가할게요"},

    {TextKey::OyunModeKolay, "쉬운"},
    {TextKey::OyunModeOrta, "중간"},
    {TextKey::OyunModeZor, "어려운"},
    {TextKey::OyunModeUzman, "전문가"},

    {TextKey::nasilOynanir, "게임 방법"},
    {TextKey::Istatistik, "통계"},
    {TextKey::googlePlay, "Google Play 게임\n업적 및 리더보드"},
    {TextKey::oyunHakkinda, "게임 정보"},
    {TextKey::oyVer, "게임 평가하기"},
    {TextKey::paylas, "공유"},
    {TextKey::gizlilik, "개인정보 처리방침"},
    {TextKey::cikis, "게임 종료"},
    {TextKey::dilSecimi, "언어"},

    {TextKey::NasilOynanirAdim1Text,
     "스도쿠;\n"
     "9개의 블록, 9개의 행, 9개의 열로 이루어진 칸에 미리 정해진 숫자를 찾아내는 게임입니다.\n"
     "각 블록, 각 행, 각 열에는 1부터 9까지의 숫자가 들어갑니다.\n"
     "한 숫자는 각 블록, 각 열, 각 행에서 한 번만 쓸 수 있습니다."},
    {TextKey::NasilOynanirAdim2Text,
     "게임의 목표;\n"
     "표에서 빠진 숫자를 찾는 것입니다.\n"
     "숫자를 넣으려면;\n"
     "먼저 숫자를 넣을 칸을 누릅니다.\n"
     "그 칸의 블록, 행, 열이 다른 색으로 표시됩니다."},
    {TextKey::NasilOynanirAdim3Text,
     "그다음 아래 숫자 줄에서 넣을 숫자를 누릅니다.\n"
     "위의 숫자는 넣을 숫자이고, 아래 숫자는 그 숫자가 몇 개 남았는지 보여 줍니다."},
    {TextKey::NasilOynanirAdim4Text,
     "되돌리기 버튼\n"
     "실수한 것을 알았을 때 '되돌리기' 버튼으로 이동을 되돌릴 수 있습니다. 메모로 쓴 것은 되돌릴 수 "
     "없습니다. 되돌릴 때마다 이동 수는 계속 늘어납니다."},
    {TextKey::NasilOynanirAdim5Text,
     "지우기 버튼\n"
     "잘못 넣은 숫자를 발견하면 '지우기' 버튼으로 선택한 칸의 숫자를 지울 수 있습니다. 메모만 있는 "
     "칸에서는 메모가 지워집니다. 지울 때마다 이동 수도 늘어납니다."},
    {TextKey::NasilOynanirAdim6Text,
     "메모 버튼\n"
     "선택한 칸에 예상 숫자를 메모로 쓰려면 '메모' 버튼을 먼저 선택해야 합니다."},
    {TextKey::NasilOynanirAdim7Text,
     "확인 버튼;\n"
     "이 버튼으로 스도쿠 풀이를 직접 확인합니다. 잘못 넣은 숫자를 볼 수 있습니다."},
    {TextKey::NasilOynanirAdim8Text,
     "도움 버튼 - 1\n"
     "오른쪽 위의 '돋보기' 버튼을 누르면 선택한 칸에 들어갈 수 있는 숫자가 '메모'로 표시됩니다."},
    {TextKey::NasilOynanirAdim9Text,
     "도움 버튼 - 2\n"
     "오른쪽 위의 '램프' 버튼을 누르면 선택한 칸의 숫자가 아래 숫자 줄에 표시되고 올바른 숫자가 "
     "입력됩니다."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "이용 약관"},
    {TextKey::kapat, "닫기"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "하트가 없어요!"},
    {TextKey::ReklamIzleOyunuBitir, "게임 끝내기"},
    {TextKey::ReklamIzleLambaTitle, "램프가 없어요!"},
    {TextKey::ReklamIzleLambaIptal, "취소"},
    {TextKey::ReklamIzleCanDevam, "광고를 보고 마음을 얻으세요"},
    {TextKey::ReklamIzleLambaDevam, "광고 보고\n램프 받기"},
    {TextKey::ReklamKalmadi, "남은 보상형 광고가 없어요"},

    {TextKey::ToShareKonusu_Str, "스도쿠 게임"},
    {TextKey::ToShareMesaji_Str, "이 스도쿠 게임 정말 멋져요. 꼭 해 보세요! 눌러서 다운로드하세요."},
    {TextKey::RankaUlasilmiyorTitle, "순위를 보려면;"},
    {TextKey::RankaUlasilmiyorMesaj,
     "기기가 인터넷에 연결되어 있어야 하고 Google Play 게임이 설치되어 있어야 합니다"},

    {TextKey::ayarlarHataGosterimiText1, "스도쿠 확인: 자동"},
    {TextKey::ayarlarHataGosterimiText0, "스도쿠 확인: 수동"},
    {TextKey::ayarlarTitresimText1, "진동: 켜짐"},
    {TextKey::ayarlarTitresimText0, "진동: 꺼짐"},
    {TextKey::ayarlarSesText1, "소리: 켜짐"},
    {TextKey::ayarlarSesText0, "소리: 꺼짐"},
    {TextKey::ayarlarTemaText1, "테마: 화이트 "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "테마: 다크"},
    {TextKey::ayarlarBaslik, "설정"},
    {TextKey::ayarlarDilText, "언어"},

    {TextKey::oynananOyun, "플레이한 게임"},
    {TextKey::kazanilanOyun, "이긴 게임"},
    {TextKey::enIyiZaman, "최고 기록"},
    {TextKey::basariYuzdesi, "성공률"},
    {TextKey::EnIyiPuan, "최고 점수"},
    {TextKey::EnIyiAdim, "최소 이동 수"},

    // sharing
    {TextKey::PanoyaKopyalandi, "클립보드에 복사되었습니다"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "진행 상황이 저장되지 않고 있습니다."},
    {TextKey::kayitDiskDolu, "디스크가 가득 찼습니다."},
    {TextKey::kayitYazilamiyor, "게임 파일에 쓸 수 없습니다."},
    {TextKey::kayitBaskaKopya, "게임의 다른 사본이 파일을 사용 중입니다."},
    {TextKey::kayitHatasi, "저장에 실패했습니다. 계속 다시 시도합니다."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "문제가 발생했습니다"},
    {TextKey::beklenmeyenHataMesaj, "게임에 오류가 발생했지만 계속 진행합니다. 진행 상황은 유지됩니다."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "퍼즐 입력"},
    {TextKey::veriGirisiYeni, "새 입력"},
    {TextKey::veriGirisiKoduGoster, "코드 보기"},
    {TextKey::veriGirisiSabitIsaretle, "주어진 숫자 표시"},
    {TextKey::veriGirisiSudokuNo, "퍼즐 번호"},
    {TextKey::bankaKontrolBaslik, "문제집 검사"},
    {TextKey::bankaKontrolYukle, "불러오기"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "광고"},
    {TextKey::reklamTestEtiketi, "테스트 광고"},
    {TextKey::reklamOdulBekle, "끝까지 시청하면 보상을 받을 수 있습니다"},
    {TextKey::reklamOdulHazir, "보상을 받았습니다! 광고를 닫으면 지급됩니다."},
    {TextKey::reklamIpucu1, "더 도전하고 싶나요? 중간, 어려운, 전문가 난이도에 각각 100개의 퍼즐이 있습니다."},
    {TextKey::reklamIpucu2, "매일 찾아오세요: 매일 램프 2개의 보상이 기다립니다."},
    {TextKey::reklamIpucu3, "막혔나요? 돋보기가 칸에 들어갈 수 있는 숫자를 메모로 적어 줍니다."},
    {TextKey::reklamIpucu4, "램프는 선택한 칸의 정답 숫자를 보여 줍니다."},
    {TextKey::reklamIpucu5, "생각을 메모하세요: 메모를 누른 다음 숫자를 누르세요."},
    {TextKey::reklamIzniBaslik, "광고 선택"},
    {TextKey::reklamIzniMetni, "Ninesquare는 자체 광고만 표시합니다: 이 기기에서 그려지는 게임 팁입니다. 사용자에 관한 정보는 어디에도 전송되지 않습니다.\n\n맞춤형 광고 및 콘텐츠에 동의하십니까? 동의하지 않으면 광고가 표시되지 않으며 광고 보상(하트, 램프)을 받을 수 없습니다.\n\n선택은 언제든지 메뉴의 개인정보 처리방침에서 변경할 수 있습니다."},
    {TextKey::reklamIzniEvet, "동의"},
    {TextKey::reklamIzniHayir, "동의 안 함"},
    {TextKey::reklamIzniAyarlari, "광고 선택"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "업적"},
    {TextKey::gsLeaderboards, "순위표"},
    {TextKey::gsBoardLevel, "최고 레벨"},
    {TextKey::gsBoardScore, "최고 점수"},
    {TextKey::gsUnlocked, "달성"},
    {TextKey::gsNoScores, "아직 점수가 없습니다"},
    {TextKey::gsEasyName, "쉬운 스도쿠"},
    {TextKey::gsEasyDesc, "쉬운 퍼즐을 하나 푸세요."},
    {TextKey::gsMediumName, "중간 스도쿠"},
    {TextKey::gsMediumDesc, "중간 퍼즐을 하나 푸세요."},
    {TextKey::gsHardName, "어려운 스도쿠"},
    {TextKey::gsHardDesc, "어려운 퍼즐을 하나 푸세요."},
    {TextKey::gsExpertName, "전문가 스도쿠"},
    {TextKey::gsExpertDesc, "전문가 퍼즐을 하나 푸세요."},
    {TextKey::gsEasyKingName, "쉬운 스도쿠의 왕"},
    {TextKey::gsEasyKingDesc, "쉬운 퍼즐 50개를 푸세요."},
    {TextKey::gsMediumKingName, "중간 스도쿠의 왕"},
    {TextKey::gsMediumKingDesc, "중간 퍼즐 30개를 푸세요."},
    {TextKey::gsHardKingName, "어려운 스도쿠의 왕"},
    {TextKey::gsHardKingDesc, "어려운 퍼즐 20개를 푸세요."},
    {TextKey::gsExpertKingName, "전문가 스도쿠의 왕"},
    {TextKey::gsExpertKingDesc, "전문가 퍼즐 10개를 푸세요."},
    {TextKey::gsLevel3Name, "레벨 3"},
    {TextKey::gsLevel3Desc, "레벨 3에 도달하세요."},
    {TextKey::gsLevel10Name, "레벨 10"},
    {TextKey::gsLevel10Desc, "레벨 10에 도달하세요."},
    {TextKey::gsLevel50Name, "레벨 50"},
    {TextKey::gsLevel50Desc, "레벨 50에 도달하세요."},
    {TextKey::gsScore100kName, "100,000점"},
    {TextKey::gsScore100kDesc, "총점 100,000점에 도달하세요."},
    {TextKey::gsScore250kName, "250,000점"},
    {TextKey::gsScore250kDesc, "총점 250,000점에 도달하세요."},
    {TextKey::gsScore1mName, "1,000,000점"},
    {TextKey::gsScore1mDesc, "총점 1,000,000점에 도달하세요."},
    {TextKey::gsLampCollectorName, "램프 수집가"},
    {TextKey::gsLampCollectorDesc, "램프를 100개 모으세요."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "다음 수"},
    {TextKey::nextStepTip, "'다음 수'는 보드에서 가장 쉬운 추론을 보여 주고 그 이름을 알려 줍니다. 무료이니 얼마든지 사용하세요."},
    {TextKey::nextStepRow, "{n}행"},
    {TextKey::nextStepColumn, "{n}열"},
    {TextKey::nextStepBox, "{n}번 박스"},
    {TextKey::nextStepCell, "{row}행 {col}열"},
    {TextKey::nextStepFullHouse, "마지막 칸: {unit}에 빈칸이 하나만 남았으므로 빠진 숫자 {digit}을(를) 넣습니다 ({cell})."},
    {TextKey::nextStepNakedSingle, "네이키드 싱글: 강조된 칸에는 다른 숫자가 모두 지워졌으므로 {digit}입니다 ({cell})."},
    {TextKey::nextStepHiddenSingle, "히든 싱글: {unit}에서 숫자 {digit}의 자리는 강조된 칸뿐입니다 ({cell})."},
    {TextKey::nextStepPointing, "포인팅: {unit}에서 숫자 {digit}의 자리는 {line}에만 있으므로 {line}의 다른 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepClaiming, "클레이밍: {unit}에서 숫자 {digit}의 자리는 {line} 안에만 있으므로 {line}의 다른 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepNakedPair, "네이키드 페어: {unit}에서 두 칸에는 {digits}만 올 수 있으므로 {unit}의 다른 칸에는 이 숫자들이 올 수 없습니다."},
    {TextKey::nextStepHiddenPair, "히든 페어: {unit}에서 {digits}의 자리는 두 칸뿐이므로 그 두 칸에는 다른 숫자가 올 수 없습니다."},
    {TextKey::nextStepNakedTriple, "네이키드 트리플: {unit}에서 세 칸에는 {digits}만 올 수 있으므로 {unit}의 다른 칸에는 이 숫자들이 올 수 없습니다."},
    {TextKey::nextStepHiddenTriple, "히든 트리플: {unit}에서 {digits}의 자리는 세 칸뿐이므로 그 세 칸에는 다른 숫자가 올 수 없습니다."},
    {TextKey::nextStepNakedQuad, "네이키드 쿼드: {unit}에서 네 칸에는 {digits}만 올 수 있으므로 {unit}의 다른 칸에는 이 숫자들이 올 수 없습니다."},
    {TextKey::nextStepHiddenQuad, "히든 쿼드: {unit}에서 {digits}의 자리는 네 칸뿐이므로 그 네 칸에는 다른 숫자가 올 수 없습니다."},
    {TextKey::nextStepXWing, "X-Wing: {lines}에서 숫자 {digit}의 자리는 {cover}에만 있으므로 {cover}의 다른 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepSwordfish, "소드피시: {lines}에서 숫자 {digit}의 자리는 {cover}에만 있으므로 {cover}의 다른 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepXYWing, "XY-Wing: 축 칸({cell})이 어느 숫자이든 두 날개 중 하나는 {digit}이므로 두 날개를 모두 보는 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: 축 칸({cell})이나 두 날개 중 하나는 {digit}이므로 셋을 모두 보는 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepXChain, "X-체인: 강조된 체인의 두 끝 중 한쪽에 {digit}이(가) 있으므로 두 끝을 모두 보는 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepXYChain, "XY-체인: 후보가 둘인 칸으로 이어진 강조된 체인의 두 끝 중 하나는 {digit}이므로 두 끝을 모두 보는 칸에는 {digit}이(가) 올 수 없습니다."},
    {TextKey::nextStepWrongDigit, "이 {digit}은(는) 정답과 맞지 않습니다 ({cell}). 지우거나 다른 숫자를 넣어 보세요."},
    {TextKey::nextStepHiddenMistake, "보드의 숫자 하나가 정답과 맞지 않습니다. 확인 버튼을 눌러 찾아보세요."},
    {TextKey::nextStepNone, "여기서 보여 줄 논리적인 수가 더 없습니다. 이 퍼즐은 추측이 필요합니다. 돋보기나 램프를 사용해 보세요."},
    {TextKey::nextStepSolved, "모든 칸이 채워졌습니다."},
    {TextKey::nextStepAnd, "{a}, {b}"},
});

// This runs during compilation and costs nothing in the finished program. It works only because
// kColumn is constexpr and isComplete can be evaluated on it as a constant. A false result stops
// the build with the message given here, so a column that fails the test cannot reach the packing
// step below or be published as kTextsKor. The check looks at the finished column, after
// makeTextColumn has run, and not at the list as typed. It cannot judge wording, so a
// mistranslated entry or a damaged slot name still has to be caught by reading.
static_assert(isComplete(kColumn), "every key needs a Korean text");

// The column is passed twice for a reason. A function parameter is not a constant inside the
// function, so packColumn could not derive an array size from its own argument; packedBytes works
// the size out first and hands it over as a template argument. Both uses must name the same
// column, or the size would belong to other texts. No number needs editing when a text changes,
// because the size is computed again in each build. Sizes in bytes differ from letter counts: in
// UTF-8 "예" takes 3 bytes and "시작" takes 6.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the one object defined outside the unnamed namespace, so it is the way in for the rest
// of the program, while kColumn and kPacked stay private to this source. A const object at
// namespace scope is itself private unless an earlier extern declaration is visible, so the
// included headers have to supply one for other sources to link to it. constinit makes the build
// fail if view() cannot be evaluated at compile time. The value is thus ready before any dynamic
// initialiser runs, and start-up code in other sources can read it whatever the order. kPacked has
// static storage and lives as long as the program.
constinit const ColumnView kTextsKor = kPacked.view();

}  // namespace ninesquare::text
