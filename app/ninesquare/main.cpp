// The game's executable.
#include <cstdio>

int main() {
    std::puts("Ninesquare");
    return 0;
}
