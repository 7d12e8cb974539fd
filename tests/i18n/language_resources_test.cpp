// The text catalogue: complete English, exact texts, English for every gap, safe on bad input.
#include "i18n/language_resources.h"
#include "i18n/text_column.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {
namespace {

// Every code a caller could hold: the eleven languages, "not chosen yet" and garbage.
constexpr int kCodes[] = {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99, INT_MAX};

// Walks the text one sequence at a time and checks its structure: a lead byte announces the
// length, and that many bytes less one must follow as continuation bytes. For "İ", bytes C4 B0, C4
// >> 5 is 6, so the length is 2, and B0 >> 6 is 2, so the second byte passes. An empty text is
// valid.
bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead patterns are 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx for one to four bytes.
        // Anything else, such as a continuation byte without a lead, gets length 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                  : (lead >> 3) == 0x1E ? 4 : 0;
        // Length 0 has to leave here, or i would stop advancing and the loop would not end. The
        // second test keeps the inner loop within the view when the last sequence is cut short.
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

TEST(LanguageResources, EveryKeyHasItsOwnEnglishText) {
    // No key is meant to be empty: the empty digit label of a cell is no catalogue text.
    for (TextKey key : kAllTextKeys) {
        SCOPED_TRACE(std::string(textKeyName(key)));
        const std::string_view english = LanguageResources::text(LanguageResources::kEnglish, key);
        EXPECT_FALSE(english.empty());
        // text() fills gaps, so only hasOwnText() tells that the column itself holds the entry.
        EXPECT_TRUE(LanguageResources::hasOwnText(LanguageResources::kEnglish, key));
        // Reads the byte just past the view. Catalogue texts keep a NUL there, so data() can be
        // used as a C string.
        EXPECT_EQ(english.data()[english.size()], '\0');
    }
}

// The comparison is byte for byte, so line breaks, odd wording and the blank at the end of "Theme:
// White " all count. Changing one of these English texts means changing it here as well.
TEST(LanguageResources, EnglishTextsStandExactlyAsWritten) {
    const struct {
        TextKey key;
        std::string_view text;
    } cases[] = {
        {TextKey::votePanel_buttonDahaSonraHatirilat, "Later\nRemind me"},
        {TextKey::googlePlay, "Google Play Games\nAchievements & Leaderboards"},
        {TextKey::ReklamIzleCanDevam, "Watch Ads\nEarn Heart"},
        {TextKey::ReklamIzleLambaDevam, "Watch Ads\nEarn Lamp"},
        {TextKey::ayarlarTemaText1, "Theme: White "},
        {TextKey::ayarlarTemaText2, "Theme: Dark"},
        {TextKey::ayarlarHataGosterimiText1, "Sudoku Checking: Automatic"},
        {TextKey::votePanel_buttonIstemiyorum, "I don't want"},
        {TextKey::RankaUlasilmiyorTitle, "To see the rank;"},
        {TextKey::puanPanelEksiPuanAldiniz, "You got negative point. Bravo!"},
        {TextKey::puanPanelTebrikler, "Congratulations!"},
        {TextKey::GameOverFaild, "Sudoku Failed."},
        {TextKey::SonOyunaDevamText, "Would you like to continue the game?"},
        {TextKey::ToShareMesaji_Str,
         "This Sudoku Game is Very Cool. You must play too. Please Click to download."},
        {TextKey::NasilOynanirAdim1Text,
         "Sudoku;\nIt is a game of finding the numbers written beforehand in boxes consisting of 9 "
         "blocks, 9 rows and 9 columns.\nThere are numbers 1-9 in each block, in each row and "
         "column.\nA number can only be used once in each block, each column, and each row."},
        {TextKey::NasilOynanirAdim5Text,
         "Delete Button\nWhen you notice a wrong transaction, you can undo your moves with the "
         "'Undo button'. What is written as a note cannot be undone. Step Count continues to "
         "progress with each undo."},
        {TextKey::NasilOynanirAdim7Text,
         "Check Button;\nSudoku solution is controlled manually with this button.Allows you to see "
         "incorrectly entered numbers."},
        {TextKey::NasilOynanirAdim9Text,
         "Help Button - 2\nWith the 'Lamp' button on the top right, the number of the selected box "
         "is displayed in the lower number group and the correct number is entered."},
        {TextKey::basariYuzdesi, "Success"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageResources::text(7, c.key), c.text) << textKeyName(c.key);
    }
}

// Crosses each code with each key. Whatever the code, the answer must be non-empty and well-formed
// UTF-8; it must equal the English text when the code is no language or its column has a gap.
TEST(LanguageResources, EveryCodeAnswersEveryKeyWithEnglishInEveryGap) {
    for (int code : kCodes) {
        for (TextKey key : kAllTextKeys) {
            const std::string_view shown = LanguageResources::text(code, key);
            const std::string_view english = LanguageResources::text(7, key);
            EXPECT_FALSE(shown.empty()) << code << " " << textKeyName(key);
            EXPECT_TRUE(isValidUtf8(shown)) << code << " " << textKeyName(key);
            // The order matters to the reader: a column is consulted only for a real language
            // code. Where a language has its own text, it may differ from the English, so nothing
            // more is compared.
            if (!LanguageResources::isLanguageCode(code) || !LanguageResources::hasOwnText(code, key)) {
                EXPECT_EQ(shown, english) << code << " " << textKeyName(key);
            }
        }
        if (!LanguageResources::isLanguageCode(code)) {
            // An unknown code is answered in English by text(), yet it owns no text, not even for
            // a key that exists.
            EXPECT_FALSE(LanguageResources::hasOwnText(code, TextKey::Evet)) << code;
        }
    }
}

TEST(LanguageResources, UnknownKeysGiveAnEmptyTextAndALogLine) {
    // Must exist before the lookups below, since it is their log lines that are checked at the
    // end.
    LogCapture log;
    // The first value past the last key, which catches a bound that is off by one, and a value far
    // beyond it.
    for (auto raw : {static_cast<unsigned>(kTextKeyCount), 0xFFFFu}) {
        const auto key = static_cast<TextKey>(raw);
        EXPECT_TRUE(LanguageResources::text(7, key).empty());
        // A gap in another language falls back to English, but an unknown key has no English text
        // either, so the result stays empty.
        EXPECT_TRUE(LanguageResources::text(1, key).empty());
        EXPECT_FALSE(LanguageResources::hasOwnText(7, key));
        EXPECT_TRUE(textKeyName(key).empty());
    }
    EXPECT_TRUE(log.contains("LanguageResources: unknown text key " + std::to_string(kTextKeyCount)));
    EXPECT_EQ(textKeyFromName("devam"), std::nullopt);  // names are case-sensitive
    EXPECT_EQ(textKeyFromName(""), std::nullopt);
}

TEST(LanguageResources, KeyNamesAreTheCatalogueNamesAndRoundTrip) {
    EXPECT_EQ(textKeyName(TextKey::GDPR_Metni_Str), "GDPR_Metni_Str");
    EXPECT_EQ(textKeyFromName("votePanel_buttonIstiyorum"), TextKey::votePanel_buttonIstiyorum);
    // Going from key to name and back also proves the names unique: if two keys shared one, at
    // least one of them would come back as the other.
    for (TextKey key : kAllTextKeys) EXPECT_EQ(textKeyFromName(textKeyName(key)), key);
}

TEST(LanguageResources, LanguagesComeInCodeOrderWithSuffixAndFontTag) {
    const struct {
        int code;
        std::string_view suffix, fontTag;
    } table[] = {{1, "Tr", "tr"},   {2, "Ge", "de"},      {3, "Fr", "fr"},  {4, "Es", "es"},
                 {5, "Por", "pt"},  {6, "It", "it"},      {7, "Eng", "en"}, {8, "Chi", "zh-CN"},
                 {9, "Jp", "ja"},   {10, "Rus", "ru"},    {11, "Kor", "ko"}};
    const auto languages = LanguageResources::languages();
    for (const auto& row : table) {
        // Codes count from 1 and the table from 0, so Turkish, code 1, sits at index 0 and Korean,
        // code 11, at index 10.
        const Language& language = languages[static_cast<std::size_t>(row.code - 1)];
        EXPECT_EQ(language.code, row.code);
        EXPECT_EQ(language.suffix, row.suffix);
        EXPECT_EQ(language.fontTag, row.fontTag);
        EXPECT_FALSE(language.nativeName.empty());
        // Compares addresses, not contents: language() must refer to the very entry that
        // languages() exposes. Returning a copied array from languages() would fail here even with
        // equal values.
        EXPECT_EQ(&LanguageResources::language(row.code), &language);
    }
    // Codes just outside 1..11 and far outside it get the English entry, so a caller always
    // receives a usable language.
    for (int code : {0, -3, 12, INT_MAX}) EXPECT_EQ(LanguageResources::language(code).code, 7);
}

// The label functions only turn a state into a key; the text is looked up separately, so the same
// mapping serves every language. Sound, vibration and checking are off at 0, whereas the two
// themes are numbered 1 and 2.
TEST(LanguageResources, SettingsLabelsFollowTheStates) {
    auto english = [](TextKey key) { return LanguageResources::text(7, key); };
    // Sound off, vibration on, manual checking, dark theme.
    EXPECT_EQ(english(LanguageResources::soundLabel(0)), "Sound: Off");
    EXPECT_EQ(english(LanguageResources::vibrationLabel(1)), "Vibration: On");
    EXPECT_EQ(english(LanguageResources::checkingLabel(0)), "Sudoku Checking: Manual");
    EXPECT_EQ(english(LanguageResources::themeLabel(2)), "Theme: Dark");
    // Any non-zero state is "on"; only theme 1 is the light theme.
    EXPECT_EQ(english(LanguageResources::soundLabel(2)), "Sound: On");
    EXPECT_EQ(english(LanguageResources::checkingLabel(-1)), "Sudoku Checking: Automatic");
    EXPECT_EQ(english(LanguageResources::vibrationLabel(0)), "Vibration: Off");
    EXPECT_EQ(english(LanguageResources::themeLabel(1)), "Theme: White ");
    EXPECT_EQ(english(LanguageResources::themeLabel(3)), "Theme: Dark");
    EXPECT_EQ(english(LanguageResources::themeLabel(0)), "Theme: Dark");
}

TEST(LanguageResources, LegalTextsHaveTheirShapeDateMakerAndContact) {
    const struct {
        TextKey key;
        std::string_view opening;
        std::vector<std::string_view> sections;
    } texts[] = {
        {TextKey::GizlilikMetni, "\n\nPrivacy Policy\n\n",
         {"Information Collection and Use\n", "Cookies\n", "Service Providers\n", "Security\n",
          "Links to Other Sites\n", "Children's Privacy\n", "Changes to This Privacy Policy\n",
          "Contact Us\n"}},
        {TextKey::SartlarMetni, "\n\nTerms and Conditions\n\n",
         {"Use and Copying of the Game\n", "Changes to These Terms\n", "Contact Us\n"}},
    };
    for (const auto& t : texts) {
        const std::string_view body = LanguageResources::text(7, t.key);
        SCOPED_TRACE(std::string(textKeyName(t.key)));
        // substr() shortens its count to what is there, so a body shorter than the opening fails
        // the comparison instead of throwing.
        EXPECT_EQ(body.substr(0, t.opening.size()), t.opening);
        EXPECT_NE(body.find("Effective date: 2026-12-23\n"), std::string_view::npos);
        EXPECT_NE(body.find(LanguageResources::makerName()), std::string_view::npos);
        EXPECT_NE(body.find(LanguageResources::contactAddress()), std::string_view::npos);
        for (std::string_view section : t.sections) {
            // A section counts only as a heading, with a blank line before it and a line break
            // right after. The word "Security" inside a sentence would not match.
            EXPECT_NE(body.find("\n\n" + std::string(section)), std::string_view::npos) << section;
        }
        // These texts break lines with a bare line feed; the consent notice is the one that uses
        // CR LF.
        EXPECT_EQ(body.find('\r'), std::string_view::npos);
    }
    // The privacy policy says what stays on the device: the adverts and the games service are
    // the game's own, and only a share the player asks for goes anywhere.
    const std::string_view policy = LanguageResources::text(7, TextKey::GizlilikMetni);
    // Each phrase is searched as one exact run of characters, so rewording it, or breaking a line
    // in the middle of it, makes the test fail.
    for (std::string_view fact : {"local file on your device", "SQLite", "local storage",
                                  "house adverts", "No advertising network is contacted",
                                  "no advertising identifier", "keeps your choice",
                                  "rewarded adverts are not offered", "local games service",
                                  "separate file beside the game's data", "system user name",
                                  "Nothing is sent anywhere", "only when you ask for it",
                                  "clipboard", "share function", "no cookies"}) {
        EXPECT_NE(policy.find(fact), std::string_view::npos) << fact;
    }
}

TEST(LanguageResources, ConsentNoticeIsTwoParagraphsSplitByTwoCrLfPairs) {
    const std::string_view notice = LanguageResources::text(7, TextKey::GDPR_Metni_Str);
    const std::size_t split = notice.find("\r\n\r\n");
    // The test has to stop here if there is no split: npos + 4 wraps round to 3, and the second
    // half would start inside the first.
    ASSERT_NE(split, std::string_view::npos);
    // The separator is 4 bytes long, CR LF twice, so the second paragraph begins at split + 4.
    const std::string_view first = notice.substr(0, split), second = notice.substr(split + 4);
    for (std::string_view paragraph : {first, second}) {
        EXPECT_FALSE(paragraph.empty());
        // With no CR or LF left in either half, the separator found above is the only break in the
        // notice.
        EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string_view::npos);
    }
    EXPECT_GE(notice.size(), 47u);
    EXPECT_LE(notice.size(), 217u);
}

