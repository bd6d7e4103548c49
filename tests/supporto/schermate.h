#pragma once

#include <string>
#include <vector>

// The screens of a scripted transcript: the text between form feeds. The
// first element is what came before the first clear (usually nothing).
std::vector<std::string> Schermate(const std::string& uscita);
// The text after the last form feed.
std::string UltimaSchermata(const std::string& uscita);
