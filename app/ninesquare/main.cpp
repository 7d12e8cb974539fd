// The game's executable: everything lives in the libraries; see platform/sdl/app.h.
#include "platform/sdl/app.h"

int main(int argc, char** argv) { return ninesquare::appMain(argc, argv, ninesquare::gameProgram()); }
