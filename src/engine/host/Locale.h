#pragma once

#include <string>
#include <string_view>

namespace engine::Locale {

/// The player's locale, such as "ru_RU.UTF-8"; empty when the system names none.
std::string OfSystem();
/// The English name of a locale's language: "Russian". "English" for no locale, "Unknown" for a rare one.
std::string LanguageOf(std::string_view locale);

}  // namespace engine::Locale
