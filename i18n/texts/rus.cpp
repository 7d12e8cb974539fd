// The Russian column of the text catalogue.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// Both legal texts open with two line breaks, their title and a blank line, as the privacy panel
// shows them.
constexpr std::string_view kPrivacyPolicy =
    "\n\nПолитика конфиденциальности\n\n"
    "Дата вступления в силу: 2026-12-23\n\n"
    "Ninesquare — игра судоку от " NINESQUARE_MAKER_NAME " («мы»). Эта политика "
    "объясняет, что хранит игра и почему ничто не покидает ваше устройство.\n\n"
    "Сбор и использование информации\n"
    "Игра не спрашивает ваше имя, адрес электронной почты, местоположение или другие личные "
    "данные, и мы ничего не собираем. То, что игра запоминает (настройки, прогресс, уровень и "
    "очки, рекорды каждой головоломки, незаконченную игру и ваш выбор согласия), хранится только "
    "в локальном файле на вашем устройстве: на компьютере — в небольшой собственной базе данных "
    "SQLite, в браузерной версии — в локальном хранилище браузера для этого сайта. Эти данные "
    "никогда не отправляются ни нам, ни кому-либо ещё; удаление данных игры стирает их.\n"
    "Делиться можно только по вашему желанию: на компьютере пункт «Поделиться» копирует в буфер "
    "обмена короткое сообщение со ссылкой на страницу игры в магазине; в браузерной версии "
    "используется функция «Поделиться» устройства. Сообщение уходит только туда, куда вы его "
    "отправите.\n\n"
    "Файлы cookie\n"
    "Игра не использует файлы cookie и не читает рекламный идентификатор.\n\n"
    "Поставщики услуг\n"
    "Игра не пользуется внешними сервисами.\n"
    "- Реклама: игра показывает только собственную рекламу (советы о возможностях игры, других "
    "уровнях сложности и ежедневных лампах), которую рисует сама. Игра не обращается ни к одной "
    "рекламной сети, не читает рекламный идентификатор и никуда не отправляет сведения о вас. Ваш "
    "выбор согласия (персонализированная реклама или нет) хранится в локальном файле игры; без "
    "согласия реклама с наградой не предлагается и её награды получить нельзя.\n"
    "- Игровой сервис: достижения и таблицы лидеров ведёт собственный локальный игровой сервис "
    "игры — в отдельном файле рядом с данными игры на этом компьютере, под вашим именем "
    "пользователя в системе (или под именем, заданным при установке). Ничего никуда не "
    "отправляется; удаление данных игры стирает и их.\n\n"
    "Безопасность\n"
    "Данные игры остаются на вашем устройстве и защищены его средствами безопасности, например "
    "блокировкой экрана и учётными записями. Файл не зашифрован, но в нём нет ничего "
    "конфиденциального: настройки, очки и поле незаконченной игры. Поскольку ничего не "
    "отправляется, ничего нельзя перехватить в пути.\n\n"
    "Ссылки на другие сайты\n"
    "«Об игре» и «Оценить игру» открывают страницу игры в магазине. Этот сайт не принадлежит нам "
    "и имеет собственную политику конфиденциальности; советуем её прочитать.\n\n"
    "Конфиденциальность детей\n"
    "Игра ни у кого не спрашивает возраст или личные данные, и мы не собираем личную информацию "
    "ни у детей младше 13 лет, ни у кого-либо ещё.\n\n"
    "Изменения этой политики\n"
    "Мы можем время от времени обновлять эту политику. Новая версия приходит с обновлением игры и "
    "имеет новую дату вступления в силу; изменения действуют с этой даты.\n\n"
    "Свяжитесь с нами\n"
    "Если у вас есть вопросы или предложения по этой политике, напишите нам: "
    NINESQUARE_CONTACT_ADDRESS ".";

