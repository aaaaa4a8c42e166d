// Outside addresses: the maker's pages and the promoted app's store page.
//
// Each address is a text setting of the program's configuration ("dokun.ini" in the data folder)
// with a plain public default, so nothing of the maker's is built in. Links open through the
// platform's open_url (the system browser), never through a shell.
#pragma once

#include <string>
#include <string_view>

#include "platform/settings.h"
#include "platform/world.h"

namespace dk {

enum class MakerPage { Video, Social, Web };

// The configured address of one of the maker's pages ("links.video", "links.social", "links.web").
std::string maker_page_address(const SettingsStore& settings, MakerPage page);

// Opens one of the maker's pages in the system browser; the program stays where it is.
void open_maker_page(World& w, MakerPage page);

// The promoted app's store page: "store.url" with the query keys id ("store.id") and hl
// ("store.hl") appended, both URL-encoded so a value cannot add keys or change the address.
std::string store_page_address(const SettingsStore& settings);

// Percent-encodes every byte but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string url_encode(std::string_view text);

}  // namespace dk
