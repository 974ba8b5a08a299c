#!/usr/bin/env bash
# The design-file reader's fuzz target for a bounded time: tools/fuzz.sh design-reader.
#
#   tools/fuzz-design-reader.sh [SECONDS] [BUILD_FOLDER]
exec "$(dirname "${BASH_SOURCE[0]}")/fuzz.sh" design-reader "$@"
