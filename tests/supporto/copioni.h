#pragma once

#include <string>

// A long scripted session of every menu command, `comandi` letters drawn from
// `seme` and then "q": answers on the menu line or on lines of their own,
// labels of airports that exist, that may have gone and that never did, and
// answers that are not numbers. With `ritorni`, about one line in five ends
// in "\r\n", as a Windows editor writes it.
std::string SessioneCasuale(unsigned seme, int comandi, bool ritorni = false);
