// ConstantValues: the tuning values of the game under their names, in one place. The store
// links are deployment settings (board/deployment_settings.h), read here by name.
#pragma once

#include <cstdint>
#include <string>

namespace ninesquare {

class ConstantValues {
public:
    ConstantValues() = delete;

    static constexpr std::int32_t canSayisi = 5;             // lives at the start; hearts on screen
    static constexpr std::int32_t toplamRakamSayisi = 81;    // cells on the board
    static constexpr std::int32_t suList1_Count = 100;       // puzzles in bank 1 (easy)
    static constexpr std::int32_t suList2_Count = 100;       // puzzles in bank 2 (medium)
    static constexpr std::int32_t suList3_Count = 100;       // puzzles in bank 3 (hard)
    static constexpr std::int32_t suList4_Count = 100;       // puzzles in bank 4 (expert)
    static constexpr std::int32_t OyunSecPanelGorunenOyunButonSayisi = 25;  // puzzle buttons per page
    static constexpr float timerMax = 3600.0f;               // time limit of a game, seconds
    static constexpr float timerLight = 20.0f;               // magnifier cool-down, seconds
    static constexpr std::int32_t puanOyunTabanPuan = 5000;  // base points of a solved puzzle
    static constexpr std::int32_t puanOyunZorlukIleCarpilipEklenecekPuan = 1250;  // per difficulty step
    static constexpr std::int32_t puanCan = 200;             // points per life left
    static constexpr std::int32_t puanLvExpNextLvKatsayisi = 1500;  // next level: 5000 + 1500 x level
    static constexpr std::int32_t oynanOyunSayisininArtirilacagiDeger = 5;  // counted move that records a play
    static constexpr std::int32_t odulYardimLambasiNo = 1;   // reward slot of the lamp stock
    static constexpr std::int32_t odulYardimLambasiOdulMiktari = 2;                  // daily reward lamps
    static constexpr std::int32_t odulReklamIzlemeYardimLambasiOdulMiktari = 3;      // rewarded advert lamps
    static constexpr std::int32_t odulGecisliReklamOdulluIzlemeYardimLambasiOdulMiktari = 1;  // rewarded interstitial
    static constexpr std::int32_t VoteOdulYardimLambasiOdulMiktari = 20;             // one-time rating reward
    static constexpr std::int32_t odulYardimKacinciButtonTiklamdaAlinacak = 5;       // cell press of the daily reward
    static constexpr std::int32_t odulYardimLambasiArsivciDegeri = 100;              // lamp-collector achievement
    static constexpr std::int32_t VoteSCount = 10;     // first rating-counter value that opens the prompt
    static constexpr std::int32_t VoteMaxCount = 30;   // ceiling of the rating counter
    static constexpr std::int32_t nasilOynanir_TotalPageNo = 9;  // pages of the how-to-play tutorial

    // The game's page in the store application (about, rating); hakkindaURL and
    // RateURLAndroid are the same setting.
    static const std::string& hakkindaURL();
    static const std::string& RateURLAndroid();
    // The web address of that page, appended to the share message.
    static const std::string& RateURLEditor();
};

}  // namespace ninesquare
