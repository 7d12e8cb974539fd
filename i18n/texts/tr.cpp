// The Turkish column of the text catalogue. Keys left out show their English text.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// The legal texts keep the English form: two line breaks, the title, a blank line.
constexpr std::string_view kPrivacyPolicy =
    "\n\nGizlilik Politikası\n\n"
    "Yürürlük tarihi: 2026-12-23\n\n"
    "Ninesquare, " NINESQUARE_MAKER_NAME " (\"biz\") tarafından yapılmış bir Sudoku oyunudur. Bu "
    "politika, oyunun neleri sakladığını, nerede sakladığını ve neden hiçbir şeyin cihazınızdan "
    "çıkmadığını açıklar.\n\n"
    "Bilgi Toplama ve Kullanım\n"
    "Oyun adınızı, e-posta adresinizi, konumunuzu ya da başka bir kişisel bilginizi istemez ve "
    "biz hiçbirini toplamayız. Oyunun hatırladıkları (ayarlarınız, ilerlemeniz, seviyeniz ve "
    "puanınız, her bulmacanın rekorları, devam edebileceğiniz yarım kalan oyun ve kişiselleştirilmiş "
    "reklamlarla ilgili seçiminiz) yalnızca cihazınızdaki yerel bir dosyada tutulur: masaüstü "
    "sürümünde oyunun kendine ait küçük bir SQLite veritabanında, tarayıcı sürümünde ise "
    "tarayıcının bu site için ayırdığı yerel depolamada. Bu bilgiler bize ya da başka birine asla "
    "gönderilmez; oyunun verilerini cihazınızdan silmek onları da siler.\n"
    "Paylaşım yalnızca siz istediğinizde olur: masaüstünde 'Paylaş' kısa bir mesajı ve oyunun "
    "mağaza sayfasının bağlantısını panonuza kopyalar, tarayıcı sürümünde ise bunları cihazınızın "
    "paylaşma işlevine verir. Yalnızca sizin gönderdiğiniz yere giderler.\n\n"
    "Çerezler\n"
    "Oyun çerez kullanmaz ve hiçbir reklam kimliğini okumaz. Tarayıcı sürümü verilerini "
    "tarayıcının bu site için ayırdığı yerel depolamada tutar; bu veriler cihazınızda kalır.\n\n"
    "Hizmet Sağlayıcılar\n"
    "Oyun başka şirketlerin hiçbir hizmetini kullanmaz. Reklamları ve oyun hizmeti oyunun "
    "kendisine aittir ve cihazınızda çalışır:\n"
    "- Reklamlar: oyun yalnızca kendi tanıtımlarını gösterir (oyunun özellikleri, diğer zorluklar "
    "ve günlük lambalar hakkında ipuçları); bunları oyun kendisi çizer. Hiçbir reklam ağına "
    "bağlanılmaz, hiçbir reklam kimliği okunmaz ve sizinle ilgili hiçbir şey bir yere "
    "gönderilmez. Oyun, kişiselleştirilmiş veriye, reklamlara ve içeriğe onay verip "
    "vermediğinizi sorar ve seçiminizi yerel dosyasında saklar. Onay vermezseniz ödüllü reklamlar "
    "sunulmaz ve ödülleri kazanılamaz.\n"
    "- Oyun hizmeti: başarılar ve sıralamalar, oyunun kendine ait yerel bir oyun hizmetinde, bu "
    "bilgisayarda oyunun verilerinin yanında ayrı bir dosyada, sistem kullanıcı adınızla (ya da "
    "kurulumun belirlediği bir görünen adla) tutulur. Hiçbir şey bir yere gönderilmez; oyunun "
    "verilerini silmek bunları da siler.\n\n"
    "Güvenlik\n"
    "Oyun verileriniz cihazınızda kalır ve ekran kilidi, kullanıcı hesapları gibi cihazınızın "
    "kendi güvenlik önlemleriyle korunur. Dosyalar şifrelenmez ve hassas bir şey içermez: "
    "ayarlar, puanlar, başarılar ve yarım kalan bir oyunun tahtası. Oyun internet üzerinden hiçbir "
    "şey göndermez, bu yüzden yolda okunabilecek bir şey yoktur. Yine de hiçbir saklama yöntemi "
    "tamamen güvenli değildir; bu nedenle mutlak güvenlik sözü veremeyiz.\n\n"
    "Diğer Sitelere Bağlantılar\n"
    "'Oyun Hakkında' ve 'Oy Ver' oyunun mağaza sayfasını açar. O sayfa bizim tarafımızdan "
    "işletilmez ve kendi gizlilik politikası vardır; neler topladığı üzerinde bir denetimimiz "
    "yoktur, politikasını okumanızı öneririz. Oyunun kendisi orada çerez bırakmaz.\n\n"
    "Çocukların Gizliliği\n"
    "Oyun kimseye yaşını ya da kişisel bilgilerini sormaz; 13 yaşından küçük çocuklardan ya da "
    "başka birinden bilerek hiçbir kişisel bilgi toplamayız. Bir çocuğun oyunda yaptığı hiçbir şey "
    "cihazdan çıkmaz. Ebeveyn ya da veli olarak bu konuda bir sorunuz varsa bize yazın, "
    "memnuniyetle yardımcı oluruz.\n\n"
    "Bu Gizlilik Politikasındaki Değişiklikler\n"
    "Bu politikayı zaman zaman güncelleyebiliriz. Yeni bir sürüm oyunun bir güncellemesiyle gelir "
    "ve yeni bir yürürlük tarihi taşır; bu yüzden arada bir göz atın. Değişiklikler gösterdikleri "
    "tarihte yürürlüğe girer.\n\n"
    "Bize Ulaşın\n"
    "Bu gizlilik politikası hakkında bir sorunuz ya da öneriniz varsa bize "
    NINESQUARE_CONTACT_ADDRESS " adresinden yazın.";