// Adjacent literals are joined at compile time with nothing put between them, so each break inside
// a sentence keeps its blank within the quotes: "если вы с " followed by "ними" gives "если вы с
// ними". The maker name and contact address join in the same way, so both macros must expand to
// string literals; a constexpr variable in their place would not compile. One line break follows a
// section heading and two close a section, while the last sentence ends without any. The effective
// date is written out separately here and in kPrivacyPolicy, so changing one text leaves the
// other's date as it was.
constexpr std::string_view kTermsOfUse =
    "\n\nУсловия использования\n\n"
    "Дата вступления в силу: 2026-12-23\n\n"
    "Эти условия действуют, когда вы устанавливаете Ninesquare — игру судоку от "
    NINESQUARE_MAKER_NAME " («мы»), — или играете в неё. Прочитайте их перед игрой; если вы с "
    "ними не согласны, не используйте игру.\n\n"
    "Использование и копирование игры\n"
    "Вы можете установить игру и играть в неё на своих устройствах. Игра, её головоломки, "
    "изображения и тексты принадлежат нам. Без нашего письменного разрешения нельзя продавать "
    "игру или её части, распространять её копии, выдавать изменённую версию за нашу или "
    "использовать название игры или наше имя так, будто мы создали или одобрили то, что нам не "
    "принадлежит.\n\n"
    "Ваш прогресс\n"
    "Игра хранит настройки, прогресс, рекорды и сохранённую игру в локальном файле на вашем "
    "устройстве (см. политику конфиденциальности). Если этот файл или данные игры удалены, "
    "прогресс теряется, и мы не можем его восстановить.\n\n"
    "Реклама и награды\n"
    "В игру можно играть без подключения к интернету. Реклама в игре — только её собственная; "
    "награды за рекламу с наградой можно получить только с вашего согласия.\n\n"
    "Отказ от гарантий\n"
    "Мы делаем игру с заботой, но она предоставляется «как есть», без каких-либо гарантий. В "
    "пределах, разрешённых законом, мы не отвечаем за потери от её использования, например за "
    "потерянный прогресс. Мы можем в любое время изменить или улучшить игру или прекратить её "
    "распространение.\n\n"
    "Изменения этих условий\n"
    "Мы можем время от времени обновлять эти условия. Новая версия приходит с обновлением игры и "
    "имеет новую дату вступления в силу; изменения действуют с этой даты.\n\n"
    "Свяжитесь с нами\n"
    "Если у вас есть вопросы или предложения по этим условиям, напишите нам: "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Реклама с наградой не появляется, если вы не даёте согласия на персонализированные данные, "
    "рекламу и контент или отключаете поставщиков.\r\n\r\n"
    "В этом случае награды за такую рекламу получить нельзя.";

