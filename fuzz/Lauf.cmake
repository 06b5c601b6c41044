# One fuzz target's bounded run: new inputs go to ARBEIT/korpus/NAME (the committed seeds in SAAT
# stay as they are), a finding's input to ARBEIT/funde/, the log to ARBEIT/logs/NAME.log. Any
# finding (a wrong result, a sanitizer report, a crash, a leak, a hang) fails the test.
set(sekunden 18)
if(DEFINED ENV{FUZZ_SECONDS})
    set(sekunden $ENV{FUZZ_SECONDS})
endif()
file(MAKE_DIRECTORY ${ARBEIT}/korpus/${NAME} ${ARBEIT}/funde ${ARBEIT}/logs)
set(ENV{ASAN_OPTIONS} abort_on_error=1:halt_on_error=1:detect_leaks=1)
set(ENV{UBSAN_OPTIONS} halt_on_error=1:print_stacktrace=1)
set(log ${ARBEIT}/logs/${NAME}.log)
execute_process(
    COMMAND ${ZIEL} -max_total_time=${sekunden} -max_len=${MAXLEN} -timeout=10
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${ARBEIT}/funde/${NAME}-
            ${ARBEIT}/korpus/${NAME} ${SAAT}
    OUTPUT_FILE ${log} ERROR_FILE ${log} RESULT_VARIABLE status)
file(STRINGS ${log} zeilen)
if(NOT status EQUAL 0)
    list(LENGTH zeilen n)
    if(n GREATER 40)
        math(EXPR von "${n} - 40")
        list(SUBLIST zeilen ${von} 40 zeilen)
    endif()
    list(JOIN zeilen "\n" text)
    message(FATAL_ERROR "fuzz ${NAME}: FINDING (log ${log})\n${text}")
endif()
list(FILTER zeilen INCLUDE REGEX "^Done [0-9]+ runs")
message("fuzz ${NAME}: ${zeilen}")
