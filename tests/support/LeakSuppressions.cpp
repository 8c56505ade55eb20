// Mesa and the font libraries keep caches until the process ends, some in ways that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libglapi\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The sanitizer guesses the bounds of a loaded driver's thread-local blocks from the bytes before them; a wrong guess
// crashes the leak check at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
