#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

/// Mesa keeps about 7 KB in globals, which look leaked once its driver has been unloaded. Keeping
/// libraries loaded excuses just that, and no real leak.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

/// Mesa is not instrumented, so the thread sanitizer cannot see how its own threads take turns.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:swrast_dri.so\n";
}

#endif
