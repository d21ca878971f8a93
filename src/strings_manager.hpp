#pragma once

#include <string>
#include <string_view>

/// Every text that the game shows, from the string table of the player's language.
namespace StringsManager {

/// Picks `Utils.Lang` and `Utils.EnableFontStrings` from the device's locale, and loads that language's table.
void Init();

/// With its markup untouched. A key that the table lacks gives "STRING NOT FOUND".
const std::string& GetString(std::string_view key);

}  // namespace StringsManager
