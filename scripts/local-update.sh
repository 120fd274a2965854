# Sourced by the run and screenshot scripts: update information for the program's start-up
# check, served on 127.0.0.1 by Python's http.server, that publishes the real digests of a
# program directory's product files, so that the check finds nothing to renew; the
# directory's deskupdate.ini points at it. Sets UPDATE_SERVER_PID and UPDATE_WWW.

# shellcheck source=update-info.sh
source "$(dirname "${BASH_SOURCE[0]}")/update-info.sh"

serve_update_info() { # program directory
  local port i
  UPDATE_WWW=$(mktemp -d)
  mkdir -p "$UPDATE_WWW/update"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  write_update_info "$1" "http://127.0.0.1:$port/files/" >"$UPDATE_WWW/update/update.ini"
  python3 -m http.server --bind 127.0.0.1 --directory "$UPDATE_WWW" "$port" </dev/null >/dev/null 2>&1 &
  UPDATE_SERVER_PID=$!
  for i in $(seq 1 50); do
    if (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
      printf '[Config]\r\nUpdateModel=0\r\nUpdateUrl=http://127.0.0.1:%s/update/update.ini\r\n' "$port" \
        >"$1/deskupdate.ini"
      return 0
    fi
    kill -0 "$UPDATE_SERVER_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the local update server did not start on port $port" >&2
  return 1
}

stop_update_server() {
  if [ -n "${UPDATE_SERVER_PID:-}" ]; then kill "$UPDATE_SERVER_PID" 2>/dev/null || true; fi
  if [ -n "${UPDATE_WWW:-}" ]; then rm -rf "$UPDATE_WWW"; fi
}
