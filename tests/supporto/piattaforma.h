#pragma once

// What the platform the tests run on allows. Header-only.

#include <system_error>
#include <thread>

// Whether the tests are built with ThreadSanitizer, which makes the longest
// of them many times slower: those leave the sanitizer's run to the others,
// which run them whole.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kSottoThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool kSottoThreadSanitizer = true;
#else
inline constexpr bool kSottoThreadSanitizer = false;
#endif
#else
inline constexpr bool kSottoThreadSanitizer = false;
#endif

// Whether a thread can be started here: a page has one thread, and its
// route checks run on it whatever the workers asked for.
inline bool FiliPossibili() {
  static const bool possibili = [] {
    try {
      std::thread([] {}).join();
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }();
  return possibili;
}
