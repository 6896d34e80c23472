#!/usr/bin/env bash
# Runs the real `amplora` binary on a few commands and checks exit codes and output.
set -u
amplora=${1:?path to amplora}
fail=0
check() {  # check NAME EXPECTED_STATUS COMMAND...
    local name=$1 want=$2; shift 2
    "$@" >/tmp/amplora_cli_out.$$ 2>/tmp/amplora_cli_err.$$
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: exit $got, expected $want"; cat /tmp/amplora_cli_err.$$; fail=1
    else
        echo "ok   $name"
    fi
}
check "unknown subcommand is a usage error" 2 "$amplora" no-such-command
check "no subcommand is a usage error" 2 "$amplora"
check "help succeeds" 0 "$amplora" --help
check "interpret --example" 0 "$amplora" interpret --example
grep -q $'^panel1\t1 : 1416bp$' /tmp/amplora_cli_out.$$ || { echo "FAIL interpret --example: panel 1"; fail=1; }
check "seq tool on the example" 0 "$amplora" seq translate --example
check "seq with an unknown tool is a usage error" 2 "$amplora" seq shuffle --example
check "two-oligo check" 0 "$amplora" oligo --defaults ctgacgtagcatcagtgccaggtac tgcacttgagcatcgtacctggcac
[ "$(wc -l </tmp/amplora_cli_out.$$)" = 6 ] || { echo "FAIL oligo: not six lines"; fail=1; }
check "design --example" 0 "$amplora" design --defaults -q --example
grep -q '^>1F[0-9]*_[0-9]* Tm=' /tmp/amplora_cli_out.$$ &&
    grep -q '^      Compatible combination of pair primers  = 1 $' /tmp/amplora_cli_out.$$ ||
    { echo "FAIL design --example: no named primers or no combination"; fail=1; }
check "restrict --all --example" 0 "$amplora" restrict --all --example
grep -q '^EcoRI  GAATTC   :   ' /tmp/amplora_cli_out.$$ || { echo "FAIL restrict: no EcoRI line"; fail=1; }
printf 'gatgcgatgcgatgc\rccgattaccgatt\r\n\rgcgc\n' |
    check "tm reads stdin lines ended by LF, CR LF or CR" 0 "$amplora" tm --defaults
[ "$(wc -l </tmp/amplora_cli_out.$$)" = 3 ] || { echo "FAIL tm stdin: not three lines"; fail=1; }
rm -f /tmp/amplora_cli_out.$$ /tmp/amplora_cli_err.$$
exit $fail
