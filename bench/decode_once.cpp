// Decodes one file and says what came of it; bench/limits_memory.sh runs it under /usr/bin/time -v
// to measure the peak memory of hostile pictures.  decode_once FILE
#include "imaging/Decoder.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: decode_once FILE\n");
        return 2;
    }
    try {
        const Picture p = decodeFile(argv[1]);
        std::printf("decoded %d x %d\n", p.width, p.height);
        return 0;
    } catch (const DecoderError &e) {
        std::printf("%s", e.what());
        return 1;
    }
}
