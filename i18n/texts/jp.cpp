// The Japanese column of the text catalogue.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them.
constexpr std::string_view kPrivacyPolicy =
    "\n\nプライバシーポリシー\n\n"
    "発効日：2026-12-23\n\n"
    "Ninesquare は " NINESQUARE_MAKER_NAME "（以下「私たち」）が制作した数独ゲームです。"
    "このポリシーでは、ゲームが何を保存するか、そしてなぜ何もお使いの端末の外に出ないかを説明します。\n\n"
    "情報の収集と利用\n"
    "ゲームは名前、メールアドレス、位置情報などの個人情報をたずねることはなく、私たちも何も収集しません。"
    "ゲームが覚えている内容（設定、進行状況、レベルとスコア、各パズルの記録、続きから遊べる途中のゲーム、"
    "同意の選択）は、お使いの端末上のローカルファイルにだけ保存されます。パソコン版ではゲーム専用の小さな "
    "SQLite データベース、ブラウザ版ではこのサイト用のブラウザのローカルストレージです。"
    "これらが私たちや他の誰かに送られることはなく、ゲームのデータを削除すれば消えます。\n"
    "共有はあなたが求めたときだけ行われます。パソコン版の「シェア」は、短いメッセージとストアページへのリンクを"
    "クリップボードにコピーします。ブラウザ版では端末の共有機能を使います。メッセージはあなたが送った先にだけ届きます。\n\n"
    "Cookie\n"
    "ゲームは Cookie を使わず、広告 ID も読み取りません。\n\n"
    "サービスプロバイダー\n"
    "ゲームは外部のサービスを利用しません。\n"
    "- 広告：ゲームが表示するのは、ゲーム自身が描く自前の広告（ゲームの機能、ほかの難易度、毎日のランプについての"
    "ヒント）だけです。広告ネットワークへの接続も、広告 ID の読み取りもなく、あなたに関する情報はどこにも送られません。"
    "同意の選択（パーソナライズするかどうか）はゲームのローカルファイルに保存されます。同意がない場合、"
    "リワード広告は表示されず、その報酬も得られません。\n"
    "- ゲームサービス：実績とリーダーボードは、ゲーム独自のローカルなゲームサービスが、このパソコン上のゲームデータの"
    "隣にある別のファイルに、システムのユーザー名（またはインストール時に設定された表示名）で保存します。"
    "どこにも送られることはなく、ゲームのデータを削除すれば消えます。\n\n"
    "セキュリティ\n"
    "ゲームのデータはお使いの端末に残り、画面ロックやユーザーアカウントなど端末自体のセキュリティで守られます。"
    "ファイルは暗号化されていませんが、設定、スコア、途中のゲームの盤面など、機密性のある情報は含みません。"
    "何も送信されないため、途中で傍受されることもありません。\n\n"
    "他のサイトへのリンク\n"
    "「ゲームについて」と「ゲームを評価」は、ゲームのストアページを開きます。そのサイトは私たちが運営するものではなく、"
    "独自のプライバシーポリシーがありますので、お読みになることをおすすめします。\n\n"
    "子どものプライバシー\n"
    "ゲームは誰にも年齢や個人情報をたずねず、13 歳未満の子どもからも他の誰からも個人情報を収集しません。\n\n"
    "このプライバシーポリシーの変更\n"
    "このポリシーは随時更新されることがあります。新しい版はゲームの更新とともに届き、新しい発効日が記されます。"
    "変更はその日から有効です。\n\n"
    "お問い合わせ\n"
    "このプライバシーポリシーについてのご質問やご提案は、" NINESQUARE_CONTACT_ADDRESS " までお寄せください。";

