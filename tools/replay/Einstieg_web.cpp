// The replay tool's entry in node: the tool's own main (compiled as ferolant_replay_main for
// this build); its status goes to the driver that loaded the tool. Once main has waited for the
// page, returning from it no longer reaches node's exit code, so the driver is told instead.
#include <emscripten.h>

int ferolant_replay_main(int argc, char** argv);

EM_JS(void, ferolant_web_status, (int status), { Module.beendet(status); });

int main(int argc, char** argv) {
    const int status = ferolant_replay_main(argc, argv);
    ferolant_web_status(status);
    return status;
}
