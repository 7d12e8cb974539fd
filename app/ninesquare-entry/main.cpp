// The puzzle entry tool's executable: the game's front end with the tool's scene; see
// platform/sdl/app.h and scene/entry_scene.h.
#include "platform/sdl/app.h"
#include "scene/entry_scene.h"
#include "tools/entry_tool.h"

int main(int argc, char** argv) {
    ninesquare::AppProgram program;
    program.name = "ninesquare-entry";
    program.title = "Ninesquare puzzle entry";
    program.build = ninesquare::buildEntryScene;
    program.keepsProgress = false;
    program.isOutput = ninesquare::isEntryToolOutput;
    program.about = "Type a solved grid, mark its givens, press show code: the bank text goes to standard output.";
    return ninesquare::appMain(argc, argv, program);
}
