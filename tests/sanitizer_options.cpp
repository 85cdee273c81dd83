#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

/// Mesa keeps about 7 KB in globals, which look leaked once its driver has been unloaded. Keeping
/// libraries loaded excuses just that, and no real leak.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

/// These libraries are not instrumented, so the thread sanitizer cannot see their own locks.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:swrast_dri.so\n"
         "called_from_lib:libcpp-httplib.so.0.11\n"
         "called_from_lib:libSDL2-2.0.so.0\n";
}

#endif
