// The Chinese (Simplified) column of the text catalogue.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them.
constexpr std::string_view kPrivacyPolicy =
    "\n\n隐私政策\n\n"
    "生效日期：2026-12-23\n\n"
    "Ninesquare 是由 " NINESQUARE_MAKER_NAME "（“我们”）制作的数独游戏。本政策说明游戏会保存什么，"
    "以及为什么没有任何数据离开你的设备。\n\n"
    "信息的收集和使用\n"
    "游戏不会询问你的姓名、电子邮件地址、位置或其他个人信息，我们也不收集任何信息。游戏记住的内容"
    "（设置、进度、等级和分数、每道题的记录、可以继续的未完成游戏，以及你的同意选择）只保存在你设备上"
    "的本地文件中：电脑版是游戏自己的一个小型 SQLite 数据库，浏览器版是浏览器为本网站提供的本地存储。"
    "这些内容从不发送给我们或任何人；删除游戏数据即可将其清除。\n"
    "只有在你要求时才会分享：电脑版的“分享”会把一段简短的消息和游戏商店页面的链接复制到剪贴板；"
    "浏览器版会使用设备自带的分享功能。消息只会发到你选择的地方。\n\n"
    "Cookie\n"
    "游戏不使用 Cookie，也不读取任何广告标识符。\n\n"
    "服务提供商\n"
    "游戏不依赖任何外部服务。\n"
    "- 广告：游戏只显示自己的内部广告（介绍游戏功能、其他难度和每日灯泡的小提示），由游戏自己绘制。"
    "游戏不联系任何广告网络，不读取广告标识符，也不会把关于你的任何信息发送出去。你的同意选择"
    "（是否个性化）保存在游戏的本地文件中；如果不同意，游戏不会提供激励广告，也无法获得其奖励。\n"
    "- 游戏服务：成就和排行榜由游戏自带的本地游戏服务保存在本机游戏数据旁边的一个单独文件中，"
    "使用你的系统用户名（或安装时设置的显示名称）。这些内容不会发送到任何地方；删除游戏数据即可将其清除。\n\n"
    "安全\n"
    "游戏数据保存在你的设备上，受设备自身的安全措施保护，例如锁屏和用户帐户。该文件没有加密，但不包含"
    "任何敏感信息：只有设置、分数和未完成游戏的棋盘。由于没有任何数据被发送，也就不会在途中被截获。\n\n"
    "其他网站的链接\n"
    "“关于游戏”和“为游戏评分”会打开游戏的商店页面。该网站不由我们运营，有它自己的隐私政策，"
    "建议你阅读。\n\n"
    "儿童隐私\n"
    "游戏不询问任何人的年龄或个人信息，我们不会收集 13 岁以下儿童或其他任何人的个人信息。\n\n"
    "本隐私政策的变更\n"
    "我们可能会不时更新本政策。新版本会随游戏更新一起发布，并带有新的生效日期；变更自该日期起生效。\n\n"
    "联系我们\n"
    "如果你对本隐私政策有任何问题或建议，请写信至 " NINESQUARE_CONTACT_ADDRESS "。";

// The adjacent literals and the two macros join into one literal, so NINESQUARE_MAKER_NAME and
// NINESQUARE_CONTACT_ADDRESS must each expand to a quoted string. Chinese runs on without blanks,
// so a piece may stop in the middle of a sentence and needs no blank before its closing quote. The
// quotation marks inside the text are the Chinese ones and need no backslash. The text refers to
// the privacy policy for where progress is kept, and it promises that a new version carries a new
// effective date, so a change of wording has to change that line as well.
constexpr std::string_view kTermsOfUse =
    "\n\n条款和条件\n\n"
    "生效日期：2026-12-23\n\n"
    "Ninesquare 是由 " NINESQUARE_MAKER_NAME "（“我们”）制作的数独游戏。当你安装或玩这款游戏时，"
    "本条款适用。请在游戏前阅读；如果你不同意，请不要使用本游戏。\n\n"
    "游戏的使用和复制\n"
    "你可以在自己的设备上安装和玩本游戏。游戏及其题目、图片和文字归我们所有。未经我们书面许可，"
    "你不得出售游戏或其任何部分，不得分发其副本，不得把修改过的版本冒充为我们的版本，也不得以让人"
    "误以为我们制作或认可某物的方式使用游戏的名称或我们的名称。\n\n"
    "你的进度\n"
    "游戏把设置、进度、记录和保存的游戏保存在你设备上的本地文件中（见隐私政策）。如果该文件或游戏数据"
    "被删除，你的进度就会丢失，我们无法找回。\n\n"
    "广告和奖励\n"
    "游戏无需联网即可玩。广告只是游戏自己的内部广告；激励广告的奖励只有在你同意后才能获得。\n\n"
    "无担保\n"
    "我们用心制作本游戏，但它按原样提供，不附带任何担保。在法律允许的范围内，我们不对使用本游戏造成的"
    "任何损失（例如进度丢失）负责。我们可以随时更改、改进或停止提供本游戏。\n\n"
    "本条款的变更\n"
    "我们可能会不时更新本条款。新版本会随游戏更新一起发布，并带有新的生效日期；变更自该日期起生效。\n\n"
    "联系我们\n"
    "如果你对本条款有任何问题或建议，请写信至 " NINESQUARE_CONTACT_ADDRESS "。";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "如果你不同意个性化数据、广告和内容，或关闭了供应商，激励广告将不会出现。\r\n\r\n"
    "届时将无法获得这些广告的奖励。";

