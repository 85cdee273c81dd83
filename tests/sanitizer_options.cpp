#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

/// Mesa keeps about 7 KB in globals, which look leaked once its driver has been unloaded. Keeping
/// libraries loaded excuses just that, and no real leak.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer finds the blocks of thread-local storage that a loaded library gets from
/// malloc by guessing at the 16 bytes before them. When such a block starts 16 bytes into a page,
/// it takes the allocator's own header for a block's bounds, and the leak check at exit then reads
/// from near address 0 and dies ("Tracer caught signal 11"). Where the block falls depends on what
/// was allocated before it, so a test that passed failed now and then, more often under load. The
/// leak check still finds those blocks without the guess: the C library's table of them is itself
/// allocated and reachable from each thread's own storage.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

/// These libraries are not instrumented, so the thread sanitizer cannot see their own locks.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:swrast_dri.so\n"
         "called_from_lib:libcpp-httplib.so.0.11\n"
         "called_from_lib:libSDL2-2.0.so.0\n";
}

#endif