// Labels are quoted inside longer texts, so renaming one means editing those too: nextStepTip
// quotes nextStepCaption, reklamIpucu5 quotes Not, and reklamIzniMetni sends the player to the
// gizlilik label. Names in braces are slots and must stay untranslated. Unit names stand after a
// dash or in brackets, so they need no case ending: nextStepRow with n = 4 reads "строка 4", and
// nextStepFullHouse then opens "Последняя клетка — строка 4". In nextStepPointing {line} stands
// for a line, but in nextStepClaiming the sentence around it speaks of a block. The \n in a button
// label splits it over two lines.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Продолжать"},
    {TextKey::GameOverFaild, "Судоку не решено."},
    {TextKey::GameOverBasarili, "Судоку решено."},
    {TextKey::TimeOver, "Время вышло"},
    {TextKey::odulAldiniz, "Ежедневная награда."},
    {TextKey::reklamIzlemeOduluAldiniz, "Награда за рекламу"},
    {TextKey::Del, "Стереть"},
    {TextKey::Not, "Заметка"},
    {TextKey::Start, "Старт"},
    {TextKey::NameGuest, "Гость"},
    {TextKey::hamle, "Ходы"},

    {TextKey::SonOyunaDevamTitle, "Есть незаконченная игра."},
    {TextKey::SonOyunaDevamText, "Хотите продолжить игру?"},
    {TextKey::FarkliOyun, "Другая игра"},
    {TextKey::Evet, "да"},
    {TextKey::ayniOyunTekrarOyna, "Та же игра начнётся заново"},
    {TextKey::Iptal, "Отмена"},
    {TextKey::Tekrarla, "Заново"},

    {TextKey::puanPanelOyun, "Игра пройдена"},
    {TextKey::puanPanelZorluk, "Сложность"},
    {TextKey::puanPanelCan, "Осталось сердец"},
    {TextKey::puanPanelOyunSuresi, "Время игры"},
    {TextKey::puanPanelKazanilan, "Набрано очков"},
    {TextKey::TekrarOyna, "Та же игра"},
    {TextKey::YeniOyun, "Новая игра"},
    {TextKey::puanPanelTebrikler, "Поздравляем!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Нужно ещё немного потренироваться!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Слишком мало очков"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Жалкий результат!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Отрицательные очки. Браво!"},
    {TextKey::LevelUp, "Новый уровень!"},
    {TextKey::totalScore, "Очки"},

    {TextKey::votePanel_Title, "Оцените игру"},
    {TextKey::votePanel_Text, "Если вам нравится наша игра, не хотите оценить её в Google Play?"},
    {TextKey::votePanel_buttonIstemiyorum, "Не хочу"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Позже\nНапомнить"},
    {TextKey::votePanel_buttonIstiyorum, "Оценить в Google Play"},

    {TextKey::OyunModeKolay, "легко"},
    {TextKey::OyunModeOrta, "промежуточный"},
    {TextKey::OyunModeZor, "Жесткий"},
    {TextKey::OyunModeUzman, "Эксперт"},

    {TextKey::nasilOynanir, "Как играть"},
    {TextKey::Istatistik, "Статистика"},
    {TextKey::googlePlay, "Google Play Games\nAchievements & Leaderboards"},
    {TextKey::oyunHakkinda, "Об игре"},
    {TextKey::oyVer, "Оценить игру"},
    {TextKey::paylas, "Поделиться"},
    {TextKey::gizlilik, "Конфиденциальность"},
    {TextKey::cikis, "Выйти из игры"},
    {TextKey::dilSecimi, "Языки"},

    {TextKey::NasilOynanirAdim1Text,
     "Судоку;\n"
     "Это игра, в которой нужно найти заранее заданные числа в клетках поля из 9 блоков, 9 строк "
     "и 9 столбцов.\n"
     "В каждом блоке, каждой строке и каждом столбце есть числа от 1 до 9.\n"
     "Каждое число можно использовать только один раз в каждом блоке, столбце и строке."},
    {TextKey::NasilOynanirAdim2Text,
     "Цель игры;\n"
     "Найти недостающие числа в таблице.\n"
     "Чтобы вписать число;\n"
     "Нажмите на клетку, куда хотите его вписать.\n"
     "Блок, строка и столбец этой клетки выделяются другим цветом."},
    {TextKey::NasilOynanirAdim3Text,
     "Затем нажмите нужное число в ряду чисел внизу.\n"
     "Верхнее число — то, что вписывается, нижнее показывает, сколько таких чисел осталось."},
    {TextKey::NasilOynanirAdim4Text,
     "Кнопка «Отменить»\n"
     "Заметив ошибку, вы можете отменить свои ходы кнопкой «Отменить». Заметки отменить нельзя. "
     "Счётчик ходов растёт и при каждой отмене."},
    {TextKey::NasilOynanirAdim5Text,
     "Кнопка «Стереть»\n"
     "Заметив неверное число, вы можете стереть его из выбранной клетки кнопкой «Стереть». В "
     "клетке только с заметками стираются заметки. Каждое стирание тоже увеличивает счётчик ходов."},
    {TextKey::NasilOynanirAdim6Text,
     "Кнопка «Заметка»\n"
     "Чтобы записать предполагаемые числа в выбранную клетку как заметки, включите кнопку "
     "«Заметка»."},
    {TextKey::NasilOynanirAdim7Text,
     "Кнопка «Проверить»;\n"
     "Этой кнопкой решение судоку проверяется вручную. Она показывает неверно вписанные числа."},
    {TextKey::NasilOynanirAdim8Text,
     "Подсказка - 1\n"
     "Кнопка «Лупа» справа вверху записывает числа, которые могут стоять в выбранной клетке, как "
     "«Заметки»."},
    {TextKey::NasilOynanirAdim9Text,
     "Подсказка - 2\n"
     "Кнопка «Лампа» справа вверху показывает число выбранной клетки в ряду чисел внизу и "
     "вписывает верное число."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Условия использования"},
    {TextKey::kapat, "Закрыть"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Сердца закончились!"},
    {TextKey::ReklamIzleOyunuBitir, "Завершить игру"},
    {TextKey::ReklamIzleLambaTitle, "Лампы закончились!"},
    {TextKey::ReklamIzleLambaIptal, "Отмена"},
    {TextKey::ReklamIzleCanDevam, "Смотрите рекламу зарабатывайте сердце"},
    {TextKey::ReklamIzleLambaDevam, "Смотреть рекламу\nПолучить лампу"},
    {TextKey::ReklamKalmadi, "Реклама с наградой закончилась"},

    {TextKey::ToShareKonusu_Str, "Игра судоку"},
    {TextKey::ToShareMesaji_Str,
     "Эта игра судоку очень классная, попробуйте и вы! Нажмите, чтобы скачать."},
    {TextKey::RankaUlasilmiyorTitle, "Чтобы увидеть рейтинг:"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Устройство должно быть подключено к интернету, и на нём должна быть установлена Google "
     "Play Games"},

    {TextKey::ayarlarHataGosterimiText1, "Проверка: Автоматически"},
    {TextKey::ayarlarHataGosterimiText0, "Проверка: Вручную"},
    {TextKey::ayarlarTitresimText1, "Вибрация: Вкл."},
    {TextKey::ayarlarTitresimText0, "Вибрация: Выкл."},
    {TextKey::ayarlarSesText1, "Звук: Вкл."},
    {TextKey::ayarlarSesText0, "Звук: Выкл."},
    {TextKey::ayarlarTemaText1, "Тема: Светлая "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Тема: Тёмная"},
    {TextKey::ayarlarBaslik, "Настройки"},
    {TextKey::ayarlarDilText, "Языки"},

    {TextKey::oynananOyun, "Сыграно игр"},
    {TextKey::kazanilanOyun, "Побед"},
    {TextKey::enIyiZaman, "Лучшее время"},
    {TextKey::basariYuzdesi, "Успех"},
    {TextKey::EnIyiPuan, "Лучший счёт"},
    {TextKey::EnIyiAdim, "Меньше всего ходов"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Скопировано в буфер обмена"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Ваш прогресс не сохраняется."},
    {TextKey::kayitDiskDolu, "Диск заполнен."},
    {TextKey::kayitYazilamiyor, "Невозможно записать файл игры."},
    {TextKey::kayitBaskaKopya, "Файл используется другой копией игры."},
    {TextKey::kayitHatasi, "Не удалось сохранить. Игра продолжает попытки."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Что-то пошло не так"},
    {TextKey::beklenmeyenHataMesaj, "В игре произошла ошибка, но она продолжает работу. Ваш прогресс сохранён."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Ввод головоломки"},
    {TextKey::veriGirisiYeni, "Новый ввод"},
    {TextKey::veriGirisiKoduGoster, "Показать код"},
    {TextKey::veriGirisiSabitIsaretle, "Отметить подсказки"},
    {TextKey::veriGirisiSudokuNo, "Номер головоломки"},
    {TextKey::bankaKontrolBaslik, "Проверка банка"},
    {TextKey::bankaKontrolYukle, "Загрузить"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Реклама"},
    {TextKey::reklamTestEtiketi, "Тестовая реклама"},
    {TextKey::reklamOdulBekle, "Досмотрите до конца, чтобы получить награду"},
    {TextKey::reklamOdulHazir, "Награда получена! Закройте рекламу, чтобы забрать её."},
    {TextKey::reklamIpucu1, "Хотите больше? В уровнях «Промежуточный», «Жесткий» и «Эксперт» по 100 головоломок."},
    {TextKey::reklamIpucu2, "Возвращайтесь каждый день: вас ждёт ежедневная награда — 2 лампы."},
    {TextKey::reklamIpucu3, "Застряли? Лупа запишет возможные цифры клетки в заметки."},
    {TextKey::reklamIpucu4, "Лампа показывает правильную цифру выбранной клетки."},
    {TextKey::reklamIpucu5, "Записывайте идеи: нажмите «Заметка», затем цифры."},
    {TextKey::reklamIzniBaslik, "Ваш выбор рекламы"},
    {TextKey::reklamIzniMetni, "Ninesquare показывает собственную рекламу: советы об игре, нарисованные на этом устройстве. Никакие данные о вас никуда не отправляются.\n\nВы согласны на персонализированную рекламу и контент? Без вашего согласия реклама не показывается, а её награды (сердце, лампы) получить нельзя.\n\nВы можете изменить свой выбор в любое время в разделе «Конфиденциальность»."},
    {TextKey::reklamIzniEvet, "Согласиться"},
    {TextKey::reklamIzniHayir, "Не соглашаться"},
    {TextKey::reklamIzniAyarlari, "Настройки рекламы"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Достижения"},
    {TextKey::gsLeaderboards, "Таблицы лидеров"},
    {TextKey::gsBoardLevel, "Высший уровень"},
    {TextKey::gsBoardScore, "Лучший счёт"},
    {TextKey::gsUnlocked, "Получено"},
    {TextKey::gsNoScores, "Пока нет результатов"},
    {TextKey::gsEasyName, "Лёгкое судоку"},
    {TextKey::gsEasyDesc, "Решите лёгкую головоломку."},
    {TextKey::gsMediumName, "Среднее судоку"},
    {TextKey::gsMediumDesc, "Решите среднюю головоломку."},
    {TextKey::gsHardName, "Сложное судоку"},
    {TextKey::gsHardDesc, "Решите сложную головоломку."},
    {TextKey::gsExpertName, "Судоку для экспертов"},
    {TextKey::gsExpertDesc, "Решите головоломку для экспертов."},
    {TextKey::gsEasyKingName, "Король лёгких судоку"},
    {TextKey::gsEasyKingDesc, "Решите 50 лёгких головоломок."},
    {TextKey::gsMediumKingName, "Король средних судоку"},
    {TextKey::gsMediumKingDesc, "Решите 30 средних головоломок."},
    {TextKey::gsHardKingName, "Король сложных судоку"},
    {TextKey::gsHardKingDesc, "Решите 20 сложных головоломок."},
    {TextKey::gsExpertKingName, "Король судоку для экспертов"},
    {TextKey::gsExpertKingDesc, "Решите 10 головоломок для экспертов."},
    {TextKey::gsLevel3Name, "Уровень 3"},
    {TextKey::gsLevel3Desc, "Достигните 3-го уровня."},
    {TextKey::gsLevel10Name, "Уровень 10"},
    {TextKey::gsLevel10Desc, "Достигните 10-го уровня."},
    {TextKey::gsLevel50Name, "Уровень 50"},
    {TextKey::gsLevel50Desc, "Достигните 50-го уровня."},
    {TextKey::gsScore100kName, "100 000 очков"},
    {TextKey::gsScore100kDesc, "Наберите 100 000 очков в сумме."},
    {TextKey::gsScore250kName, "250 000 очков"},
    {TextKey::gsScore250kDesc, "Наберите 250 000 очков в сумме."},
    {TextKey::gsScore1mName, "1 000 000 очков"},
    {TextKey::gsScore1mDesc, "Наберите 1 000 000 очков в сумме."},
    {TextKey::gsLampCollectorName, "Собиратель ламп"},
    {TextKey::gsLampCollectorDesc, "Соберите 100 ламп."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Шаг"},
    {TextKey::nextStepTip, "«Шаг» показывает самый простой логический ход на поле и называет его. Это бесплатно: пользуйтесь сколько угодно."},
    {TextKey::nextStepRow, "строка {n}"},
    {TextKey::nextStepColumn, "столбец {n}"},
    {TextKey::nextStepBox, "блок {n}"},
    {TextKey::nextStepCell, "строка {row}, столбец {col}"},
    {TextKey::nextStepFullHouse, "Последняя клетка — {unit}: осталась одна пустая клетка, в ней недостающая цифра {digit} ({cell})."},
    {TextKey::nextStepNakedSingle, "Открытая одиночка: для выделенной клетки исключены все остальные цифры, поэтому в ней {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Скрытая одиночка — {unit}: цифра {digit} помещается только в выделенную клетку ({cell})."},
    {TextKey::nextStepPointing, "Указывающая группа — {unit}: цифра {digit} может стоять только на одной линии ({line}), поэтому в других клетках этой линии {digit} быть не может."},
    {TextKey::nextStepClaiming, "Захват блока — {unit}: цифра {digit} может стоять только в одном блоке ({line}), поэтому в других клетках этого блока {digit} быть не может."},
    {TextKey::nextStepNakedPair, "Открытая пара — {unit}: в двух клетках возможны только {digits}, поэтому в других клетках этой группы их быть не может."},
    {TextKey::nextStepHiddenPair, "Скрытая пара — {unit}: {digits} помещаются только в две клетки, поэтому в этих клетках не может быть других цифр."},
    {TextKey::nextStepNakedTriple, "Открытая тройка — {unit}: в трёх клетках возможны только {digits}, поэтому в других клетках этой группы их быть не может."},
    {TextKey::nextStepHiddenTriple, "Скрытая тройка — {unit}: {digits} помещаются только в три клетки, поэтому в этих клетках не может быть других цифр."},
    {TextKey::nextStepNakedQuad, "Открытая четвёрка — {unit}: в четырёх клетках возможны только {digits}, поэтому в других клетках этой группы их быть не может."},
    {TextKey::nextStepHiddenQuad, "Скрытая четвёрка — {unit}: {digits} помещаются только в четыре клетки, поэтому в этих клетках не может быть других цифр."},
    {TextKey::nextStepXWing, "X-Wing — {lines}: цифра {digit} помещается только на тех же пересекающих линиях ({cover}), поэтому в других клетках этих линий {digit} быть не может."},
    {TextKey::nextStepSwordfish, "Рыба-меч — {lines}: цифра {digit} помещается только на тех же пересекающих линиях ({cover}), поэтому в других клетках этих линий {digit} быть не может."},
    {TextKey::nextStepXYWing, "XY-Wing: какую бы цифру ни взяла опорная клетка ({cell}), одно из двух крыльев — {digit}; в клетках, видящих оба крыла, {digit} быть не может."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: опорная клетка ({cell}) или одно из двух крыльев — {digit}; в клетках, видящих все три, {digit} быть не может."},
    {TextKey::nextStepXChain, "X-цепочка: на выделенной цепочке цифра {digit} стоит на одном из двух концов; в клетках, видящих оба конца, {digit} быть не может."},
    {TextKey::nextStepXYChain, "XY-цепочка: на выделенной цепочке клеток с двумя кандидатами один из концов — {digit}; в клетках, видящих оба конца, {digit} быть не может."},
    {TextKey::nextStepWrongDigit, "Эта цифра {digit} не подходит к решению ({cell}). Сотрите её или попробуйте другую."},
    {TextKey::nextStepHiddenMistake, "Одна из цифр на поле не подходит к решению. Нажмите кнопку проверки, чтобы найти её."},
    {TextKey::nextStepNone, "Здесь не осталось логического шага: этой головоломке нужна догадка. Попробуйте лупу или лампу."},
    {TextKey::nextStepSolved, "Все клетки заполнены."},
    {TextKey::nextStepAnd, "{a} и {b}"},
});

// The condition is evaluated during compilation, which is possible because kColumn is constexpr,
// so a column that isComplete rejects stops the build with this message instead of showing up as a
// gap in a running game. Anyone who adds a TextKey should therefore add its Russian entry to the
// table above in the same change. The assertion concerns completeness: a reworded sentence that
// drops a slot such as {digit}, or a label that no longer matches the text quoting it, still has
// to be caught by reading. It stands ahead of the packing step, next to the table it guards.
static_assert(isComplete(kColumn), "every key needs a Russian text");

// Packing takes two passes over the same column. packedBytes(kColumn) first works out the size,
// and that result becomes the template argument of packColumn, which then builds the packed
// object. The size has to be computed here at the call, because a function cannot use its own
// parameter as a template argument. The type of the result depends on that number, so it is
// declared auto and an edited text can change it without any edit on this line. Sizes are in
// bytes, not letters: in UTF-8 the two-letter "да" takes four. Both calls must receive the same
// column, or size and content would disagree.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the one name declared outside the unnamed namespace, so other code reaches the Russian
// texts through it while the table and the packed data stay private. constinit makes the compiler
// reject the definition unless kPacked.view() is a constant expression; the view is thus ready
// before any dynamic initialiser runs, and start-up code in another source file can use it
// whatever the initialisation order. constinit does not imply const, hence both words. A const at
// namespace scope has internal linkage unless an earlier declaration makes it extern, so such a
// declaration must be visible here. kPacked has static storage and lasts as long as the program.
constinit const ColumnView kTextsRus = kPacked.view();

}  // namespace ninesquare::text