// Adjacent literals are joined at compile time, and the two macros take part in that, so each must
// expand to a string literal. A source line break adds nothing to the text: a sentence running
// over two fragments needs its own space at the end of the first, and only the written \n breaks a
// line. One \n follows a section heading, two end a section. The quoted 'Oyun Hakkında' and 'Oy
// Ver' repeat the labels under oyunHakkinda and oyVer in the column below, so a renamed label must
// be renamed here too. The text ties changes to the effective date it shows, so a new wording
// needs a new date.
constexpr std::string_view kTermsOfUse =
    "\n\nŞartlar ve Koşullar\n\n"
    "Yürürlük tarihi: 2026-12-23\n\n"
    "Bu şartlar, " NINESQUARE_MAKER_NAME " (\"biz\") tarafından yapılmış bir Sudoku oyunu olan "
    "Ninesquare'i kurduğunuzda ya da oynadığınızda geçerlidir. Lütfen oynamadan önce okuyun; "
    "kabul etmiyorsanız oyunu kullanmayın.\n\n"
    "Oyunun Kullanımı ve Kopyalanması\n"
    "Oyunu kendi cihazlarınıza kurup oynayabilirsiniz. Oyun, bulmacaları, resimleri ve metinleri "
    "bize aittir. Yazılı iznimiz olmadan oyunu ya da bir parçasını satamaz, kopyalarını "
    "dağıtamaz, değiştirilmiş bir sürümünü bizimmiş gibi sunamaz, oyunun ya da bizim adımızı "
    "yapmadığımız veya desteklemediğimiz bir şeyi bizim yaptığımızı düşündürecek biçimde "
    "kullanamazsınız.\n\n"
    "İlerlemeniz\n"
    "Oyun ayarlarını, ilerlemenizi, rekorları ve kayıtlı oyunu cihazınızdaki yerel bir dosyada, "
    "başarıları ve sıralamaları ise onun yanındaki ayrı bir dosyada tutar (gizlilik politikasına "
    "bakın). Bu dosyalar ya da oyunun verileri silinirse ilerlemeniz kaybolur ve onu geri "
    "getiremeyiz.\n\n"
    "Reklamlar ve Oyun Hizmeti\n"
    "Oyun internet bağlantısı olmadan oynanır. Reklamları oyunun kendi tanıtımlarıdır; başarılar "
    "ve sıralamalar cihazınızdaki yerel bir oyun hizmetinde tutulur. İkisi de bağlantı gerektirmez "
    "ve başka bir şirketi içermez. Reklamlardan gelen ödüller yalnızca onay verdiğinizde ve ödüllü "
    "bir reklam sunulduğunda kazanılabilir. Yalnızca 'Oyun Hakkında' ve 'Oy Ver' ile açılan "
    "mağaza sayfası bağlantı gerektirir.\n\n"
    "Garanti Yoktur\n"
    "Oyunu özenle yapıyoruz, ancak oyun olduğu gibi, hiçbir garanti olmadan sunulur. Yasanın izin "
    "verdiği ölçüde, kaybolan ilerleme gibi oyunun kullanımından doğan hiçbir kayıptan sorumlu "
    "değiliz. Oyunu her zaman değiştirebilir, geliştirebilir ya da sunmayı bırakabiliriz.\n\n"
    "Bu Şartlardaki Değişiklikler\n"
    "Bu şartları zaman zaman güncelleyebiliriz. Yeni bir sürüm oyunun bir güncellemesiyle gelir ve "
    "yeni bir yürürlük tarihi taşır; bu yüzden arada bir göz atın. Değişiklikler gösterdikleri "
    "tarihte yürürlüğe girer.\n\n"
    "Bize Ulaşın\n"
    "Bu şartlar hakkında bir sorunuz ya da öneriniz varsa bize " NINESQUARE_CONTACT_ADDRESS
    " adresinden yazın.";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Kişiselleştirilmiş veriye, reklamlara ve içeriğe onay vermezseniz ya da sağlayıcıları "
    "kapatırsanız ödüllü reklamlar görünmez.\r\n\r\n"
    "Bu reklamların ödülleri de kazanılamaz.";

