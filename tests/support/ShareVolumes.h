// SPDX-License-Identifier: GPL-3.0-or-later
// Network shares for the tests, served and mounted on the loopback address: SMB through the desktop's FUSE
// bridge, and sshfs.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/VolumeTypes.h"
#include "tests/support/TempDir.h"

// What both shares have: a server and a client of their own, started by the constructor and stopped by the
// destructor. Where the machine refuses the mount (no FUSE, not root, a tool missing), refused() is true and
// why() says what is missing; a test then prints kSkipMarker and why() on stdout and skips. A mount that fails
// on a machine that allows it is not mounted() and not refused(): a test fails with why().
class ShareVolume {
public:
    static constexpr const char* kSkipMarker = "needs a mount: ";

    virtual ~ShareVolume() = default;
    ShareVolume(const ShareVolume&) = delete;
    ShareVolume& operator=(const ShareVolume&) = delete;

    bool mounted() const { return m_mounted; }
    bool refused() const { return m_refused; }
    const std::string& why() const { return m_why; }
    // The share's root directory as the client mounts it.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // The directory the server shares, to see what the server holds.
    std::string served() const { return m_dir.file("served"); }
    const char* kind() const { return m_kind; }

protected:
    explicit ShareVolume(const char* kind) : m_kind(kind) {}

    // A child process in a session of its own, with its output in the log; empty environment entries are
    // unset.
    pid_t start(const std::vector<std::string>& command, const std::vector<std::string>& environment = {}) {
        const std::string log = m_dir.file("log");
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            for (const std::string& entry : environment) {
                if (entry.back() == '=') {
                    ::unsetenv(entry.substr(0, entry.size() - 1).c_str());
                } else {
                    ::putenv(const_cast<char*>(entry.c_str()));
                }
            }
            std::vector<char*> argv;
            argv.reserve(command.size() + 1);
            for (const std::string& word : command) {
                argv.push_back(const_cast<char*>(word.c_str()));
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        if (child > 0) {
            m_started.push_back(child);
        }
        return child;
    }
    // Ends what start() began, each by its own process group, last first.
    void stopAll() {
        for (auto it = m_started.rbegin(); it != m_started.rend(); ++it) {
            ::kill(-*it, SIGTERM);
            int status = 0;
            bool ended = false;
            for (int i = 0; i < 100 && !ended; ++i) {
                ended = ::waitpid(*it, &status, WNOHANG) == *it;
                if (!ended) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            ::kill(-*it, SIGKILL);
            if (!ended) {
                ::waitpid(*it, &status, 0);
            }
        }
        m_started.clear();
    }
    bool alive(pid_t child) const {
        int status = 0;
        return ::waitpid(child, &status, WNOHANG) == 0;
    }

    // A port of the loopback address that nothing listens on just now.
    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        int port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port = ntohs(address.sin_port);
        }
        if (fd >= 0) {
            ::close(fd);
        }
        return port;
    }
    static bool listening(int port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return connected;
    }
    // Waits up to seconds for done, while the process runs.
    bool waitFor(pid_t process, double seconds, const std::function<bool()>& done) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) {
                return true;
            }
            if (process > 0 && !alive(process)) {
                return done();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return done();
    }
    static bool isFuse(const std::string& path) {
        struct statfs volume {};
        return ::statfs(path.c_str(), &volume) == 0 && ordano::VolumeTypeOf(volume) == ordano::kFuseVolume;
    }
    static bool run(const std::string& command) {
        return std::system(("{ " + command + "; } >/dev/null 2>&1").c_str()) == 0;
    }
    static std::string quoted(const std::string& text) {
        std::string result = "'";
        for (const char c : text) {
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return result + "'";
    }
    static void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // Whether the machine lets this process mount through FUSE at all; otherwise why() says so.
    bool fuseAllowed(const std::string& what, const std::string& tools) {
        if (::geteuid() != 0) {
            m_why = what + ", as root";
        } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_why = what + ", but /dev/fuse is not there";
        } else if (!run(tools)) {
            m_why = what + ", but a tool is not installed: " + tools;
        } else {
            return true;
        }
        m_refused = true;
        return false;
    }
    std::string lastLog() const {
        std::string text = TempDir::contentAt(m_dir.path(), "log");
        return text.size() > 300 ? text.substr(text.size() - 300) : text;
    }

    TempDir m_dir;
    std::string m_path;
    std::string m_why;
    bool m_mounted = false;
    bool m_refused = false;

private:
    const char* m_kind;
    std::vector<pid_t> m_started;
};

