// The escape command: play, run, validate, explore, map, bench.
#include <iostream>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cout << "escape: nothing to play yet\n";
    return 0;
}
