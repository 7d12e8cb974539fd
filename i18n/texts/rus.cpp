// The Russian column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsRus = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Реклама"},
    {TextKey::reklamTestEtiketi, "Тестовая реклама"},
    {TextKey::reklamOdulBekle, "Досмотрите до конца, чтобы получить награду"},
    {TextKey::reklamOdulHazir, "Награда получена! Закройте рекламу, чтобы забрать её."},
    {TextKey::reklamIpucu1, "Хотите больше? В уровнях «Средний», «Сложный» и «Эксперт» по 100 головоломок."},
    {TextKey::reklamIpucu2, "Возвращайтесь каждый день: вас ждёт ежедневная награда — 2 лампы."},
    {TextKey::reklamIpucu3, "Застряли? Лупа запишет возможные цифры клетки в заметки."},
    {TextKey::reklamIpucu4, "Лампа показывает правильную цифру выбранной клетки."},
    {TextKey::reklamIpucu5, "Записывайте идеи: нажмите «Заметка», затем цифры."},
    {TextKey::reklamIzniBaslik, "Ваш выбор рекламы"},
    {TextKey::reklamIzniMetni, "Ninesquare показывает собственную рекламу: советы об игре, нарисованные на этом устройстве. Никакие данные о вас никуда не отправляются.\n\nВы согласны на персонализированную рекламу и контент? Без вашего согласия реклама не показывается, а её награды (сердце, лампы) получить нельзя.\n\nВы можете изменить свой выбор в любое время в разделе «Конфиденциальность»."},
    {TextKey::reklamIzniEvet, "Согласиться"},
    {TextKey::reklamIzniHayir, "Не соглашаться"},
    {TextKey::reklamIzniAyarlari, "Настройки рекламы"},
});

}  // namespace ninesquare::text