// A Samba server on a free port of the loopback address, sharing a fresh directory to guests, mounted through
// GVfs's FUSE bridge in a D-Bus session of its own: the way the desktop reaches an SMB share. Case-insensitive;
// no hard links, no locks, no modes.
class SmbShare : public ShareVolume {
public:
    SmbShare() : ShareVolume("smb") {
        const std::string what = "an SMB share through GVfs's FUSE bridge";
        if (!fuseAllowed(what,
                         "command -v smbd && command -v dbus-run-session && command -v gio && "
                         "test -x /usr/libexec/gvfsd-fuse && test -x /usr/libexec/gvfsd-smb")) {
            return;
        }
        for (const char* sub : {"served", "run", "lock", "state", "cache", "private", "xdg"}) {
            std::filesystem::create_directory(m_dir.file(sub));
        }
        ::chmod(m_dir.file("xdg").c_str(), 0700);
        pid_t server = -1;
        int port = 0;
        for (int attempt = 0; attempt < 3 && port == 0; ++attempt) {
            port = freePort();
            writeText(m_dir.file("smb.conf"), config(port));
            server =
                start({"smbd", "--foreground", "--no-process-group", "--debug-stdout", "-s", m_dir.file("smb.conf")});
            if (!waitFor(server, 20, [port] { return listening(port); })) {
                stopAll();
                port = 0;
            }
        }
        if (port == 0) {
            m_why = what + ", but smbd did not listen: " + lastLog();
            return;
        }
        m_url = "smb://127.0.0.1:" + std::to_string(port) + "/share";
        const std::string runtime = m_dir.file("xdg");
        const pid_t session =
            start({"dbus-run-session", "--", "sh", "-c",
                   "gio mount -a " + quoted(m_url) + " </dev/null || exit 3; exec sleep 100000"},
                  {"XDG_RUNTIME_DIR=" + runtime, "GIO_USE_VOLUME_MONITOR=unix", "DBUS_SESSION_BUS_ADDRESS="});
        m_bridge = runtime + "/gvfs";
        m_path = m_bridge + "/smb-share:port=" + std::to_string(port) + ",server=127.0.0.1,share=share";
        m_mounted = waitFor(session, 30, [this] { return isFuse(m_bridge) && ::access(m_path.c_str(), W_OK) == 0; });
        if (!m_mounted) {
            m_why = what + ", but gio mount failed: " + lastLog();
        }
    }
    ~SmbShare() override {
        if (!m_bridge.empty() && isFuse(m_bridge) && !run("fusermount3 -u " + quoted(m_bridge))) {
            run("umount -l " + quoted(m_bridge));
        }
        stopAll();
    }

private:
    std::string config(int port) const {
        const std::string d = m_dir.path();
        return "[global]\n"
               "  netbios name = ORDANOTEST\n  workgroup = WORKGROUP\n"
               "  interfaces = lo\n  bind interfaces only = yes\n"
               "  smb ports = " +
               std::to_string(port) +
               "\n"
               "  server role = standalone server\n  map to guest = Bad User\n  guest account = root\n"
               "  pid directory = " +
               d + "/run\n  lock directory = " + d + "/lock\n  state directory = " + d +
               "/state\n  cache directory = " + d + "/cache\n  private dir = " + d + "/private\n  ncalrpc dir = " + d +
               "/run/ncalrpc\n"
               "  log file = " +
               d +
               "/smbd.log\n  disable spoolss = yes\n  load printers = no\n  server min protocol = SMB2\n"
               "[share]\n  path = " +
               served() + "\n  read only = no\n  guest ok = yes\n  force user = root\n";
    }

    std::string m_url;
    std::string m_bridge;
};

// sshfs to an sshd of its own on a free port of the loopback address (its own host key, configuration and
// client key), serving a fresh directory. Case-sensitive; hard links through the server's extension, but no
// RENAME_NOREPLACE, and a plain rename replaces.
class SshfsShare : public ShareVolume {
public:
    SshfsShare() : ShareVolume("sshfs") {
        const std::string what = "sshfs to a local sshd";
        if (!fuseAllowed(what, "command -v sshfs && test -x /usr/sbin/sshd && command -v ssh-keygen")) {
            return;
        }
        std::filesystem::create_directory(served());
        m_path = m_dir.file("mount");
        std::filesystem::create_directory(m_path);
        // sshd refuses to start without its privilege separation directory.
        std::filesystem::create_directories("/run/sshd");
        if (!run("ssh-keygen -q -t ed25519 -N '' -f " + quoted(m_dir.file("host")) +
                 " && ssh-keygen -q -t ed25519 "
                 "-N '' -f " +
                 quoted(m_dir.file("client")))) {
            m_why = what + ", but ssh-keygen failed";
            return;
        }
        std::filesystem::copy_file(m_dir.file("client.pub"), m_dir.file("authorized_keys"));
        pid_t server = -1;
        int port = 0;
        for (int attempt = 0; attempt < 3 && port == 0; ++attempt) {
            port = freePort();
            writeText(m_dir.file("sshd_config"), config(port));
            server = start({"/usr/sbin/sshd", "-D", "-e", "-f", m_dir.file("sshd_config")});
            if (!waitFor(server, 10, [port] { return listening(port); })) {
                stopAll();
                port = 0;
            }
        }
        if (port == 0) {
            m_why = what + ", but sshd did not listen: " + lastLog();
            return;
        }
        const pid_t client = start({"sshfs", "-f", "-o",
                                    "port=" + std::to_string(port) + ",IdentityFile=" + m_dir.file("client") +
                                        ",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes",
                                    "root@127.0.0.1:" + served(), m_path});
        m_mounted = waitFor(client, 20, [this] { return isFuse(m_path); });
        if (!m_mounted) {
            m_why = what + ", but sshfs did not mount: " + lastLog();
        }
    }
    ~SshfsShare() override {
        if (isFuse(m_path) && !run("fusermount3 -u " + quoted(m_path))) {
            run("umount -l " + quoted(m_path));
        }
        stopAll();
    }

private:
    std::string config(int port) const {
        const std::string d = m_dir.path();
        return "Port " + std::to_string(port) + "\nListenAddress 127.0.0.1\nHostKey " + d +
               "/host\nPidFile none\nAuthorizedKeysFile " + d +
               "/authorized_keys\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
               "PermitRootLogin prohibit-password\nStrictModes no\nUsePAM no\nSubsystem sftp internal-sftp\n";
    }
};
