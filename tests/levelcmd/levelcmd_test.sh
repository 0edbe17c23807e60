#!/usr/bin/env bash
# Runs levelcmd as a user of the driver would and checks its output bytes and exit code.
set -u
levelcmd=$1
failures=0

# check NAME EXPECTED_EXIT EXPECTED_STDOUT STDIN ARGS...
check() {
    local name=$1 expectedExit=$2 expected=$3 input=$4
    shift 4
    local actual exitCode
    # The trailing x keeps the output's final line breaks through the substitution.
    actual=$(printf '%s' "$input" | "$levelcmd" "$@" 2>/dev/null; echo "x$?")
    exitCode=${actual##*x}
    actual=${actual%x*}
    if [ "$exitCode" != "$expectedExit" ] || [ "$actual" != "$expected" ]; then
        printf 'FAIL %s: exit %s (want %s), output %q (want %q)\n' "$name" "$exitCode" \
            "$expectedExit" "$actual" "$expected"
        failures=$((failures + 1))
    fi
}

crlf=$'\r\n'
check split-small 0 "02,01,04,${crlf}02,12,04,999" 'urr=array (2,1,4,2,12,4,999)' split 3 2
check split-around 0 "a ${crlf}02,04,999 b" "a ${crlf}urr=array (2,4,999) b" split 2 1
check split-m1 3 'Неразбитый уровень не найден. Всякий неразбитый уровень начинается со строки "urr=array (2,"' '' split 60 34
check split-m5 4 'Ошибка! Игровое поле больше заданного в текущих настройках 3 x 1!' 'urr=array (2,1,4,999,5,4,999)' split 3 1
check join-small 0 'urr=array (2,1,4,2,12,4,999)' "02,01,04,${crlf}02,12,04,999" join 3 2
check join-j3 4 'Ошибка! Число не задано (сдвоенная запятая).' '02,,04,999' join 2 1
check join-j2 3 'Ошибка! Признак конца уровня не найден. Всякий разбитый на строки уровень заканчивается строкой ",04,999"' '02,' join 2 1
check blank 0 "Игровое поле 3 x 1${crlf}${crlf}${crlf}02,01,04,999${crlf}" 'ignored' blank 3 1
check imgrow-width-line 0 "${crlf}${crlf}${crlf}function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','<img src=\"1.gif\" width=\"17\" Height=\"17\"><br>')}${crlf}${crlf}${crlf}Для игрового поля шириной 1 клеток${crlf}" '' imgrow 1
check posfrom 0 $'4\n' '2,1,4,999' posfrom , 3
check posfrom-negative 0 $'0\n' '2,1,4,999' posfrom , -5
check posfrom-huge-offset 0 $'0\n' '2,1,4,999' posfrom , 99999999999999999999
check digits-true 0 $'true\n' '07' digits
check digits-false 0 $'false\n' '' digits
check usage-no-args 2 '' '' 
check usage-unknown 2 '' '' frobnicate
check usage-size-zero 2 '' '' split 0 2
check usage-size-too-big 2 '' '' join 100001 2
check usage-size-not-number 2 '' '' blank 3x 2
check usage-missing-height 2 '' '' split 3
check usage-extra-arg 2 '' '' digits 1
check usage-offset-not-number 2 '' '' posfrom , x

if [ "$failures" -ne 0 ]; then
    echo "$failures levelcmd case(s) failed"
    exit 1
fi
echo "levelcmd: all cases passed"
