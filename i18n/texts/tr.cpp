// The Turkish column of the text catalogue. Keys left out show their English text.
#include "i18n/text_column.h"

namespace ninesquare::text {

constinit const TextColumn kTextsTr = makeTextColumn({
    // one entry per translated key, for example {TextKey::Evet, "..."},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Reklam"},
    {TextKey::reklamTestEtiketi, "Test Reklamı"},
    {TextKey::reklamOdulBekle, "Ödülü kazanmak için sonuna kadar izleyin"},
    {TextKey::reklamOdulHazir, "Ödül kazanıldı! Almak için reklamı kapatın."},
    {TextKey::reklamIpucu1, "Daha fazlasına hazır mısınız? Orta, Zor ve Uzman seviyelerinde 100'er bulmaca var."},
    {TextKey::reklamIpucu2, "Her gün gelin: sizi 2 lambalık günlük ödül bekliyor."},
    {TextKey::reklamIpucu3, "Takıldınız mı? Büyüteç bir hücrenin olası rakamlarını not olarak yazar."},
    {TextKey::reklamIpucu4, "Lamba, seçili hücrenin doğru rakamını gösterir."},
    {TextKey::reklamIpucu5, "Fikirlerinizi not alın: Not'a, sonra rakamlara basın."},
    {TextKey::reklamIzniBaslik, "Reklam Tercihiniz"},
    {TextKey::reklamIzniMetni, "Ninesquare kendi reklamlarını gösterir: bu cihazda çizilen oyun ipuçları. Sizinle ilgili hiçbir şey hiçbir yere gönderilmez.\n\nKişiselleştirilmiş reklamlara ve içeriğe izin veriyor musunuz? İzniniz olmadan reklam gösterilmez ve reklam ödülleri (bir kalp, lambalar) kazanılamaz.\n\nTercihinizi istediğiniz zaman Gizlilik bölümünden değiştirebilirsiniz."},
    {TextKey::reklamIzniEvet, "İzin Ver"},
    {TextKey::reklamIzniHayir, "İzin Verme"},
    {TextKey::reklamIzniAyarlari, "Reklam Tercihleri"},
});

}  // namespace ninesquare::text