// Japanese puts no blanks between words or sentences, so most fragments here meet directly, and a
// blank added at a seam would show up as a gap in the text. The exceptions surround Latin words,
// as in "Ninesquare を", and the contact address, which is followed by a blank inside the next
// literal. Split a long line only between whole characters, since one kana takes three bytes in
// UTF-8. The corner brackets around 私たち are ordinary characters and need no backslash, unlike a
// straight double quote. The name kTermsOfUse can be used again in another language's source file
// because the unnamed namespace keeps it local to this one.
constexpr std::string_view kTermsOfUse =
    "\n\n利用規約\n\n"
    "発効日：2026-12-23\n\n"
    "この規約は、" NINESQUARE_MAKER_NAME "（以下「私たち」）が制作した数独ゲーム Ninesquare を"
    "インストールまたはプレイするときに適用されます。プレイの前にお読みください。同意できない場合は、"
    "ゲームを使用しないでください。\n\n"
    "ゲームの使用と複製\n"
    "ご自身の端末にゲームをインストールしてプレイできます。ゲームとそのパズル、画像、テキストは私たちに帰属します。"
    "書面による許可がない限り、ゲームやその一部を販売すること、コピーを配布すること、改変した版を私たちのものとして"
    "配ること、私たちが作った、または認めたと思わせる形でゲームの名前や私たちの名前を使うことはできません。\n\n"
    "進行状況\n"
    "ゲームは設定、進行状況、記録、保存したゲームを端末上のローカルファイルに保存します（プライバシーポリシーを参照）。"
    "そのファイルやゲームのデータが削除されると進行状況は失われ、私たちが元に戻すことはできません。\n\n"
    "広告と報酬\n"
    "ゲームはインターネット接続なしで遊べます。広告はゲーム自前の広告だけです。リワード広告の報酬は、"
    "あなたが同意したときにだけ得られます。\n\n"
    "保証の否認\n"
    "私たちは心を込めてゲームを作っていますが、ゲームは現状のまま提供され、いかなる保証もありません。"
    "法律が認める範囲で、進行状況の消失など、ゲームの使用から生じた損失について責任を負いません。"
    "私たちはいつでもゲームを変更、改善、または提供を終了することがあります。\n\n"
    "この規約の変更\n"
    "この規約は随時更新されることがあります。新しい版はゲームの更新とともに届き、新しい発効日が記されます。"
    "変更はその日から有効です。\n\n"
    "お問い合わせ\n"
    "この規約についてのご質問やご提案は、" NINESQUARE_CONTACT_ADDRESS " までお寄せください。";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "パーソナライズされたデータ、広告、コンテンツに同意しない場合、またはベンダーをオフにした場合、"
    "リワード広告は表示されません。\r\n\r\n"
    "その場合、これらの広告の報酬は得られません。";

