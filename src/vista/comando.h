#pragma once

#include <string>
#include <string_view>

// What the list of steps says of a command: its letter and answers as it
// took them, and the message it ended with.

// The answers of one command after another, from the bytes the session's
// reads took while each ran (its menu letter first): each line it began,
// trimmed, joined by a space. The rest of a line that the command before
// left unfinished is that one's: the menu drops it before the next letter.
class RisposteDeiComandi {
 public:
  std::string Di(std::string_view presi);

 private:
  bool aMetaRiga_ = false;
};

// The message a command ended with, from what it wrote: its last line before
// the program asks to use the listing, or else its last refusal, or empty.
std::string MessaggioDi(std::string_view uscita);
