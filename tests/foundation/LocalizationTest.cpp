/*
 * Tests the reader of language tables, the service that picks a language and formats texts, and
 * the widget that keeps a label up to date. Most tests use a small registered resource, while the
 * last one reads the game's real file and compares its languages with each other. Errors are
 * checked through the log.
 */
#include "engine/core/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/AssetFiles.h"
#include "engine/ui/Label.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/localization/LocalizationWidget.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace Tavrin::Localization;

namespace {

struct Localization : EngineTest {
    void Initialize(std::string systemLanguage) {
        Resources::Register<std::string>("Localization/l10n", [] {
            return std::make_shared<std::string>(
                R"({"English": {"hi": "Hello", "step": "Step {0}/{1}"}, "tags": {}, "Turkish": {"hi": "Merhaba"}})");
        });
        // The device language is set before the service starts, because Initialize chooses its
        // table by it.
        Application::systemLanguage = std::move(systemLanguage);
        service.Initialize();
    }

    LocalizationService service;
};

std::string Flattened(const std::vector<LanguageTable>& tables) {
    std::string flat;
    for (const LanguageTable& table : tables)
        for (const auto& [key, text] : table.texts)
            flat += Format("{0}.{1}={2};", table.language, key, text);
    return flat;
}

/// The digits that follow an opening brace, in order of value.
std::set<char> Placeholders(std::string_view text) {
    // A set ignores order and repetition, so a translation may move its placeholders: "{1} of {0}"
    // and "{0}/{1}" both give 0 and 1.
    std::set<char> digits;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == '{')
            digits.insert(text[i]);
    return digits;
}

}  // namespace

TEST_F(Localization, TheReaderKeepsWhatCameBeforeAnythingItCannotRead) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"A": {"k": "\"\\\n\/\u00e9"}})", "A.k=\"\\\n/u00e9;"},
        {R"({"A" {"k" "1",, "k":: "2"} "B" {"j" "3"}})", "A.k=2;B.j=3;"},
        {R"({"A": {"k": "1"}, "A": {"j": "2"}})", "A.j=2;"},
        {R"({"A": {"k": "1", "n": 5, "j": "2"}, "B": {"k": "3"}})", "A.k=1;"},
        {R"({"A": {"k": "1"}, "list": ["x"], "B": {"k": "3"}})", "A.k=1;"},
        {R"({"A": {"k": "1", "j": "open\})", "A.k=1;"},
        {"{}", ""},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(Flattened(ReadLanguageTables(json)), expected) << json;

    EXPECT_THAT(ReadLanguageTables("[]"), IsEmpty());
    EXPECT_TRUE(log.TakeError("[Localization] Invalid JSON format"));
}

TEST_F(Localization, FallsBackToEnglishForALanguageWithoutATable) {
    // Russian has no table here. The "tags" entry is in the file but does not count as a language,
    // so it also leads to English and is missing from the available ones.
    for (const auto& [device, chosen] :
         {std::pair{"Turkish", "Turkish"}, {"Russian", "English"}, {"tags", "English"}}) {
        Initialize(device);
        EXPECT_EQ(service.CurrentLanguage(), chosen);
    }
    EXPECT_THAT(service.GetAvailableLanguages(), ElementsAre("English", "Turkish"));
}

TEST_F(Localization, ShowsTheKeyOfATextThatCannotBeGiven) {
    // Calls the service directly, since the fixture's Initialize would register the resource that
    // has to be absent here.
    service.Initialize();
    EXPECT_TRUE(log.TakeError("Failed to load localization file at Localization/l10n"));
    EXPECT_EQ(service.GetLocale("hi"), "%hi%");
    EXPECT_TRUE(log.TakeError("Service not initialized"));

    Initialize("English");
    EXPECT_EQ(service.GetLocale("step", 2, 5), "Step 2/5");
    // Without arguments the text is returned unformatted, braces included.
    EXPECT_EQ(service.GetLocale("step"), "Step {0}/{1}");
    EXPECT_EQ(service.GetLocale("{0}"), "%{0}%");
    // One argument for two placeholders makes the formatting fail, and the key is shown instead.
    EXPECT_EQ(service.GetLocale("step", 2), "%step%");
    EXPECT_TRUE(log.TakeError("[Localization] Failed to format locale for key step: "));
}

TEST_F(Localization, AWidgetFollowsTheLanguageWhileItIsEnabled) {
    Initialize("English");
    Object& caption = ui::AddBox(Object::Create("Screen"), "Caption");
    const auto& label = caption.Add<ui::Label>();
    caption.Add<LocalizationWidget>().SetKey("hi");
    EXPECT_EQ(label.Text(), "Hello");

    // There is no table for this language; asking for it must not stop the next change from
    // reaching the label.
    service.SetLanguage("Klingon");
    service.SetLanguage("Turkish");
    EXPECT_EQ(label.Text(), "Merhaba");

    // A disabled widget misses the change and keeps its old text, then catches up when it is
    // enabled again.
    caption.SetActive(false);
    service.SetLanguage("English");
    EXPECT_EQ(label.Text(), "Merhaba");
    caption.SetActive(true);
    EXPECT_EQ(label.Text(), "Hello");
}

TEST_F(Localization, EveryLanguageOfTheGameHasEveryTextWithTheSamePlaceholders) {
    const std::string json = AssetFiles::ReadText("Localization/l10n.json");
    EXPECT_FALSE(Contains(json, "\\u")) << "the reader does not decode these";
    const std::vector<LanguageTable> tables = ReadLanguageTables(json);
    // The reader drops whatever follows something it cannot read, so a damaged file would show up
    // here as too few languages.
    ASSERT_EQ(tables.size(), 5u);

    for (const LanguageTable& table : tables) {
        // Equal counts, together with the lookup of each key below, mean that the tables have
        // exactly the same keys.
        EXPECT_EQ(table.texts.size(), tables[0].texts.size()) << table.language;
        for (const auto& [key, english] : tables[0].texts) {
            // Asserted rather than expected, because at() would throw for a missing key.
            ASSERT_TRUE(table.texts.contains(key)) << table.language << " lacks " << key;
            const std::string& text = table.texts.at(key);
            // A leading percent sign is how the service marks a text it could not give.
            EXPECT_FALSE(IsBlank(text) || text.starts_with('%')) << table.language << ' ' << key;
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << table.language << ' ' << key;
        }
    }
}
