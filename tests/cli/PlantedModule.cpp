// A stand-in for the tool's module, planted where a relative path would find it: it leaves a mark.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int pellucarionDiriCliMain(int, char **, void *)
{
    if (const char *marker = std::getenv("PD_PLANTED_MARKER"))
        if (std::FILE *f = std::fopen(marker, "w"))
            std::fclose(f);
    return 42;
}