// Word order differs from language to language, so the slots are told apart by name and not by
// position, and a slot may occur more than once. nextStepPointing uses {line} and {digit} twice
// each: with ブロック5, 7 and 5行目 it reads "ポインティング：ブロック5では7は5行目にしか入らないので、5行目のほかのマスに7は入りません。" The
// filler must therefore replace each occurrence. A row puts its number first, {n}行目, but a block
// puts it last, ブロック{n}, so the unit names are whole phrases and not a number joined to a fixed
// word. Labels quoted in 「」, such as 「消去」, 「メモ」 and 「シェア」, repeat other entries and should change
// with them.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "継続する"},
    {TextKey::GameOverFaild, "数独失敗。"},
    {TextKey::GameOverBasarili, "数独クリア！"},
    {TextKey::TimeOver, "時間切れ"},
    {TextKey::odulAldiniz, "毎日の報酬。"},
    {TextKey::reklamIzlemeOduluAldiniz, "広告の報酬"},
    {TextKey::Del, "消去"},
    {TextKey::Not, "メモ"},
    {TextKey::Start, "スタート"},
    {TextKey::NameGuest, "ゲスト"},
    {TextKey::hamle, "手数"},

    {TextKey::SonOyunaDevamTitle, "途中のゲームがあります。"},
    {TextKey::SonOyunaDevamText, "ゲームを続けますか？"},
    {TextKey::FarkliOyun, "別のゲーム"},
    {TextKey::Evet, "はい"},
    {TextKey::ayniOyunTekrarOyna, "同じゲームをやり直します"},
    {TextKey::Iptal, "キャンセル"},
    {TextKey::Tekrarla, "もう一度"},

    {TextKey::puanPanelOyun, "ゲームクリア"},
    {TextKey::puanPanelZorluk, "難易度"},
    {TextKey::puanPanelCan, "残りハート"},
    {TextKey::puanPanelOyunSuresi, "プレイ時間"},
    {TextKey::puanPanelKazanilan, "獲得ポイント"},
    {TextKey::TekrarOyna, "同じゲーム"},
    {TextKey::YeniOyun, "新しいゲーム"},
    {TextKey::puanPanelTebrikler, "おめでとう！"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "もう少し練習しよう！"},
    {TextKey::puanPanelCokAzPuanAldiniz, "ポイントが少なすぎます"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "散々なポイント！"},
    {TextKey::puanPanelEksiPuanAldiniz, "マイナスポイント。お見事！"},
    {TextKey::LevelUp, "レベルアップ！"},
    {TextKey::totalScore, "スコア"},

    {TextKey::votePanel_Title, "ゲームを評価"},
    {TextKey::votePanel_Text, "このゲームを気に入っていただけたら、Google Play で評価していただけませんか？"},
    {TextKey::votePanel_buttonIstemiyorum, "評価しない"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "あとで\n知らせて"},
    {TextKey::votePanel_buttonIstiyorum, "Google Play で評価する"},

    {TextKey::OyunModeKolay, "簡単"},
    {TextKey::OyunModeOrta, "真ん中"},
    {TextKey::OyunModeZor, "難しい"},
    {TextKey::OyunModeUzman, "エキスパート"},

    {TextKey::nasilOynanir, "遊び方"},
    {TextKey::Istatistik, "統計"},
    {TextKey::googlePlay, "Google Play ゲーム\n実績とリーダーボード"},
    {TextKey::oyunHakkinda, "ゲームについて"},
    {TextKey::oyVer, "ゲームを評価"},
    {TextKey::paylas, "シェア"},
    {TextKey::gizlilik, "プライバシーポリシー"},
    {TextKey::cikis, "ゲームを終了"},
    {TextKey::dilSecimi, "言語"},

    {TextKey::NasilOynanirAdim1Text,
     "数独；\n"
     "9 つのブロック、9 行、9 列のマスに、あらかじめ決められた数字を見つけていくゲームです。\n"
     "どのブロック、どの行、どの列にも 1～9 の数字が入ります。\n"
     "同じ数字は、各ブロック、各列、各行に 1 回しか使えません。"},
    {TextKey::NasilOynanirAdim2Text,
     "ゲームの目的；\n"
     "表の空いている数字を見つけることです。\n"
     "数字を入れるには；\n"
     "まず、入れたいマスをタップして選びます。\n"
     "そのマスのブロック、行、列が別の色で表示されます。"},
    {TextKey::NasilOynanirAdim3Text,
     "次に、下の数字の列から入れたい数字をタップします。\n"
     "上の数字は入れる数字を、下の数字はその数字の残りの数を表します。"},
    {TextKey::NasilOynanirAdim4Text,
     "元に戻すボタン\n"
     "間違えたと気づいたら、「元に戻す」ボタンで手を戻せます。メモとして書いたものは元に戻せません。"
     "元に戻すたびに、手数は増え続けます。"},
    {TextKey::NasilOynanirAdim5Text,
     "消去ボタン\n"
     "間違った数字に気づいたら、「消去」ボタンで選んだマスの数字を消せます。メモだけのマスではメモが消えます。"
     "消すたびに手数も増えます。"},
    {TextKey::NasilOynanirAdim6Text,
     "メモボタン\n"
     "選んだマスに候補の数字をメモとして書くには、「メモ」ボタンを選んでおく必要があります。"},
    {TextKey::NasilOynanirAdim7Text,
     "チェックボタン；\n"
     "このボタンで数独の答えを手動でチェックします。間違って入れた数字を確認できます。"},
    {TextKey::NasilOynanirAdim8Text,
     "ヒントボタン - 1\n"
     "右上の「虫めがね」ボタンを押すと、選んだマスに入れられる数字が「メモ」として表示されます。"},
    {TextKey::NasilOynanirAdim9Text,
     "ヒントボタン - 2\n"
     "右上の「ランプ」ボタンを押すと、選んだマスの正しい数字が下の数字の列に示され、マスに入力されます。"},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "利用規約"},
    {TextKey::kapat, "閉じる"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "ハートがありません！"},
    {TextKey::ReklamIzleOyunuBitir, "ゲーム終了"},
    {TextKey::ReklamIzleLambaTitle, "ランプがありません！"},
    {TextKey::ReklamIzleLambaIptal, "キャンセル"},
    {TextKey::ReklamIzleCanDevam, "広告を見て、ハートを稼ごう"},
    {TextKey::ReklamIzleLambaDevam, "広告を見て\nランプをゲット"},
    {TextKey::ReklamKalmadi, "リワード広告がありません"},

    {TextKey::ToShareKonusu_Str, "数独ゲーム"},
    {TextKey::ToShareMesaji_Str, "この数独ゲーム、すごく楽しいよ！ぜひ遊んでみて。タップしてダウンロード。"},
    {TextKey::RankaUlasilmiyorTitle, "ランキングを見るには："},
    {TextKey::RankaUlasilmiyorMesaj,
     "端末がインターネットに接続され、Google Play ゲームがインストールされている必要があります"},

    {TextKey::ayarlarHataGosterimiText1, "数独チェック：自動"},
    {TextKey::ayarlarHataGosterimiText0, "数独チェック：手動"},
    {TextKey::ayarlarTitresimText1, "バイブ：オン"},
    {TextKey::ayarlarTitresimText0, "バイブ：オフ"},
    {TextKey::ayarlarSesText1, "サウンド：オン"},
    {TextKey::ayarlarSesText0, "サウンド：オフ"},
    {TextKey::ayarlarTemaText1, "テーマ：ホワイト "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "テーマ：ダーク"},
    {TextKey::ayarlarBaslik, "設定"},
    {TextKey::ayarlarDilText, "言語"},

    {TextKey::oynananOyun, "プレイ数"},
    {TextKey::kazanilanOyun, "クリア数"},
    {TextKey::enIyiZaman, "ベストタイム"},
    {TextKey::basariYuzdesi, "成功率"},
    {TextKey::EnIyiPuan, "ベストスコア"},
    {TextKey::EnIyiAdim, "最少手数"},

    // sharing
    {TextKey::PanoyaKopyalandi, "クリップボードにコピーしました"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "進行状況が保存されていません。"},
    {TextKey::kayitDiskDolu, "ディスクがいっぱいです。"},
    {TextKey::kayitYazilamiyor, "ゲームのファイルに書き込めません。"},
    {TextKey::kayitBaskaKopya, "ゲームの別のコピーがファイルを使用中です。"},
    {TextKey::kayitHatasi, "保存に失敗しました。再試行を続けます。"},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "問題が発生しました"},
    {TextKey::beklenmeyenHataMesaj, "ゲームでエラーが発生しましたが、続行しています。進行状況は保存されています。"},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "問題入力"},
    {TextKey::veriGirisiYeni, "新規入力"},
    {TextKey::veriGirisiKoduGoster, "コード表示"},
    {TextKey::veriGirisiSabitIsaretle, "ヒントを指定"},
    {TextKey::veriGirisiSudokuNo, "問題番号"},
    {TextKey::bankaKontrolBaslik, "問題集チェック"},
    {TextKey::bankaKontrolYukle, "読み込み"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "広告"},
    {TextKey::reklamTestEtiketi, "テスト広告"},
    {TextKey::reklamOdulBekle, "最後まで見ると報酬がもらえます"},
    {TextKey::reklamOdulHazir, "報酬を獲得しました！広告を閉じて受け取ってください。"},
    {TextKey::reklamIpucu1, "もっと遊びたい？「真ん中」「難しい」「エキスパート」にはそれぞれ100問あります。"},
    {TextKey::reklamIpucu2, "毎日遊びに来てください：毎日の報酬としてランプ2個がもらえます。"},
    {TextKey::reklamIpucu3, "行き詰まった？虫眼鏡がマスに入りうる数字をメモとして書き込みます。"},
    {TextKey::reklamIpucu4, "ランプは選んだマスの正しい数字を表示します。"},
    {TextKey::reklamIpucu5, "アイデアをメモしよう：メモを押してから数字を押します。"},
    {TextKey::reklamIzniBaslik, "広告の選択"},
    {TextKey::reklamIzniMetni, "Ninesquareは独自の広告を表示します：この端末上で描かれる、ゲームのヒントです。あなたに関する情報はどこにも送信されません。\n\nパーソナライズされた広告とコンテンツに同意しますか？同意がない場合、広告は表示されず、広告の報酬（ハート、ランプ）は獲得できません。\n\n選択はメニューの「プライバシーポリシー」からいつでも変更できます。"},
    {TextKey::reklamIzniEvet, "同意する"},
    {TextKey::reklamIzniHayir, "同意しない"},
    {TextKey::reklamIzniAyarlari, "広告の設定"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "実績"},
    {TextKey::gsLeaderboards, "リーダーボード"},
    {TextKey::gsBoardLevel, "最高レベル"},
    {TextKey::gsBoardScore, "最高スコア"},
    {TextKey::gsUnlocked, "解除済み"},
    {TextKey::gsNoScores, "スコアはまだありません"},
    {TextKey::gsEasyName, "簡単な数独"},
    {TextKey::gsEasyDesc, "簡単なパズルを1つ解く。"},
    {TextKey::gsMediumName, "普通の数独"},
    {TextKey::gsMediumDesc, "普通のパズルを1つ解く。"},
    {TextKey::gsHardName, "難しい数独"},
    {TextKey::gsHardDesc, "難しいパズルを1つ解く。"},
    {TextKey::gsExpertName, "エキスパート数独"},
    {TextKey::gsExpertDesc, "エキスパートのパズルを1つ解く。"},
    {TextKey::gsEasyKingName, "簡単な数独の王"},
    {TextKey::gsEasyKingDesc, "簡単なパズルを50個解く。"},
    {TextKey::gsMediumKingName, "普通の数独の王"},
    {TextKey::gsMediumKingDesc, "普通のパズルを30個解く。"},
    {TextKey::gsHardKingName, "難しい数独の王"},
    {TextKey::gsHardKingDesc, "難しいパズルを20個解く。"},
    {TextKey::gsExpertKingName, "エキスパート数独の王"},
    {TextKey::gsExpertKingDesc, "エキスパートのパズルを10個解く。"},
    {TextKey::gsLevel3Name, "レベル3"},
    {TextKey::gsLevel3Desc, "レベル3に到達する。"},
    {TextKey::gsLevel10Name, "レベル10"},
    {TextKey::gsLevel10Desc, "レベル10に到達する。"},
    {TextKey::gsLevel50Name, "レベル50"},
    {TextKey::gsLevel50Desc, "レベル50に到達する。"},
    {TextKey::gsScore100kName, "100,000ポイント"},
    {TextKey::gsScore100kDesc, "合計スコア100,000に到達する。"},
    {TextKey::gsScore250kName, "250,000ポイント"},
    {TextKey::gsScore250kDesc, "合計スコア250,000に到達する。"},
    {TextKey::gsScore1mName, "1,000,000ポイント"},
    {TextKey::gsScore1mDesc, "合計スコア1,000,000に到達する。"},
    {TextKey::gsLampCollectorName, "ランプコレクター"},
    {TextKey::gsLampCollectorDesc, "ランプを100個持つ。"},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "次の一手"},
    {TextKey::nextStepTip, "「次の一手」は盤面でいちばん簡単な推理を示し、その名前を教えます。無料で何度でも使えます。"},
    {TextKey::nextStepRow, "{n}行目"},
    {TextKey::nextStepColumn, "{n}列目"},
    {TextKey::nextStepBox, "ブロック{n}"},
    {TextKey::nextStepCell, "{row}行目{col}列目"},
    {TextKey::nextStepFullHouse, "最後の1マス：{unit}は空きが1マスだけなので、足りない{digit}が入ります（{cell}）。"},
    {TextKey::nextStepNakedSingle, "ネイキッドシングル：強調したマスでは{digit}以外の数字がすべて除かれるので、{digit}です（{cell}）。"},
    {TextKey::nextStepHiddenSingle, "ヒドゥンシングル：{unit}では、{digit}が入るのは強調したマスだけです（{cell}）。"},
    {TextKey::nextStepPointing, "ポインティング：{unit}では{digit}は{line}にしか入らないので、{line}のほかのマスに{digit}は入りません。"},
    {TextKey::nextStepClaiming, "クレーミング：{unit}では{digit}は{line}の中にしか入らないので、{line}のほかのマスに{digit}は入りません。"},
    {TextKey::nextStepNakedPair, "ネイキッドペア：{unit}では2マスに{digits}しか入らないので、{unit}のほかのマスにこれらは入りません。"},
    {TextKey::nextStepHiddenPair, "ヒドゥンペア：{unit}では{digits}が入るのは2マスだけなので、その2マスにほかの数字は入りません。"},
    {TextKey::nextStepNakedTriple, "ネイキッドトリプル：{unit}では3マスに{digits}しか入らないので、{unit}のほかのマスにこれらは入りません。"},
    {TextKey::nextStepHiddenTriple, "ヒドゥントリプル：{unit}では{digits}が入るのは3マスだけなので、その3マスにほかの数字は入りません。"},
    {TextKey::nextStepNakedQuad, "ネイキッドクアッド：{unit}では4マスに{digits}しか入らないので、{unit}のほかのマスにこれらは入りません。"},
    {TextKey::nextStepHiddenQuad, "ヒドゥンクアッド：{unit}では{digits}が入るのは4マスだけなので、その4マスにほかの数字は入りません。"},
    {TextKey::nextStepXWing, "X-Wing：{lines}では{digit}は{cover}にしか入らないので、{cover}のほかのマスに{digit}は入りません。"},
    {TextKey::nextStepSwordfish, "ソードフィッシュ：{lines}では{digit}は{cover}にしか入らないので、{cover}のほかのマスに{digit}は入りません。"},
    {TextKey::nextStepXYWing, "XY-Wing：軸のマス（{cell}）がどちらの数字でも、2つの翼のどちらかが{digit}になるので、両方の翼から見えるマスに{digit}は入りません。"},
    {TextKey::nextStepXYZWing, "XYZ-Wing：軸のマス（{cell}）か2つの翼のどれかが{digit}になるので、3つすべてから見えるマスに{digit}は入りません。"},
    {TextKey::nextStepXChain, "Xチェーン：強調したチェーンの両端のどちらかに{digit}が入るので、両端から見えるマスに{digit}は入りません。"},
    {TextKey::nextStepXYChain, "XYチェーン：候補が2つのマスでできた強調したチェーンの両端のどちらかが{digit}になるので、両端から見えるマスに{digit}は入りません。"},
    {TextKey::nextStepWrongDigit, "この{digit}は答えと合いません（{cell}）。消すか、別の数字を試してください。"},
    {TextKey::nextStepHiddenMistake, "盤面の数字のひとつが答えと合いません。チェックボタンを押して見つけてください。"},
    {TextKey::nextStepNone, "ここで示せる論理の手はもうありません：この問題には推測が必要です。虫眼鏡かランプを試してください。"},
    {TextKey::nextStepSolved, "すべてのマスが埋まりました。"},
    {TextKey::nextStepAnd, "{a}と{b}"},
});