TEST(LanguageResources, AColumnRefusesRepeatedKeysAndEmptyTexts) {
    // Evaluated at run time here; in the language files the same checks stop the build.
    EXPECT_ANY_THROW(text::makeTextColumn({{TextKey::Evet, "Evet"}, {TextKey::Evet, "Ja"}}));
    // A column marks a missing key by an empty text, so an empty entry could not be told from a
    // gap and is refused.
    EXPECT_ANY_THROW(text::makeTextColumn({{TextKey::Evet, ""}}));
    // kTextKeyCount is one past the last key and would index beyond the end of the column.
    EXPECT_ANY_THROW(text::makeTextColumn({{static_cast<TextKey>(kTextKeyCount), "x"}}));
    // A column with gaps is accepted: the unlisted key reads as empty, and isComplete() reports
    // that texts are missing.
    const text::TextColumn column = text::makeTextColumn({{TextKey::Iptal, "İptal"}});
    EXPECT_EQ(column[static_cast<std::size_t>(TextKey::Iptal)], "İptal");
    EXPECT_TRUE(column[static_cast<std::size_t>(TextKey::Evet)].empty());
    EXPECT_FALSE(text::isComplete(column));
}

// A column with three texts, packed as the language files pack theirs.
constexpr text::TextColumn kThreeTexts = text::makeTextColumn(
    {{TextKey::Iptal, "İptal"}, {TextKey::Evet, "Evet"}, {TextKey::Devam, "Devam\nederek"}});