// The names in braces, such as {unit} or {digit}, are placeholders and stay untranslated; only
// their place in the sentence follows Turkish word order. The sentences put a separate word after
// them ("{unit} içinde", "{digit} olur") instead of a case ending, because the ending would depend
// on the inserted value: 5 takes 5'i but 6 takes 6'yı, and "4. satır" becomes "4. satırı" but "4.
// kutu" becomes "4. kutuyu". Keep that form when rewording. Row, column and box numbers are
// ordinals here, written with a dot, so 4 gives "4. satır". A \n inside a label splits it over two
// lines.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Devam"},
    {TextKey::GameOverFaild, "Sudoku Başarısız."},
    {TextKey::GameOverBasarili, "Sudoku Tamamlandı."},
    {TextKey::TimeOver, "Süre Doldu!"},
    {TextKey::odulAldiniz, "Günlük Ödül."},
    {TextKey::reklamIzlemeOduluAldiniz, "Reklam Ödülü"},
    {TextKey::Del, "Sil"},
    {TextKey::Not, "Not"},
    {TextKey::Start, "Başla"},
    {TextKey::NameGuest, "Misafir"},
    {TextKey::hamle, "Hamle"},

    {TextKey::SonOyunaDevamTitle, "Yarım Kalan Oyun Bulundu."},
    {TextKey::SonOyunaDevamText, "Oyuna devam etmek ister misiniz?"},
    {TextKey::FarkliOyun, "Farklı Oyun"},
    {TextKey::Evet, "Evet"},
    {TextKey::ayniOyunTekrarOyna, "Aynı Oyun Yeniden Başlatılacak"},
    {TextKey::Iptal, "İptal"},
    {TextKey::Tekrarla, "Tekrarla"},

    {TextKey::puanPanelOyun, "Oyun Tamamlama"},
    {TextKey::puanPanelZorluk, "Zorluk"},
    {TextKey::puanPanelCan, "Kalan Can"},
    {TextKey::puanPanelOyunSuresi, "Oyun Süresi"},
    {TextKey::puanPanelKazanilan, "Kazanılan Puan"},
    {TextKey::TekrarOyna, "Aynı Oyun"},
    {TextKey::YeniOyun, "Yeni Oyun"},
    {TextKey::puanPanelTebrikler, "Tebrikler!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Biraz daha çalışmalısınız!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Çok Az Puan Aldınız"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Çok Sefil Bir Puan Aldınız!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Eksi puan aldınız. Bravo!"},
    {TextKey::LevelUp, "Seviye Atladınız"},
    {TextKey::totalScore, "Puan"},

    {TextKey::votePanel_Title, "Oyunu Oyla"},
    {TextKey::votePanel_Text,
     "Oyunumuzu beğendiyseniz, Google Play'de puan verip değerlendirmek ister misiniz?"},
    {TextKey::votePanel_buttonIstemiyorum, "İstemiyorum"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Daha Sonra\nHatırlat"},
    {TextKey::votePanel_buttonIstiyorum, "Google Play'de Oy Vermek İstiyorum"},

    {TextKey::OyunModeKolay, "Kolay"},
    {TextKey::OyunModeOrta, "Normal"},
    {TextKey::OyunModeZor, "Zor"},
    {TextKey::OyunModeUzman, "Uzman"},

    {TextKey::nasilOynanir, "Nasıl Oynanır"},
    {TextKey::Istatistik, "İstatistik"},
    {TextKey::googlePlay, "Google Play Games\nBaşarılar ve Sıralamalar"},
    {TextKey::oyunHakkinda, "Oyun Hakkında"},
    {TextKey::oyVer, "Oy Ver"},
    {TextKey::paylas, "Paylaş"},
    {TextKey::gizlilik, "Gizlilik Politikası"},
    {TextKey::cikis, "Oyundan Çık"},
    {TextKey::dilSecimi, "Diller"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku;\n"
     "9 blok, 9 satır ve 9 sütundan oluşan kutulara önceden yazılmış rakamları bulma oyunudur.\n"
     "Her blokta, her satırda ve her sütunda 1-9 arası rakamlar bulunur.\n"
     "Bir rakam her blokta, her sütunda ve her satırda yalnızca bir kez kullanılabilir."},
    {TextKey::NasilOynanirAdim2Text,
     "Oyunun amacı;\n"
     "Tablodaki eksik rakamları bulmaktır.\n"
     "Tahmin için;\n"
     "Rakam girilecek kutu tıklanarak seçilir.\n"
     "Kutunun bulunduğu blok, satır ve sütun farklı renklerde gösterilir."},
    {TextKey::NasilOynanirAdim3Text,
     "Girilecek rakam, aşağıdaki rakam grubundan tıklanarak girilir.\n"
     "Üstteki rakam girilecek rakamı, alttaki rakam ise o rakamdan kaç tane kaldığını gösterir."},
    {TextKey::NasilOynanirAdim4Text,
     "Geri Al Butonu\n"
     "Hata yaptığınızı fark ettiğinizde 'Geri Al' butonu ile hamlelerinizi geri alabilirsiniz. "
     "Not olarak yazılanlar geri alınamaz. Hamle Sayısı her geri almada artmaya devam eder."},
    {TextKey::NasilOynanirAdim5Text,
     "Sil Butonu\n"
     "Yanlış bir rakam girdiğinizi fark ettiğinizde kutuyu seçip 'Sil' butonu ile rakamı "
     "silebilirsiniz. Boş bir kutuda notlar silinir. Her silme de Hamle Sayısını artırır."},
    {TextKey::NasilOynanirAdim6Text,
     "Not Butonu\n"
     "Seçili kutuya tahmin rakamlarını not olarak yazmak için 'Not' butonu seçilmelidir."},
    {TextKey::NasilOynanirAdim7Text,
     "Kontrol Butonu;\n"
     "Sudoku çözümü bu buton ile elle kontrol edilir. Yanlış girilen rakamları görmenizi sağlar."},
    {TextKey::NasilOynanirAdim8Text,
     "Yardım Butonu - 1\n"
     "Sağ üstteki 'Büyüteç' butonu ile seçili kutuya yazılabilecek rakamlar 'Not' olarak "
     "gösterilir."},
    {TextKey::NasilOynanirAdim9Text,
     "Yardım Butonu - 2\n"
     "Sağ üstteki 'Lamba' butonu ile seçili kutunun rakamı alttaki rakam grubunda gösterilir ve "
     "doğru rakam girilir."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Şartlar ve Koşullar"},
    {TextKey::kapat, "Kapat"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Canınız Kalmadı!"},
    {TextKey::ReklamIzleOyunuBitir, "Oyunu Bitir"},
    {TextKey::ReklamIzleLambaTitle, "Lambanız Kalmadı!"},
    {TextKey::ReklamIzleLambaIptal, "İptal"},
    {TextKey::ReklamIzleCanDevam, "Reklam İzle\nCan Kazan"},
    {TextKey::ReklamIzleLambaDevam, "Reklam İzle\nLamba Kazan"},
    {TextKey::ReklamKalmadi, "Ödüllü Reklam Kalmadı"},

    {TextKey::ToShareKonusu_Str, "Sudoku Oyunu"},
    {TextKey::ToShareMesaji_Str,
     "Bu Sudoku oyunu çok güzel. Sen de oynamalısın. İndirmek için tıkla."},
    {TextKey::RankaUlasilmiyorTitle, "Sıralamayı görmek için;"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Cihazınız internete bağlı olmalı ve cihazınızda Google Play Games yüklü olmalıdır"},

    {TextKey::ayarlarHataGosterimiText1, "Sudoku Kontrolü: Otomatik"},
    {TextKey::ayarlarHataGosterimiText0, "Sudoku Kontrolü: Elle"},
    {TextKey::ayarlarTitresimText1, "Titreşim: Açık"},
    {TextKey::ayarlarTitresimText0, "Titreşim: Kapalı"},
    {TextKey::ayarlarSesText1, "Ses: Açık"},
    {TextKey::ayarlarSesText0, "Ses: Kapalı"},
    {TextKey::ayarlarTemaText1, "Tema: Beyaz "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Tema: Koyu"},
    {TextKey::ayarlarBaslik, "Ayarlar"},
    {TextKey::ayarlarDilText, "Diller"},

    {TextKey::oynananOyun, "Oynanan Oyun"},
    {TextKey::kazanilanOyun, "Kazanılan Oyun"},
    {TextKey::enIyiZaman, "En İyi Süre"},
    {TextKey::basariYuzdesi, "Başarı"},
    {TextKey::EnIyiPuan, "En İyi Puan"},
    {TextKey::EnIyiAdim, "En İyi Hamle"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Panoya kopyalandı"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "İlerlemeniz kaydedilmiyor."},
    {TextKey::kayitDiskDolu, "Disk dolu."},
    {TextKey::kayitYazilamiyor, "Oyunun dosyasına yazılamıyor."},
    {TextKey::kayitBaskaKopya, "Oyunun başka bir kopyası dosyayı kullanıyor."},
    {TextKey::kayitHatasi, "Kayıt başarısız. Oyun denemeye devam ediyor."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Bir şeyler ters gitti"},
    {TextKey::beklenmeyenHataMesaj, "Oyun bir hatayla karşılaştı ve devam etti. İlerlemeniz korunuyor."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Bulmaca girişi"},
    {TextKey::veriGirisiYeni, "Yeni giriş"},
    {TextKey::veriGirisiKoduGoster, "Kodu göster"},
    {TextKey::veriGirisiSabitIsaretle, "Sabitleri işaretle"},
    {TextKey::veriGirisiSudokuNo, "Bulmaca numarası"},
    {TextKey::bankaKontrolBaslik, "Bulmaca bankası denetimi"},
    {TextKey::bankaKontrolYukle, "Yükle"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Reklam"},
    {TextKey::reklamTestEtiketi, "Test Reklamı"},
    {TextKey::reklamOdulBekle, "Ödülü kazanmak için sonuna kadar izleyin"},
    {TextKey::reklamOdulHazir, "Ödül kazanıldı! Almak için reklamı kapatın."},
    {TextKey::reklamIpucu1, "Daha fazlasına hazır mısınız? Normal, Zor ve Uzman seviyelerinde 100'er bulmaca var."},
    {TextKey::reklamIpucu2, "Her gün gelin: sizi 2 lambalık günlük ödül bekliyor."},
    {TextKey::reklamIpucu3, "Takıldınız mı? Büyüteç bir hücrenin olası rakamlarını not olarak yazar."},
    {TextKey::reklamIpucu4, "Lamba, seçili hücrenin doğru rakamını gösterir."},
    {TextKey::reklamIpucu5, "Fikirlerinizi not alın: Not'a, sonra rakamlara basın."},
    {TextKey::reklamIzniBaslik, "Reklam Tercihiniz"},
    {TextKey::reklamIzniMetni, "Ninesquare kendi reklamlarını gösterir: bu cihazda çizilen oyun ipuçları. Sizinle ilgili hiçbir şey hiçbir yere gönderilmez.\n\nKişiselleştirilmiş reklamlara ve içeriğe izin veriyor musunuz? İzniniz olmadan reklam gösterilmez ve reklam ödülleri (bir kalp, lambalar) kazanılamaz.\n\nTercihinizi istediğiniz zaman menüdeki Gizlilik Politikası bölümünden değiştirebilirsiniz."},
    {TextKey::reklamIzniEvet, "İzin Ver"},
    {TextKey::reklamIzniHayir, "İzin Verme"},
    {TextKey::reklamIzniAyarlari, "Reklam Tercihleri"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Başarımlar"},
    {TextKey::gsLeaderboards, "Liderlik Tabloları"},
    {TextKey::gsBoardLevel, "En Yüksek Seviye"},
    {TextKey::gsBoardScore, "En Yüksek Puan"},
    {TextKey::gsUnlocked, "Kazanıldı"},
    {TextKey::gsNoScores, "Henüz puan yok"},
    {TextKey::gsEasyName, "Kolay Sudoku"},
    {TextKey::gsEasyDesc, "Kolay bir bulmaca çöz."},
    {TextKey::gsMediumName, "Orta Sudoku"},
    {TextKey::gsMediumDesc, "Orta bir bulmaca çöz."},
    {TextKey::gsHardName, "Zor Sudoku"},
    {TextKey::gsHardDesc, "Zor bir bulmaca çöz."},
    {TextKey::gsExpertName, "Uzman Sudoku"},
    {TextKey::gsExpertDesc, "Uzman bir bulmaca çöz."},
    {TextKey::gsEasyKingName, "Kolay Sudoku Kralı"},
    {TextKey::gsEasyKingDesc, "50 kolay bulmaca çöz."},
    {TextKey::gsMediumKingName, "Orta Sudoku Kralı"},
    {TextKey::gsMediumKingDesc, "30 orta bulmaca çöz."},
    {TextKey::gsHardKingName, "Zor Sudoku Kralı"},
    {TextKey::gsHardKingDesc, "20 zor bulmaca çöz."},
    {TextKey::gsExpertKingName, "Uzman Sudoku Kralı"},
    {TextKey::gsExpertKingDesc, "10 uzman bulmaca çöz."},
    {TextKey::gsLevel3Name, "Seviye 3"},
    {TextKey::gsLevel3Desc, "3. seviyeye ulaş."},
    {TextKey::gsLevel10Name, "Seviye 10"},
    {TextKey::gsLevel10Desc, "10. seviyeye ulaş."},
    {TextKey::gsLevel50Name, "Seviye 50"},
    {TextKey::gsLevel50Desc, "50. seviyeye ulaş."},
    {TextKey::gsScore100kName, "100.000 Puan"},
    {TextKey::gsScore100kDesc, "Toplam 100.000 puana ulaş."},
    {TextKey::gsScore250kName, "250.000 Puan"},
    {TextKey::gsScore250kDesc, "Toplam 250.000 puana ulaş."},
    {TextKey::gsScore1mName, "1.000.000 Puan"},
    {TextKey::gsScore1mDesc, "Toplam 1.000.000 puana ulaş."},
    {TextKey::gsLampCollectorName, "Lamba Koleksiyoncusu"},
    {TextKey::gsLampCollectorDesc, "100 lambaya sahip ol."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Adım"},
    {TextKey::nextStepTip, "Adım, tahtadaki en kolay çıkarımı gösterir ve adını söyler. Ücretsizdir: dilediğiniz kadar kullanın."},
    {TextKey::nextStepRow, "{n}. satır"},
    {TextKey::nextStepColumn, "{n}. sütun"},
    {TextKey::nextStepBox, "{n}. kutu"},
    {TextKey::nextStepCell, "{row}. satır, {col}. sütun"},
    {TextKey::nextStepFullHouse, "Son boşluk: {unit} içinde tek boş hücre kaldı; eksik olan {digit} oraya gelir ({cell})."},
    {TextKey::nextStepNakedSingle, "Tek aday: vurgulanan hücre için diğer tüm rakamlar elendi; bu yüzden {digit} olur ({cell})."},
    {TextKey::nextStepHiddenSingle, "Gizli tek: {unit} içinde {digit} yalnızca vurgulanan hücreye sığar ({cell})."},
    {TextKey::nextStepPointing, "İşaret eden: {unit} içinde {digit} yalnızca {line} üzerinde olabilir; bu yüzden {line} içindeki başka hücreler {digit} alamaz."},
    {TextKey::nextStepClaiming, "Sahiplenen: {unit} içinde {digit} yalnızca {line} içinde olabilir; bu yüzden {line} içindeki başka hücreler {digit} alamaz."},
    {TextKey::nextStepNakedPair, "Açık ikili: {unit} içinde iki hücre yalnızca {digits} alabilir; {unit} içindeki başka hücreler bunları alamaz."},
    {TextKey::nextStepHiddenPair, "Gizli ikili: {unit} içinde {digits} yalnızca iki hücreye sığar; bu hücreler başka rakam alamaz."},
    {TextKey::nextStepNakedTriple, "Açık üçlü: {unit} içinde üç hücre yalnızca {digits} alabilir; {unit} içindeki başka hücreler bunları alamaz."},
    {TextKey::nextStepHiddenTriple, "Gizli üçlü: {unit} içinde {digits} yalnızca üç hücreye sığar; bu hücreler başka rakam alamaz."},
    {TextKey::nextStepNakedQuad, "Açık dörtlü: {unit} içinde dört hücre yalnızca {digits} alabilir; {unit} içindeki başka hücreler bunları alamaz."},
    {TextKey::nextStepHiddenQuad, "Gizli dörtlü: {unit} içinde {digits} yalnızca dört hücreye sığar; bu hücreler başka rakam alamaz."},
    {TextKey::nextStepXWing, "X-Wing: {lines} içinde {digit} yalnızca {cover} üzerinde olabilir; bu yüzden {cover} içindeki başka hücreler {digit} alamaz."},
    {TextKey::nextStepSwordfish, "Kılıçbalığı: {lines} içinde {digit} yalnızca {cover} üzerinde olabilir; bu yüzden {cover} içindeki başka hücreler {digit} alamaz."},
    {TextKey::nextStepXYWing, "XY-Wing: pivot ({cell}) hangi rakamı alırsa alsın iki kanattan biri {digit} olur; iki kanadı da gören hücreler {digit} alamaz."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: pivot ({cell}) ya da iki kanadından biri {digit} olmalı; üçünü de gören hücreler {digit} alamaz."},
    {TextKey::nextStepXChain, "X-zinciri: vurgulanan zincirde {digit} iki uçtan birindedir; iki ucu da gören hücreler {digit} alamaz."},
    {TextKey::nextStepXYChain, "XY-zinciri: iki adaylı hücrelerden oluşan vurgulanan zincirde uçlardan biri {digit} olur; iki ucu da gören hücreler {digit} alamaz."},
    {TextKey::nextStepWrongDigit, "Bu {digit} çözüme uymuyor ({cell}). Silin ya da başka bir rakam deneyin."},
    {TextKey::nextStepHiddenMistake, "Tahtadaki bir rakam çözüme uymuyor. Bulmak için kontrol düğmesine basın."},
    {TextKey::nextStepNone, "Burada gösterilecek bir mantık adımı kalmadı: bu bulmaca tahmin gerektiriyor. Büyüteci ya da lambayı deneyin."},
    {TextKey::nextStepSolved, "Tüm hücreler dolu."},
    {TextKey::nextStepAnd, "{a} ve {b}"},
});

// The check runs while compiling, which is possible because kColumn is constexpr. A new TextKey
// without a row in the list above therefore stops the build at this line, and the text has to be
// added before the program can be built again. It looks at completeness only: a wrong translation
// or a misspelt placeholder in braces passes unnoticed, so those need to be compared with the code
// that fills them in. It stands ahead of the packing so that a gap is reported with this message
// close to the list that has to be mended.
static_assert(isComplete(kColumn), "every key needs a Turkish text");

// The column goes through two passes. packedBytes(kColumn) first works out a size, which becomes
// the template argument and so fixes the type of the result; packColumn then builds that result
// from the same column. A template argument must be a constant, so kColumn has to stay constexpr,
// and both calls must be given the same column or the size would not belong to the texts. Nothing
// here is sized by hand: a longer text changes the number by itself. Letters are no measure of
// that size, since in UTF-8 "İptal" has five letters but six bytes, the dotted capital taking two.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// This is the only name the file offers to the rest of the program; the texts, the column and the
// packed form stay in the unnamed namespace. A const at namespace scope is private to its file
// unless an extern declaration of it is visible first, so one of the included headers must keep
// declaring it for other files to link to it. constinit makes the build fail if the view cannot be
// computed at compile time, so code running in another file's static initialiser can already read
// it. kPacked has static storage and lasts as long as the program, so the view may refer to it.
constinit const ColumnView kTextsTr = kPacked.view();

}  // namespace ninesquare::text
