#pragma once
#include <string>

// The name a player reads for a product: the language's words for it ("Mango Ice"). The saved
// and catalogue name ("MangoIce") stays the product's identity; it shows only where a table has
// no words for it.
std::string ProductDisplayName(const std::string& productName);

// The language-table key of a product's display name.
std::string ProductNameKey(const std::string& productName);
