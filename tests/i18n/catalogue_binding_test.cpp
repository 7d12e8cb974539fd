// The catalogue as a whole: the texts every language shares word for word, every column complete,
// and each language's texts shaped like the English ones (line breaks, trailing blanks, the legal
// texts' form) and punctuated in its own way.
#include "i18n/language_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ninesquare {
namespace {

// The columns written in full: every language has a text for every key, and must keep one.
constexpr std::array kCompleteColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

bool isComplete(int code) {
    return std::find(kCompleteColumns.begin(), kCompleteColumns.end(), code) != kCompleteColumns.end();
}

// The rows that read the same in every build of the game, in code order 1..11
// (Tr, Ge, Fr, Es, Por, It, Eng, Chi, Jp, Rus, Kor), byte for byte, odd wording included.
struct SharedRow {
    TextKey key;
    std::array<std::string_view, LanguageResources::kLanguageCount> texts;
};

constexpr SharedRow kSharedRows[] = {
    {TextKey::Evet,
     {"Evet", "Ja", "Oui", "Sí", "Sim", "Sì", "Yes", "是的", "はい", "да", "예"}},
    {TextKey::Iptal,
     {"İptal", "Abbrechen", "Annuler", "Cancelar", "Cancelar", "Cancella", "Cancel", "取消", "キャンセル",
      "Отмена", "취소"}},
    {TextKey::Devam,
     {"Devam", "Weitermachen", "Continuer", "Continuar", "Continuar", "Continua", "Continue", "继续",
      "継続する", "Продолжать", "계속하다"}},
    {TextKey::OyunModeKolay,
     {"Kolay", "Einfach", "Facile", "Fácil", "Fácil", "Facile", "Easy", "简单", "簡単", "легко", "쉬운"}},
    {TextKey::OyunModeOrta,
     {"Normal", "Mittleres", "Moyen", "Medio", "Médio", "Medio", "Medium", "中级水平", "真ん中",
      "промежуточный", "중간"}},
    {TextKey::OyunModeZor,
     {"Zor", "Hartes", "Difficile", "Duro", "Difícil", "Duro", "Hard", "硬水平", "難しい", "Жесткий",
      "어려운"}},
    {TextKey::OyunModeUzman,
     {"Uzman", "Experte", "Expert", "Experto", "Perito", "Esperto", "Expert", "专家", "エキスパート",
      "Эксперт", "전문가"}},
    {TextKey::TimeOver,
     {"Süre Doldu!", "Zeit vorbei", "Le temps est terminé", "El tiempo se acabó", "O tempo acabou",
      "Tempo scaduto", "Time Over", "时间结束", "時間切れ", "Время вышло", "시간 종료"}},
    {TextKey::ReklamIzleCanDevam,
     {"Reklam İzle\nCan Kazan", "Anzeigen für Herz beobachten",
      "Regarder les publicités gagner du cœur", "Ver anuncios, ganar corazones",
      "Ver Anúncios Ganham Coração", "Guarda gli annunci, guadagna il cuore",
      "Watch Ads\nEarn Heart", "看广告，赢心", "広告を見て、ハートを稼ごう", "Смотрите рекламу зарабатывайте сердце",
      "광고를 보고 마음을 얻으세요"}},
    {TextKey::dilSecimi,
     {"Diller", "Sprachen", "Langues", "Idiomas", "Línguas", "Le lingue", "Languages", "语言", "言語",
      "Языки", "언어"}},
};

bool isSharedRowKey(TextKey key) {
    for (const SharedRow& row : kSharedRows) {
        if (row.key == key) return true;
    }
    return key == TextKey::googlePlay;  // the Russian column keeps the English text of this one
}

bool isLegalText(TextKey key) {
    return key == TextKey::GizlilikMetni || key == TextKey::SartlarMetni || key == TextKey::GDPR_Metni_Str;
}

std::string languageName(int code) { return std::string(LanguageResources::language(code).name); }

TEST(CatalogueBinding, SharedRowsReadExactlyAsWrittenInEveryLanguage) {
    for (const SharedRow& row : kSharedRows) {
        for (int code = 1; code <= LanguageResources::kLanguageCount; ++code) {
            SCOPED_TRACE(std::string(textKeyName(row.key)) + " in " + languageName(code));
            const std::string_view expected = row.texts[static_cast<std::size_t>(code - 1)];
            // A column still to be written shows English meanwhile; any text it has must be this one.
            if (isComplete(code) || LanguageResources::hasOwnText(code, row.key)) {
                EXPECT_TRUE(LanguageResources::hasOwnText(code, row.key));
                EXPECT_EQ(LanguageResources::text(code, row.key), expected);
            }
        }
    }
    constexpr int kRussian = 10;
    if (isComplete(kRussian) || LanguageResources::hasOwnText(kRussian, TextKey::googlePlay)) {
        EXPECT_EQ(LanguageResources::text(kRussian, TextKey::googlePlay),
                  "Google Play Games\nAchievements & Leaderboards");
    }
}

TEST(CatalogueBinding, EveryCompleteColumnHasItsOwnTextForEveryKey) {
    for (int code : kCompleteColumns) {
        for (TextKey key : kAllTextKeys) {
            EXPECT_TRUE(LanguageResources::hasOwnText(code, key)) << languageName(code) << " " << textKeyName(key);
            EXPECT_FALSE(LanguageResources::text(code, key).empty()) << languageName(code) << " " << textKeyName(key);
        }
    }
}

std::size_t lineBreaks(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

bool endsInBlank(std::string_view text) { return !text.empty() && text.back() == ' '; }

TEST(CatalogueBinding, TextsKeepTheLineBreaksAndTrailingBlanksOfTheEnglish) {
    // Composed lines and two-line buttons rely on them; the shared rows stand as written instead.
    for (int code = 1; code <= LanguageResources::kLanguageCount; ++code) {
        for (TextKey key : kAllTextKeys) {
            if (isSharedRowKey(key) || isLegalText(key) || !LanguageResources::hasOwnText(code, key)) continue;
            SCOPED_TRACE(std::string(textKeyName(key)) + " in " + languageName(code));
            const std::string_view english = LanguageResources::text(LanguageResources::kEnglish, key);
            const std::string_view text = LanguageResources::text(code, key);
            EXPECT_EQ(lineBreaks(text), lineBreaks(english));
            EXPECT_EQ(endsInBlank(text), endsInBlank(english));
            EXPECT_NE(text.front(), ' ');
            EXPECT_EQ(text.find('\r'), std::string_view::npos);
        }
    }
}

TEST(CatalogueBinding, LegalTextsHaveTheirFormAndNameTheMakerAndContactInEveryLanguage) {
    for (int code = 1; code <= LanguageResources::kLanguageCount; ++code) {
        for (TextKey key : {TextKey::GizlilikMetni, TextKey::SartlarMetni}) {
            if (!LanguageResources::hasOwnText(code, key)) continue;
            SCOPED_TRACE(std::string(textKeyName(key)) + " in " + languageName(code));
            const std::string_view body = LanguageResources::text(code, key);
            // Two line breaks, a title line, a blank line, then the text.
            ASSERT_GT(body.size(), 4u);
            EXPECT_EQ(body.substr(0, 2), "\n\n");
            const std::size_t titleEnd = body.find('\n', 2);
            ASSERT_NE(titleEnd, std::string_view::npos);
            EXPECT_GT(titleEnd, 2u);
            EXPECT_EQ(body.substr(titleEnd, 2), "\n\n");
            EXPECT_NE(body[titleEnd + 2], '\n');
            EXPECT_NE(body.find("2026-12-23"), std::string_view::npos);
            EXPECT_NE(body.find(LanguageResources::makerName()), std::string_view::npos);
            EXPECT_NE(body.find(LanguageResources::contactAddress()), std::string_view::npos);
            EXPECT_EQ(body.find('\r'), std::string_view::npos);
            EXPECT_EQ(body.find("\n\n\n"), std::string_view::npos);
        }
        if (!LanguageResources::hasOwnText(code, TextKey::GDPR_Metni_Str)) continue;
        SCOPED_TRACE("consent notice in " + languageName(code));
        const std::string_view notice = LanguageResources::text(code, TextKey::GDPR_Metni_Str);
        const std::size_t split = notice.find("\r\n\r\n");
        ASSERT_NE(split, std::string_view::npos);
        for (std::string_view paragraph : {notice.substr(0, split), notice.substr(split + 4)}) {
            EXPECT_FALSE(paragraph.empty());
            EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string_view::npos);
        }
    }
}

// The privacy policy of every complete column names the same facts as the English one: the
// local file, the house adverts, the local games service and the two ways of sharing.
TEST(CatalogueBinding, PrivacyPoliciesCarryTheSameSectionsAsTheEnglish) {
    auto sections = [](std::string_view body) {
        std::size_t count = 0;
        for (std::size_t at = body.find("\n\n"); at != std::string_view::npos; at = body.find("\n\n", at + 2)) ++count;
        return count;
    };
    const std::size_t englishPolicy = sections(LanguageResources::text(7, TextKey::GizlilikMetni));
    const std::size_t englishTerms = sections(LanguageResources::text(7, TextKey::SartlarMetni));
    for (int code : kCompleteColumns) {
        SCOPED_TRACE(languageName(code));
        EXPECT_EQ(sections(LanguageResources::text(code, TextKey::GizlilikMetni)), englishPolicy);
        EXPECT_EQ(sections(LanguageResources::text(code, TextKey::SartlarMetni)), englishTerms);
        EXPECT_NE(LanguageResources::text(code, TextKey::GizlilikMetni).find("SQLite"), std::string_view::npos);
    }
}

// French sets a no-break space before : ; ! ? everywhere, except the theme labels, which keep an
// ordinary space before their colon.
TEST(CatalogueBinding, FrenchPutsANoBreakSpaceBeforeHighPunctuation) {
    constexpr int kFrench = 3;
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    for (TextKey key : kAllTextKeys) {
        if (!LanguageResources::hasOwnText(kFrench, key)) continue;
        const std::string_view text = LanguageResources::text(kFrench, key);
        const bool theme = key == TextKey::ayarlarTemaText1 || key == TextKey::ayarlarTemaText2;
        for (std::size_t at = text.find_first_of(":;!?"); at != std::string_view::npos;
             at = text.find_first_of(":;!?", at + 1)) {
            SCOPED_TRACE(std::string(textKeyName(key)) + " at " + std::to_string(at));
            if (theme) {
                EXPECT_EQ(text[at - 1], ' ');
            } else {
                ASSERT_GE(at, 2u);
                EXPECT_EQ(text.substr(at - 2, 2), kNoBreakSpace);
            }
        }
    }
    for (TextKey key : {TextKey::ayarlarHataGosterimiText1, TextKey::ayarlarHataGosterimiText0,
                        TextKey::ayarlarTitresimText1, TextKey::ayarlarTitresimText0, TextKey::ayarlarSesText1,
                        TextKey::ayarlarSesText0}) {
        if (!LanguageResources::hasOwnText(kFrench, key)) continue;
        EXPECT_NE(LanguageResources::text(kFrench, key).find("\xC2\xA0:"), std::string_view::npos) << textKeyName(key);
    }
}

std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// Spanish opens every question with ¿ and every exclamation with ¡.
TEST(CatalogueBinding, SpanishOpensQuestionsAndExclamations) {
    constexpr int kSpanish = 4;
    for (TextKey key : kAllTextKeys) {
        if (!LanguageResources::hasOwnText(kSpanish, key)) continue;
        const std::string_view text = LanguageResources::text(kSpanish, key);
        EXPECT_EQ(occurrences(text, "\xC2\xBF"), occurrences(text, "?")) << textKeyName(key);
        EXPECT_EQ(occurrences(text, "\xC2\xA1"), occurrences(text, "!")) << textKeyName(key);
    }
}

// Settings labels read "<name>: <state>" in every language, so that the two states of one switch
// share their name and only the state changes when the player flips it.
TEST(CatalogueBinding, SettingsLabelsShareTheirNameBetweenTheTwoStates) {
    const std::pair<TextKey, TextKey> pairs[] = {
        {TextKey::ayarlarHataGosterimiText1, TextKey::ayarlarHataGosterimiText0},
        {TextKey::ayarlarTitresimText1, TextKey::ayarlarTitresimText0},
        {TextKey::ayarlarSesText1, TextKey::ayarlarSesText0},
        {TextKey::ayarlarTemaText1, TextKey::ayarlarTemaText2},
    };
    for (int code : kCompleteColumns) {
        for (const auto& [on, off] : pairs) {
            const std::string_view a = LanguageResources::text(code, on), b = LanguageResources::text(code, off);
            SCOPED_TRACE(languageName(code) + " " + std::string(a) + " / " + std::string(b));
            // An ASCII colon, or the full-width one of Chinese and Japanese.
            const auto colon = [](std::string_view t) {
                const std::size_t ascii = t.find(':');
                return ascii != std::string_view::npos ? ascii : t.find("\xEF\xBC\x9A");
            };
            const std::size_t colonA = colon(a), colonB = colon(b);
            ASSERT_NE(colonA, std::string_view::npos);
            ASSERT_NE(colonB, std::string_view::npos);
            EXPECT_EQ(a.substr(0, colonA), b.substr(0, colonB));
            EXPECT_NE(a, b);
        }
    }
}

}  // namespace
}  // namespace ninesquare
