#pragma once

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
