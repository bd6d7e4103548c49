#pragma once

#include <string>
#include <vector>

// One `s` listing as its screen reads: the heading, the count of its
// "Ci sono" line, `righe` as the rows of the hubs, and the pause, with the
// line break that follows it in a scripted session.
std::string SchermataListato(int n, const std::vector<std::string>& righe);
// The same listing as the program prints it on a pipe, from the form feed
// that clears the screen to the line break after the pause.
std::string ListatoScritto(int n, const std::vector<std::string>& righe);
