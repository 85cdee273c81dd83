// The sanitizers call these by name.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// Mesa is not instrumented, so the thread sanitizer cannot see how its own threads take turns.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:swrast_dri.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)