// Names in braces are looked up by fillTemplate and must stay in their Latin spelling; the words
// around them may move. With unit = "第2宫", digit = "7" and cell = "第2行第5列", nextStepHiddenSingle
// reads "摒除法：在第2宫中，7只能填在高亮的格里（第2行第5列）。". A name may also appear more often than in English:
// nextStepPointing uses {digit} twice here and once there, and each occurrence is filled. Some
// texts quote other labels, so they change together: reklamIpucu1 repeats the three OyunMode names
// after the easy one, and reklamIzniMetni names the menu entry of gizlilik.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "继续"},
    {TextKey::GameOverFaild, "数独失败。"},
    {TextKey::GameOverBasarili, "数独完成。"},
    {TextKey::TimeOver, "时间结束"},
    {TextKey::odulAldiniz, "每日奖励。"},
    {TextKey::reklamIzlemeOduluAldiniz, "广告奖励"},
    {TextKey::Del, "删除"},
    {TextKey::Not, "笔记"},
    {TextKey::Start, "开始"},
    {TextKey::NameGuest, "游客"},
    {TextKey::hamle, "步数"},

    {TextKey::SonOyunaDevamTitle, "发现未完成的游戏。"},
    {TextKey::SonOyunaDevamText, "要继续这局游戏吗？"},
    {TextKey::FarkliOyun, "换一局"},
    {TextKey::Evet, "是的"},
    {TextKey::ayniOyunTekrarOyna, "将重新开始同一局游戏"},
    {TextKey::Iptal, "取消"},
    {TextKey::Tekrarla, "重来"},

    {TextKey::puanPanelOyun, "游戏完成"},
    {TextKey::puanPanelZorluk, "难度"},
    {TextKey::puanPanelCan, "剩余红心"},
    {TextKey::puanPanelOyunSuresi, "游戏时间"},
    {TextKey::puanPanelKazanilan, "获得分数"},
    {TextKey::TekrarOyna, "同一局"},
    {TextKey::YeniOyun, "新游戏"},
    {TextKey::puanPanelTebrikler, "恭喜！"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "还要再多练习一下！"},
    {TextKey::puanPanelCokAzPuanAldiniz, "你的分数太少了"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "分数惨不忍睹！"},
    {TextKey::puanPanelEksiPuanAldiniz, "你得了负分。厉害！"},
    {TextKey::LevelUp, "你升级了"},
    {TextKey::totalScore, "分数"},

    {TextKey::votePanel_Title, "为游戏评分"},
    {TextKey::votePanel_Text, "如果你喜欢我们的游戏，愿意在 Google Play 上为它评分和评价吗？"},
    {TextKey::votePanel_buttonIstemiyorum, "不用了"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "稍后\n提醒我"},
    {TextKey::votePanel_buttonIstiyorum, "我要在 Google Play 上评分"},

    {TextKey::OyunModeKolay, "简单"},
    {TextKey::OyunModeOrta, "中级水平"},
    {TextKey::OyunModeZor, "硬水平"},
    {TextKey::OyunModeUzman, "专家"},

    {TextKey::nasilOynanir, "玩法说明"},
    {TextKey::Istatistik, "统计"},
    {TextKey::googlePlay, "Google Play 游戏\n成就和排行榜"},
    {TextKey::oyunHakkinda, "关于游戏"},
    {TextKey::oyVer, "为游戏评分"},
    {TextKey::paylas, "分享"},
    {TextKey::gizlilik, "隐私政策"},
    {TextKey::cikis, "退出游戏"},
    {TextKey::dilSecimi, "语言"},

    {TextKey::NasilOynanirAdim1Text,
     "数独；\n"
     "这是一个在由 9 个宫、9 行和 9 列组成的格子中找出预先写好的数字的游戏。\n"
     "每个宫、每一行和每一列中都有数字 1-9。\n"
     "在每个宫、每一列和每一行中，每个数字只能使用一次。"},
    {TextKey::NasilOynanirAdim2Text,
     "游戏目标；\n"
     "找出表格中缺少的数字。\n"
     "填写数字时；\n"
     "先点击要填写的格子。\n"
     "该格子所在的宫、行和列会以不同颜色显示。"},
    {TextKey::NasilOynanirAdim3Text,
     "再点击下方数字栏中要填写的数字。\n"
     "上面的数字是要填写的数字，下面的数字表示这个数字还剩几个。"},
    {TextKey::NasilOynanirAdim4Text,
     "撤销按钮\n"
     "发现自己填错时，可以用“撤销”按钮撤销你的操作。作为笔记写下的内容无法撤销。每次撤销，步数都会继续增加。"},
    {TextKey::NasilOynanirAdim5Text,
     "删除按钮\n"
     "发现填错的数字时，可以用“删除”按钮清除所选格子中的数字。如果格子里只有笔记，就会清除笔记。每次删除，步数也会增加。"},
    {TextKey::NasilOynanirAdim6Text,
     "笔记按钮\n"
     "要在所选格子中把猜测的数字写成笔记，需要先选中“笔记”按钮。"},
    {TextKey::NasilOynanirAdim7Text,
     "检查按钮；\n"
     "用这个按钮可以手动检查数独的答案，让你看到填错的数字。"},
    {TextKey::NasilOynanirAdim8Text,
     "提示按钮 - 1\n"
     "使用右上角的“放大镜”按钮，所选格子中可以填写的数字会以“笔记”显示。"},
    {TextKey::NasilOynanirAdim9Text,
     "提示按钮 - 2\n"
     "使用右上角的“灯泡”按钮，所选格子的正确数字会在下方数字栏中显示，并自动填入。"},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "条款和条件"},
    {TextKey::kapat, "关闭"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "红心用完了！"},
    {TextKey::ReklamIzleOyunuBitir, "结束游戏"},
    {TextKey::ReklamIzleLambaTitle, "灯泡用完了！"},
    {TextKey::ReklamIzleLambaIptal, "取消"},
    {TextKey::ReklamIzleCanDevam, "看广告，赢心"},
    {TextKey::ReklamIzleLambaDevam, "看广告\n赢灯泡"},
    {TextKey::ReklamKalmadi, "没有奖励广告了"},

    {TextKey::ToShareKonusu_Str, "数独游戏"},
    {TextKey::ToShareMesaji_Str, "这款数独游戏太棒了，你也一定要玩！点击下载吧。"},
    {TextKey::RankaUlasilmiyorTitle, "要查看排名："},
    {TextKey::RankaUlasilmiyorMesaj, "你的设备必须连接到互联网，并且必须安装 Google Play 游戏"},

    {TextKey::ayarlarHataGosterimiText1, "数独检查：自动"},
    {TextKey::ayarlarHataGosterimiText0, "数独检查：手动"},
    {TextKey::ayarlarTitresimText1, "振动：开"},
    {TextKey::ayarlarTitresimText0, "振动：关"},
    {TextKey::ayarlarSesText1, "声音：开"},
    {TextKey::ayarlarSesText0, "声音：关"},
    {TextKey::ayarlarTemaText1, "主题：白色 "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "主题：深色"},
    {TextKey::ayarlarBaslik, "设置"},
    {TextKey::ayarlarDilText, "语言"},

    {TextKey::oynananOyun, "已玩局数"},
    {TextKey::kazanilanOyun, "获胜局数"},
    {TextKey::enIyiZaman, "最佳时间"},
    {TextKey::basariYuzdesi, "成功率"},
    {TextKey::EnIyiPuan, "最高分"},
    {TextKey::EnIyiAdim, "最少步数"},

    // sharing
    {TextKey::PanoyaKopyalandi, "已复制到剪贴板"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "你的进度未被保存。"},
    {TextKey::kayitDiskDolu, "磁盘已满。"},
    {TextKey::kayitYazilamiyor, "无法写入游戏文件。"},
    {TextKey::kayitBaskaKopya, "游戏的另一个副本正在使用该文件。"},
    {TextKey::kayitHatasi, "保存失败，游戏会继续尝试。"},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "出了点问题"},
    {TextKey::beklenmeyenHataMesaj, "游戏遇到错误，但仍在继续。你的进度已保留。"},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "题目录入"},
    {TextKey::veriGirisiYeni, "新录入"},
    {TextKey::veriGirisiKoduGoster, "显示代码"},
    {TextKey::veriGirisiSabitIsaretle, "标记已知数"},
    {TextKey::veriGirisiSudokuNo, "题目编号"},
    {TextKey::bankaKontrolBaslik, "题库检查"},
    {TextKey::bankaKontrolYukle, "加载"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "广告"},
    {TextKey::reklamTestEtiketi, "测试广告"},
    {TextKey::reklamOdulBekle, "看完广告即可获得奖励"},
    {TextKey::reklamOdulHazir, "已获得奖励！关闭广告即可领取。"},
    {TextKey::reklamIpucu1, "想要更多挑战？中级水平、硬水平和专家各有100道谜题。"},
    {TextKey::reklamIpucu2, "每天都来看看：每日奖励2盏灯正等着你。"},
    {TextKey::reklamIpucu3, "卡住了？放大镜会把格子里可能的数字写成笔记。"},
    {TextKey::reklamIpucu4, "灯会显示所选格子的正确数字。"},
    {TextKey::reklamIpucu5, "记下你的想法：先按笔记，再按数字。"},
    {TextKey::reklamIzniBaslik, "你的广告选择"},
    {TextKey::reklamIzniMetni, "Ninesquare只显示自己的广告：在本设备上绘制的游戏小提示。不会向任何地方发送关于你的任何信息。\n\n你是否同意个性化广告和内容？未经你的同意，不会显示任何广告，也无法获得广告奖励（一颗心、灯）。\n\n你可以随时在菜单的“隐私政策”中更改你的选择。"},
    {TextKey::reklamIzniEvet, "同意"},
    {TextKey::reklamIzniHayir, "不同意"},
    {TextKey::reklamIzniAyarlari, "广告选择"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "成就"},
    {TextKey::gsLeaderboards, "排行榜"},
    {TextKey::gsBoardLevel, "最高等级"},
    {TextKey::gsBoardScore, "最高分数"},
    {TextKey::gsUnlocked, "已解锁"},
    {TextKey::gsNoScores, "暂无分数"},
    {TextKey::gsEasyName, "简单数独"},
    {TextKey::gsEasyDesc, "完成一道简单谜题。"},
    {TextKey::gsMediumName, "中级数独"},
    {TextKey::gsMediumDesc, "完成一道中级谜题。"},
    {TextKey::gsHardName, "困难数独"},
    {TextKey::gsHardDesc, "完成一道困难谜题。"},
    {TextKey::gsExpertName, "专家数独"},
    {TextKey::gsExpertDesc, "完成一道专家谜题。"},
    {TextKey::gsEasyKingName, "简单数独之王"},
    {TextKey::gsEasyKingDesc, "完成50道简单谜题。"},
    {TextKey::gsMediumKingName, "中级数独之王"},
    {TextKey::gsMediumKingDesc, "完成30道中级谜题。"},
    {TextKey::gsHardKingName, "困难数独之王"},
    {TextKey::gsHardKingDesc, "完成20道困难谜题。"},
    {TextKey::gsExpertKingName, "专家数独之王"},
    {TextKey::gsExpertKingDesc, "完成10道专家谜题。"},
    {TextKey::gsLevel3Name, "等级3"},
    {TextKey::gsLevel3Desc, "达到等级3。"},
    {TextKey::gsLevel10Name, "等级10"},
    {TextKey::gsLevel10Desc, "达到等级10。"},
    {TextKey::gsLevel50Name, "等级50"},
    {TextKey::gsLevel50Desc, "达到等级50。"},
    {TextKey::gsScore100kName, "100,000分"},
    {TextKey::gsScore100kDesc, "总分达到100,000。"},
    {TextKey::gsScore250kName, "250,000分"},
    {TextKey::gsScore250kDesc, "总分达到250,000。"},
    {TextKey::gsScore1mName, "1,000,000分"},
    {TextKey::gsScore1mDesc, "总分达到1,000,000。"},
    {TextKey::gsLampCollectorName, "灯泡收藏家"},
    {TextKey::gsLampCollectorDesc, "拥有100个灯泡。"},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "下一步"},
    {TextKey::nextStepTip, "“下一步”会指出盘面上最简单的推理并说出它的名称。免费使用，次数不限。"},
    {TextKey::nextStepRow, "第{n}行"},
    {TextKey::nextStepColumn, "第{n}列"},
    {TextKey::nextStepBox, "第{n}宫"},
    {TextKey::nextStepCell, "第{row}行第{col}列"},
    {TextKey::nextStepFullHouse, "唯一空格：{unit}只剩一个空格，填入缺少的{digit}（{cell}）。"},
    {TextKey::nextStepNakedSingle, "唯余法：高亮的格已排除了其他所有数字，所以它是{digit}（{cell}）。"},
    {TextKey::nextStepHiddenSingle, "摒除法：在{unit}中，{digit}只能填在高亮的格里（{cell}）。"},
    {TextKey::nextStepPointing, "宫区块：在{unit}中，{digit}只能在{line}上，所以{line}的其他格不能填{digit}。"},
    {TextKey::nextStepClaiming, "行列区块：在{unit}中，{digit}只能在{line}里，所以{line}的其他格不能填{digit}。"},
    {TextKey::nextStepNakedPair, "显性数对：在{unit}中，两个格只能填{digits}，所以{unit}的其他格不能填这些数字。"},
    {TextKey::nextStepHiddenPair, "隐性数对：在{unit}中，{digits}只能填在两个格里，所以这两个格不能填其他数字。"},
    {TextKey::nextStepNakedTriple, "显性三数组：在{unit}中，三个格只能填{digits}，所以{unit}的其他格不能填这些数字。"},
    {TextKey::nextStepHiddenTriple, "隐性三数组：在{unit}中，{digits}只能填在三个格里，所以这三个格不能填其他数字。"},
    {TextKey::nextStepNakedQuad, "显性四数组：在{unit}中，四个格只能填{digits}，所以{unit}的其他格不能填这些数字。"},
    {TextKey::nextStepHiddenQuad, "隐性四数组：在{unit}中，{digits}只能填在四个格里，所以这四个格不能填其他数字。"},
    {TextKey::nextStepXWing, "X-Wing：在{lines}中，{digit}只能在{cover}上，所以{cover}的其他格不能填{digit}。"},
    {TextKey::nextStepSwordfish, "剑鱼：在{lines}中，{digit}只能在{cover}上，所以{cover}的其他格不能填{digit}。"},
    {TextKey::nextStepXYWing, "XY-Wing：无论枢纽格（{cell}）填哪个数，两个翼中总有一个是{digit}，所以同时看到两个翼的格不能填{digit}。"},
    {TextKey::nextStepXYZWing, "XYZ-Wing：枢纽格（{cell}）或它的两个翼之一必是{digit}，所以同时看到这三格的格不能填{digit}。"},
    {TextKey::nextStepXChain, "X链：沿着高亮的链，{digit}必在两端之一，所以同时看到两端的格不能填{digit}。"},
    {TextKey::nextStepXYChain, "XY链：沿着由双候选数格组成的高亮链，两端之一必是{digit}，所以同时看到两端的格不能填{digit}。"},
    {TextKey::nextStepWrongDigit, "这个{digit}与答案不符（{cell}）。请擦除或换一个数字。"},
    {TextKey::nextStepHiddenMistake, "盘面上有一个数字与答案不符。请按检查按钮找出它。"},
    {TextKey::nextStepNone, "这里已没有可展示的逻辑步骤：这道题需要猜测。试试放大镜或灯泡。"},
    {TextKey::nextStepSolved, "所有格都已填满。"},
    {TextKey::nextStepAnd, "{a}和{b}"},
});

// Runs while compiling, which is possible because kColumn is constexpr. A key added to TextKey
// needs its Chinese line in the table above in the same change, or the build stops here with this
// message. The English column serves as a fallback, yet this column is still held to being
// complete by itself, so a forgotten translation shows up at build time and not as an English
// label on a Chinese screen.
static_assert(isComplete(kColumn), "every key needs a Chinese text");

// kColumn is passed twice: first to work out the size, then to be packed. The size is a template
// argument and so must be known while compiling, which a function parameter would not be; both
// uses must name the same column. Sizes here are a matter of bytes, not characters: in UTF-8 "继续"
// is two characters but six bytes, while the English "Continue" is eight characters and eight
// bytes. The type of kPacked depends on that size, hence auto, and any edit to a text may change
// it.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the one name the file offers to the rest of the program, so it stands outside the
// unnamed namespace. A const at namespace scope is private to its file unless an earlier
// declaration makes it extern, so the included headers must keep such a declaration. constinit
// makes the build fail if the view cannot be formed at compile time; start-up code in other files
// can therefore read it whatever the order of initialisation. kPacked has static storage and
// outlives every user of the view.
constinit const ColumnView kTextsChi = kPacked.view();

}  // namespace ninesquare::text
