#include <cstdio>

int main() {
    std::puts("Gullible " GULLIBLE_VERSION);
    return 0;
}