// The storage size is a template argument, so packedBytes() has to be computed at compile time
// before the packing itself. That is why the source column is constexpr as well.
constexpr auto kThreePacked = text::packColumn<text::packedBytes(kThreeTexts)>(kThreeTexts);

// Packing lays the texts out in one block and view() cuts them apart again. The loop compares
// every key with the unpacked column, gaps included, so a wrong offset at one key shows up there
// or at the keys behind it.
TEST(LanguageResources, APackedColumnGivesBackEveryTextWithItsNulAndNothingForMissingKeys) {
    const text::TextColumn& column = kThreeTexts;
    const auto& packed = kThreePacked;
    // Can be constexpr because the packed column has static storage, which gives the view a fixed
    // address to refer to.
    constexpr text::ColumnView view = kThreePacked.view();
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        EXPECT_EQ(view[i], column[i]) << textKeyName(static_cast<TextKey>(i));
        // Holds for missing keys too: their view has size 0, so this reads the NUL that stands in
        // the block for them.
        EXPECT_EQ(view[i].data()[view[i].size()], '\0') << "every text ends in a NUL";
    }
    EXPECT_EQ(view[static_cast<std::size_t>(TextKey::Devam)], "Devam\nederek");
    // Each missing key takes its NUL alone.
    EXPECT_EQ(packed.text.size(), kTextKeyCount + std::string_view("İptal" "Evet" "Devam\nederek").size());
    // The built-in columns: the English one is complete and every text ends in a NUL.
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        // Reads the built-in column directly instead of through text(), so the lookup's own
        // handling of keys and codes cannot hide a gap.
        const std::string_view english = text::kTextsEng[i];
        EXPECT_FALSE(english.empty()) << textKeyName(static_cast<TextKey>(i));
        EXPECT_EQ(english.data()[english.size()], '\0');
    }
}

}  // namespace
}  // namespace ninesquare