// Each language is checked in its own source file, so this one can fail while another compiles,
// and the message tells which translation is behind. Adding a key means writing its Japanese text
// in the same change. Placing the check ahead of the packing step means an incomplete table is
// reported here in plain words. An entry that merely repeats another's wording is no gap: キャンセル
// stands under both Iptal and ReklamIzleLambaIptal, because the keys are separate even where the
// texts agree.
static_assert(isComplete(kColumn), "every key needs a Japanese text");

// Lengths here are counted in bytes and not in characters, as string_view does: はい is two
// characters but six bytes in UTF-8, so a size estimated from the visible text would be too small.
// Taking the size from the column itself avoids that estimate. The result can have a different
// type from the one built for another language, because the size is a template argument. As a
// constexpr variable at namespace scope it has static storage, which the view below needs; a local
// or temporary packed column would be gone while the view was still in use.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// ColumnView carries no size in its type, so code that picks a language can handle this column and
// the Italian one alike, although the packed objects behind them may differ in type. The
// definition has to come after kPacked in this file, since its initialiser is evaluated at compile
// time and needs the finished constant. No start-up step or call has to run before the texts are
// used, and with const nothing can later point the view at another column. Renaming it also means
// changing the declaration that other source files see.
constinit const ColumnView kTextsJp = kPacked.view();

}  // namespace ninesquare::text
