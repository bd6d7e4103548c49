#pragma once

#include <string>
#include <vector>

// One `s` listing as the program prints it on a pipe, from the form feed
// that clears the screen to the line break after the pause: the count of
// its "Ci sono" line, then `righe` as the rows of the hubs.
std::string ListatoScritto(int n, const std::vector<std::string>& righe);
