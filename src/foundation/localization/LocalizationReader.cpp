/*
 * Parses the localization text in a single forward pass, without building a general JSON tree.
 * ReadLanguageTables strips the outer braces, then a Cursor alternates between reading a language
 * name and its object of texts. The cursor only moves forward, and a missing name ends each loop.
 * Finished tables go through Store, which keeps the language names unique.
 */
#include "foundation/localization/LocalizationReader.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Localization {

namespace {

using Texts = decltype(LanguageTable::texts);

// Letters without a special meaning stand for themselves, which covers the escaped quote,
// backslash and slash.
char Unescaped(char letter) {
    return letter == 'n' ? '\n' : letter == 'r' ? '\r' : letter == 't' ? '\t' : letter;
}

/// Eats a text from its front.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _rest(text) {}

    /// The name of the next member, up to where its value begins.
    std::optional<std::string> ReadName() {
        Skip(',');
        std::optional<std::string> name = ReadString();
        if (name)
            Skip(':');
        return name;
    }

    std::optional<Texts> ReadObject() {
        if (!Take('{'))
            return std::nullopt;
        Texts texts;
        // ReadName also skips the white space before the closing brace, so Take finds it next. A
        // repeated key keeps its last text.
        while (const auto key = ReadName())
            if (const auto text = ReadString())
                texts[*key] = *text;
        Take('}');
        return texts;
    }

private:
    std::optional<std::string> ReadString() {
        if (!Take('"'))
            return std::nullopt;
        std::string text;
        while (!_rest.empty()) {
            const char next = TakeAny();
            if (next == '"')
                return text;
            // The escaped letter is taken in the same step, so an escaped quote doesn't end the
            // string. A lone backslash at the very end is kept, but the string is then
            // unterminated and yields none.
            text += next == '\\' && !_rest.empty() ? Unescaped(TakeAny()) : next;
        }
        return std::nullopt;
    }

    /// Passes over any run of white space and that separator.
    void Skip(char separator) {
        constexpr std::string_view WhiteSpace = " \t\n\r\v\f";
        while (!_rest.empty() && (_rest.front() == separator || WhiteSpace.find(_rest.front()) != WhiteSpace.npos))
            _rest.remove_prefix(1);
    }

    bool Take(char wanted) {
        if (!_rest.starts_with(wanted))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    char TakeAny() {
        const char next = _rest.front();
        _rest.remove_prefix(1);
        return next;
    }

    std::string_view _rest;
};

// A language that appears twice keeps its first position but only its later texts; the two tables
// are not merged.
void Store(std::vector<LanguageTable>& tables, LanguageTable table) {
    const auto earlier = std::ranges::find(tables, table.language, &LanguageTable::language);
    if (earlier != tables.end())
        *earlier = std::move(table);
    else
        tables.push_back(std::move(table));
}

}  // namespace

std::vector<LanguageTable> ReadLanguageTables(std::string_view json) {
    const std::string trimmed = Trim(json);
    if (!trimmed.starts_with('{') || !trimmed.ends_with('}')) {
        Log::Error("[Localization] Invalid JSON format");
        return {};
    }

    std::vector<LanguageTable> tables;
    try {
        // The check above guarantees at least two characters, so the subtraction can't wrap. The
        // cursor views into trimmed, which must outlive it.
        Cursor cursor(std::string_view(trimmed).substr(1, trimmed.size() - 2));
        while (const auto language = cursor.ReadName())
            if (auto texts = cursor.ReadObject())
                Store(tables, {*language, std::move(*texts)});
    } catch (const std::exception& failure) {
        Log::Error(Format("[Localization] Failed to parse JSON: {0}", failure.what()));
    }
    return tables;
}

}  // namespace Tavrin::Localization
