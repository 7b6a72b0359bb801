#!/usr/bin/env bash
# The installed pellorin runs from its new place and converts an example.
# Usage: installed_program_test.sh ROOT VERSION
source "$(dirname "$0")/common.sh"
check_program "$1/usr/local/bin/pellorin" "$2"
finish
