// Cell selection: selecting a cell repaints the board around it, sets the controls it allows and
// counts the press towards the daily reward.
#include "play/game_oyna.h"

#include "board/records.h"
#include "board/constant_values.h"
#include "storage/player_prefs_manager.h"

#include <cstdio>

namespace ninesquare {

namespace {

// "MMddyy": two-digit month, day and year of the device's local date.
std::string formatMMddyy(const LocalDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", d.month % 100, d.day % 100, d.year % 100);
    return buf;
}

}  // namespace

const std::vector<GameOyna::CellParts>& GameOyna::cellParts() {
    std::size_t count = 0;
    scene().forEachWithTag("ButtonRakam", [&count](GameObject&) { ++count; });
    if (count != cellParts_.size()) {
        cellParts_.clear();
        for (GameObject* c : cells()) {
            CellParts part{c, &record(*c), c->getComponent<Image>(), digitLabel(*c), {}};
            if (GameObject* notes = c->child(1))
                for (std::size_t k = 0; k < part.notes.size(); ++k) part.notes[k] = textOf(notes->child(k));
            cellParts_.push_back(part);
        }
    }
    return cellParts_;
}

void GameOyna::ButtonRakamBasildi(int BttnrakamId) {
    // 1. The pad's colours, sprites and availability come back from the remaining counts.
    AlttakiRakamlariYerlestir();

    // 2. The fifth cell press of this scene checks the daily reward, once per calendar date.
    ++buttonRakamBasildiSayisi;
    if (buttonRakamBasildiSayisi == ConstantValues::odulYardimKacinciButtonTiklamdaAlinacak) {
        geciciStr = formatMMddyy(scene().device().localDate());
        if (geciciStr != PlayerPrefsManager::GetGunlukOdul(ConstantValues::odulYardimLambasiNo)) {
            PlayerPrefsManager::SetGunlukOdul(ConstantValues::odulYardimLambasiNo, geciciStr);
            odulYardimLambasiAl(gunlukOduluAldiniz_Str, Devam_Str, "odulResimliDevam",
                                ConstantValues::odulYardimLambasiNo,
                                ConstantValues::odulYardimLambasiOdulMiktari);
        }
    }

    // 3. A lamp used on the selected cell stays used while that cell stays selected.
    buttonId = BttnrakamId;
    if (seciliButton == nullptr || record(*seciliButton).buttonId != BttnrakamId)
        odulluLambaButtonBasildiKontrolu = false;

    // 4. Select.
    GameObject* selected = nullptr;
    for (const CellParts& part : cellParts())
        if (part.rec->buttonId == BttnrakamId) selected = part.cell;
    if (selected == nullptr) return;
    seciliButton = selected;
    const ButtonRakam& s = record(*selected);
    buttonX = s.buttonX;
    buttonY = s.buttonY;
    buttonPanel = s.buttonPanel;
    fire(selected, "etkilendi");
    Image* selImage = imageOf(selected);
    if (selImage != nullptr) {
        selImage->setColor(colorTiklananRakamButton);
        if (notButtonAktifMi || anyNoteShown(*selected))
            selImage->setSprite(buttonSpriteDefault);
        else
            selImage->setSprite(buttonSpriteSecili);
    }

    // 5. Paint every cell against the selection, passes A to D one cell at a time.
    const bool automatic = hataliGosterilsinIsOn != 0;
    const bool digitMode = s.buttonDeger != 0 && (!s.buttonHataliRakammi || hataliGosterilsinIsOn == 0);
    for (const CellParts& part : cellParts()) {
        GameObject* cell = part.cell;
        const ButtonRakam& c = *part.rec;
        const bool isS = c.buttonId == s.buttonId;
        Image* image = part.image;
        Text* label = part.label;
        const bool shown = hataliGosterilsinIsOn == 1 || c.buttonHataliRakammGosterildiMi;

        // Pass A: the base look.
        if (!isS) {
            image->setColor(colorDefaultRakamButton);
            image->setSprite(buttonSpriteDefault);
            if (c.buttonDeger == 0) {
                setDigitColor(label, colorDefaultRakamText);
            } else if (c.buttonGorunuyormuEnBastan) {
                setDigitColor(label, colorSabitRakamText);
            } else if (c.buttonDeger == c.buttonIlkDeger) {
                setDigitColor(label, colorGirilenRakamText);
            } else if (automatic || c.buttonHataliRakammGosterildiMi) {
                markDigitWrong(label);
                image->setSprite(notButtonAktifMi ? buttonSpriteDefault : buttonSpriteSecili);
            } else {
                setDigitColor(label, colorGirilenRakamText);
            }
        }

        // Pass B: relations to the selected cell.
        if (digitMode) {
            if (c.buttonDeger == s.buttonDeger) {
                if (!isS) image->setColor(colorTiklananRakamAyniRakamliButton);
                image->setSprite(buttonSpriteSecili);
            } else if (c.buttonX == s.buttonX || c.buttonY == s.buttonY) {
                image->setColor(colorTiklananRakamAyniRakamliBaglantiliButton);
            }
        } else if (c.buttonX == s.buttonX || c.buttonY == s.buttonY || c.buttonPanel == s.buttonPanel) {
            if (!isS) image->setColor(colorTiklananRakamBaglantiliButton);
            if (c.buttonHataliRakammi && shown) {
                fire(cell, "etkilendi");
                image->setSprite(buttonSpriteSecili);
                markDigitWrong(label);
            }
        }

        // Pass C: wrong digits that match the selected digit.
        if (c.buttonHataliRakammi && c.buttonDeger == s.buttonDeger && shown) {
            fire(cell, "etkilendi");
            image->setSprite(buttonSpriteSecili);
            markDigitWrong(label);
        }
        if (s.buttonHataliRakammi && c.buttonDeger == s.buttonDeger &&
            (hataliGosterilsinIsOn == 1 || c.buttonHataliRakammGosterildiMi)) {
            image->setSprite(buttonSpriteSecili);
            if (c.buttonHataliRakammi)
                markDigitWrong(label);
            else
                image->setColor(colorTiklananRakamAyniRakamliBaglantiliButton);
        }
    }

    // Pass D: the pad button of the selected digit (the same for every cell, so done once).
    const std::vector<GameObject*> pad = scene().findWithTag("ButtonAltRakam");
    if (digitMode) {
        for (GameObject* p : pad) {
            const auto* padRecord = p->getComponent<ninesquare::kalanRakamlar>();
            if (padRecord != nullptr && padRecord->buttonDeger == s.buttonDeger)
                if (Image* im = imageOf(p)) im->setColor(colorAltRakamButtonTiklanan);
        }
    }

    // 6. Controls the selected cell allows.
    const bool given = s.buttonGorunuyormuEnBastan;
    for (GameObject* p : pad) setInteractable(p, !given);
    setInteractable(notButton, !given);
    if (s.buttonDeger != 0 && !given) {
        setInteractable(deleteButton, true);
        if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonAktif);
    } else {
        setInteractable(deleteButton, false);
        if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonDefault);
        if (anyNoteShown(*selected)) {
            setInteractable(deleteButton, true);
            if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonAktif);
        }
    }
    if (Image* lamp = imageOf(odulluLambaButton)) {
        if (odulYardimLambasiMevcut >= 1 || !odulluReklamHazirMi())
            lamp->setSprite(ampulYaniyor);
        else
            lamp->setSprite(ampulAd);
    }
}

void GameOyna::SecimiTasi(int dx, int dy) {
    // Keys reach the board only while it takes input (a panel over it takes the keys instead).
    if (!isGamePlaying) return;
    if (seciliButton == nullptr) {
        if (GameObject* first = cellAt(1, 1)) ButtonRakamBasildi(record(*first).buttonId);
        return;
    }
    const int x = buttonX + dx;
    const int y = buttonY + dy;
    if (x < 1 || x > 9 || y < 1 || y > 9) return;  // the board's edge stops the move
    if (GameObject* next = cellAt(x, y)) ButtonRakamBasildi(record(*next).buttonId);
}

}  // namespace ninesquare
