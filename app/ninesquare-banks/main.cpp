// The puzzle authoring command: generates, summarises and lists the puzzle banks.
#include <iostream>
#include <string>
#include <vector>

#include "tools/banks_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ninesquare::runBanksCommand(args, std::cout, std::cerr);
}
