# Sourced by build-package.sh for a foreign architecture: makes sure the qemu that runs its programs
# is recent enough for Qt's.
#
# Debian 12's qemu (7.2) refuses the clone() with which Qt starts a program (CLONE_VFORK with
# CLONE_PIDFD: EINVAL), so every test that starts one fails under it. Debian 13's qemu-user is a
# static program that runs on Debian 12 too. Where the registered qemu is older than 8, that one is
# downloaded with apt (which checks the archive's signature) into the cache and registered for this
# run under a name of its own: the kernel tries the newest entry first, and the host's entry is left
# as it was. forget_recent_qemu takes the entry away again.

recent_qemu_entry=""

# use_recent_qemu CPU CACHE ARCHIVE
use_recent_qemu() {
    local cpu=$1 dir=$2/qemu-trixie archive=$3
    local entry=/proc/sys/fs/binfmt_misc/qemu-$cpu interpreter major
    [[ -r $entry ]] || { log "no qemu is registered for $cpu (binfmt-support)"; exit 1; }
    interpreter=$(sed -n 's/^interpreter //p' "$entry")
    # (Debian's "-binfmt-P" name runs only under binfmt_misc; the program it names says its version.)
    major=$("$(readlink -f "$interpreter")" --version | sed -n '1s/.* version \([0-9]*\)\..*/\1/p')
    ((${major:-0} >= 8)) && return 0

    if [[ ! -x $dir/usr/bin/qemu-$cpu ]]; then
        local apt_dir=$dir.apt
        rm -rf "$dir" "$apt_dir"
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
        echo "deb $archive trixie main" >"$apt_dir/sources.list"
        local options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
            -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
        { apt-get "${options[@]}" update -qq && (cd "$apt_dir" && apt-get "${options[@]}" download qemu-user); } \
            >"$dir.log" 2>&1 || { cat "$dir.log"; log "could not download Debian 13's qemu-user"; exit 1; }
        dpkg-deb -x "$apt_dir"/qemu-user_*.deb "$dir"
        rm -rf "$apt_dir"
    fi

    local magic mask own=/proc/sys/fs/binfmt_misc/scallywise-qemu-$cpu
    magic=$(sed -n 's/^magic //p' "$entry" | sed 's/../\\x&/g')
    mask=$(sed -n 's/^mask //p' "$entry" | sed 's/../\\x&/g')
    # P keeps a program's own name as its argv[0] (qemu learns of it from the "-binfmt-P" name it is
    # called by); F opens qemu now, so that it runs inside the chroot too.
    # (An entry left by a run that was killed goes first: the kernel refuses a name twice.)
    [[ ! -e $own ]] || echo -1 >"$own"
    echo ":${own##*/}:M:0:$magic:$mask:$dir/usr/libexec/qemu-binfmt/$cpu-binfmt-P:PF" >/proc/sys/fs/binfmt_misc/register
    recent_qemu_entry=$own
    log "qemu $major cannot start Qt's programs; using $("$dir/usr/bin/qemu-$cpu" --version | head -1)"
}

forget_recent_qemu() {
    [[ -z $recent_qemu_entry ]] || echo -1 >"$recent_qemu_entry" 2>/dev/null || true
    recent_qemu_entry=""
}
