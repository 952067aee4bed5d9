#ifndef BASE_CORE_SANITIZERDEFAULTS_H
#define BASE_CORE_SANITIZERDEFAULTS_H
// Include in exactly one source file of each program.
//
// Mesa loads its driver with dlopen and unloads it when the display is
// terminated; the sanitizer runtime of this toolchain keeps following the
// freed dynamic-TLS blocks and its leak checker crashes at exit. Not tracking
// dynamic TLS avoids that; the leak check itself stays on.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

#endif
