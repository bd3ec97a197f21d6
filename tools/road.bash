# The sample's device road, shared by ./run and tools/lockstep-check; sourced, never run.
# It packs the sample as shipped (version 1) and as published (version 2), starts the stand-in
# servers on ports the system picks, and writes the settings a device would be deployed with.
# Paths are relative to the repository's root, which the caller is in.

road_keys=build/release/sample-keys
road_servers_pid=
road_resources=
road_lobby=

# road_pack DIR: DIR/shipped holds version 1 as a device ships it, DIR/published version 2 as the
# resource server offers it. The two differ in the module alone, by one file that only marks the
# version, so that the update has something to download and the road plays the same.
road_pack() {
    local dir=$1
    rm -rf "$dir/shipped" "$dir/published" "$dir/v2"
    build/bin/korvane-editor pack --project sample --out "$dir/shipped" --version 1 \
        --sign "$road_keys/private.pem" >/dev/null
    mkdir -p "$dir/v2/Scripts"
    cp -R sample/Scripts/. "$dir/v2/Scripts/"
    printf -- '-- Published as version 2: an update replaces the shipped module with this one.\n' \
        >"$dir/v2/Scripts/Published.lua"
    build/bin/korvane-editor module --project "$dir/v2" >/dev/null
    build/bin/korvane-editor pack --project sample --out "$dir/published" --version 2 \
        --module "$dir/v2/Assets/HotUpdateResources/Dll/Hidden~/HotUpdateScripts.dll" \
        --sign "$road_keys/private.pem" >/dev/null
}

# road_start_servers DIR [OPTION...]: starts korvane-servers publishing DIR/published, its log in
# DIR/servers.log, and waits for its addresses. Its standard input is a pipe from this shell, so it
# also stops when the shell is gone, however that happens.
road_start_servers() {
    local dir=$1
    shift
    rm -f "$dir/servers.log"
    coproc road_servers { exec build/bin/korvane-servers --publish "$dir/published" "$@" >"$dir/servers.log" 2>&1; }
    road_servers_pid=$road_servers_PID
    local line="" waited
    for ((waited = 0; waited < 100; ++waited)); do
        line=$(grep -m1 '^servers: ' "$dir/servers.log" 2>/dev/null || true)
        [[ -n "$line" ]] && break
        kill -0 "$road_servers_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$line" ]]; then
        echo "the servers did not start:" >&2
        cat "$dir/servers.log" >&2 || true
        return 1
    fi
    # servers: resources URL lobby HOST:PORT match HOST:PORT battle HOST:PORT
    read -r _ _ road_resources _ road_lobby _ _ <<<"$line"
}

road_stop_servers() {
    if [[ -n "$road_servers_pid" ]]; then
        kill "$road_servers_pid" 2>/dev/null || true
        wait "$road_servers_pid" 2>/dev/null || true
        road_servers_pid=
    fi
}

# road_setting SECTION KEY: a value of the sample's settings.json, which keeps one key a line.
road_setting() {
    awk -v section="$1" -v key="$2" '
        /^[[:space:]]*"[^"]+"[[:space:]]*:[[:space:]]*\{/ {
            match($0, /"[^"]+"/)
            current = substr($0, RSTART + 1, RLENGTH - 2)
            next
        }
        current == section && $0 ~ "^[[:space:]]*\"" key "\"[[:space:]]*:" {
            sub(/^[^:]*:[[:space:]]*"/, "")
            sub(/".*$/, "")
            print
            exit
        }' sample/settings.json
}

# road_settings FILE: the deployment settings for the servers started last: the sample's keys,
# the resource server and the public key that the module's signature is checked with.
road_settings() {
    local pem
    pem=$(awk '{ printf "%s\\n", $0 }' "$road_keys/public.pem")
    cat >"$1" <<EOF
{
  "Updater": {"baseURL": "$road_resources"},
  "Application": {"platform": "Android"},
  "InitKorvane": {
    "key": "$(road_setting InitKorvane key)",
    "defaultKey": "$(road_setting InitKorvane defaultKey)",
    "publicKey": "$pem"
  },
  "HttpManager": {"key": "$(road_setting HttpManager key)"},
  "AESEncryption": {"key1": "$(road_setting AESEncryption key1)"}
}
EOF
}
