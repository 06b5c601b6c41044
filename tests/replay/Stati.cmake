# Every exit status the README promises for the replay tool, and the message that comes with
# it; the same rows for the native tool (tests/replay/CMakeLists.txt) and the browser edition's
# (StatiWeb.cmake). Each row: the test's name, the expected status, a regular expression for
# standard error, the arguments ("|"-separated), and optionally where standard output goes
# (Status.cmake). The includer defines ferolant_replay_status().
get_filename_component(quelle ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(hier ${quelle}/tests/replay)
ferolant_replay_status(ohne_skript 2 "^usage: ferolant-replay \\[--window\\] SCRIPT\n$" "")
ferolant_replay_status(ein_ordner 2 "replay:1: cannot read the file\n$" ${hier})
ferolant_replay_status(fehlt 2 "fehlt.txt:1: cannot open the file\n$" ${hier}/fehlt.txt)
# A file without line ends ends at the bound, not when memory runs out.
ferolant_replay_status(ohne_zeilenende 2 "/dev/zero:1: the line is longer than 64 MiB\n$"
                       /dev/zero)
ferolant_replay_status(blank_vorne 2 "blank.txt:2: the line begins with a blank: \" show\"\n$"
                       ${hier}/blank.txt)
ferolant_replay_status(tab_als_trenner 2
    "tab.txt:2: a tab instead of a blank after \"focus\": \"focus\\\\x09Grundkapital\"\n$"
    ${hier}/tab.txt)
# Control bytes escaped, the line cut after 80 characters.
ferolant_replay_status(steuerzeichen 2
    ":2: unknown key \"\\\\x1B\\[2J\\\\x07(9)+[.][.][.]\" \\(205 bytes\\): \"key \\\\x1B\\[2J\\\\x079+[.][.][.]\" \\(209 bytes\\)\n$"
    ${hier}/steuerzeichen.txt)
ferolant_replay_status(volle_platte 1 "^ferolant-replay: cannot write the output\n$"
                       ${quelle}/tools/replay/beispiel.txt /dev/full)
ferolant_replay_status(leser_weg 1 "^ferolant-replay: cannot write the output\n$" "" pipe)
# An endless script from a pipe plays and prints as it is read, and ends once its reader goes.
ferolant_replay_status(endlos 1 "^ferolant-replay: cannot write the output\n$" "" endlos)
