#include "JQ/Expansion/Expansion_File.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern char** environ;

namespace JQ {
namespace Expansion {

namespace fs = std::filesystem;

namespace {

// The tools delete, so they only ever work below the game's data folder (never the folder
// itself, which holds the progress). Links are resolved first: a link inside that points
// elsewhere does not get a path out.
void RequireInsideDataFolder(const fs::path& path) {
    const std::string& dataDir = engine::Application::DataDir();
    // The folders on the way are resolved; the last name is not, so a link is judged by where
    // it lies (the tools remove a link, never what it points at).
    const fs::path absolute = fs::absolute(path);
    const fs::path where = absolute.has_filename()
                               ? fs::weakly_canonical(absolute.parent_path()) / absolute.filename()
                               : fs::weakly_canonical(absolute);
    const fs::path data = fs::weakly_canonical(dataDir);
    const fs::path rel = where.lexically_normal().lexically_relative(data);
    const bool inside = !dataDir.empty() && !rel.empty() && rel != "." && *rel.begin() != "..";
    if (!inside)
        throw fs::filesystem_error("Outside the data folder " + dataDir, path,
                                   std::make_error_code(std::errc::operation_not_permitted));
}

}  // namespace

void DeleteAtPath(const fs::path& path) {
    RequireInsideDataFolder(path);
    const fs::file_status status = fs::symlink_status(path);
    // A link is removed as a link, never what it points at.
    if (fs::is_directory(status)) fs::remove(path);
    if (fs::exists(fs::symlink_status(path))) fs::remove(path);
}

void CreateNewDirectory(const fs::path& path) {
    RequireInsideDataFolder(path);
    if (fs::is_directory(fs::symlink_status(path))) fs::remove_all(path);
    fs::create_directories(path);
}

namespace {

bool IsSameOrInside(const fs::path& inner, const fs::path& outer) {
    auto a = fs::weakly_canonical(inner);
    auto b = fs::weakly_canonical(outer);
    auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return bi == b.end() || (std::next(bi) == b.end() && bi->empty());
}

void CopyTree(const fs::path& source, const fs::path& dest) {
    DeleteAtPath(dest);
    fs::create_directory(dest);
    std::vector<fs::path> files, folders, links;
    for (const auto& entry : fs::directory_iterator(source)) {
        // Links are copied as links, never followed: a link to ".." would copy without end.
        if (entry.is_symlink())
            links.push_back(entry.path());
        else if (entry.is_directory())
            folders.push_back(entry.path());
        else if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // A fixed order, so a failure always leaves the same partial copy.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    std::sort(links.begin(), links.end());
    for (const auto& f : files) fs::copy_file(f, dest / f.filename());
    for (const auto& l : links) fs::copy_symlink(l, dest / l.filename());
    for (const auto& d : folders) CopyTree(d, dest / d.filename());
}

}  // namespace

void ReplaceDirectory(const fs::path& source, const fs::path& dest) {
    if (!fs::is_directory(source))
        throw fs::filesystem_error("Not a directory", source,
                                   std::make_error_code(std::errc::not_a_directory));
    RequireInsideDataFolder(dest);
    if (IsSameOrInside(dest, source))
        throw std::invalid_argument("The destination " + dest.string() + " lies inside the source " +
                                    source.string());
    CopyTree(source, dest);
}

void Save(const fs::path&, const std::string&) {}

std::string Load(const fs::path&) {
    return {};
}

namespace {

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A started program with its three streams; every call returns at once.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // A task dropped before the program ended (the game quitting, its owner gone) stops the
    // program and releases it, so nothing is left running or as a zombie.
    ~ChildProcess() {
        CloseStreams();
        if (_pid > 0 && !_reaped) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == 0) {
                ::kill(_pid, SIGKILL);
                while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
                }
            }
        }
    }

    // The empty text when the program runs, else why it does not.
    std::string Start(const std::string& folder, const std::string& exeName, const std::string& input) {
        if (exeName.empty() || exeName == "." || exeName == ".." || exeName.find('/') != std::string::npos ||
            exeName.find('\0') != std::string::npos || folder.find('\0') != std::string::npos)
            return "The program name must be a plain file name: " + exeName;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) return "No such folder: " + folder;
        // Absolute, as the child changes into the folder before the program is looked up.
        fs::path program = fs::absolute(fs::path(folder) / exeName, ec);
        if (ec || !fs::is_regular_file(program, ec))
            return "No such program: " + (fs::path(folder) / exeName).string();

        int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
        // The input is a socket so that writing to a program that stopped reading fails
        // instead of raising SIGPIPE in the game.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) return std::strerror(errno);
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            std::string why = std::strerror(errno);
            for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) CloseFd(*fd);
            return why;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::string programText = program.string();
        std::vector<char*> argv{programText.data(), nullptr};
        int rc = ::posix_spawn(&_pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        CloseFd(in[1]);
        CloseFd(out[1]);
        CloseFd(err[1]);
        if (rc != 0) {
            _pid = -1;
            CloseFd(in[0]);
            CloseFd(out[0]);
            CloseFd(err[0]);
            return std::strerror(rc);
        }
        _in = in[0];
        _out = out[0];
        _err = err[0];
        for (int fd : {_in, _out, _err}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        if (!input.empty()) _pending = input + "\n";
        if (_pending.empty()) CloseFd(_in);  // the program sees the end of its input at once
        return {};
    }

    // Moves what is ready; true once the input is written and both outputs are closed.
    bool Pump() {
        while (_in >= 0 && _written < _pending.size()) {
            ssize_t n = ::send(_in, _pending.data() + _written, _pending.size() - _written,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                _written += static_cast<size_t>(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            else
                _written = _pending.size();  // the program stopped reading its input
        }
        if (_in >= 0 && _written >= _pending.size()) CloseFd(_in);
        Drain(_out, _output);
        Drain(_err, _error);
        return _in < 0 && _out < 0 && _err < 0;
    }

    // True once the program has exited (and is released).
    bool Reap() {
        if (_reaped || _pid <= 0) return true;
        int status = 0;
        pid_t r = ::waitpid(_pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) return false;
        _reaped = true;
        return true;
    }

    void CloseStreams() {
        CloseFd(_in);
        CloseFd(_out);
        CloseFd(_err);
    }

    const std::string& Output() const { return _output; }
    const std::string& Error() const { return _error; }

private:
    static void Drain(int& fd, std::string& into) {
        char buffer[65536];
        while (fd >= 0) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                // Past the cap the program still gets read (so it never blocks) but nothing is kept.
                const size_t room = into.size() < MaxOutputBytes ? MaxOutputBytes - into.size() : 0;
                into.append(buffer, std::min(room, static_cast<size_t>(n)));
            } else if (n == 0) {
                CloseFd(fd);
            } else if (errno == EINTR) {
                continue;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            } else {
                throw std::system_error(errno, std::generic_category(), "Reading the program's output");
            }
        }
    }

public:
    static constexpr size_t MaxOutputBytes = 1 << 20;

private:
    pid_t _pid = -1;
    bool _reaped = false;
    int _in = -1, _out = -1, _err = -1;
    std::string _pending;
    size_t _written = 0;
    std::string _output, _error;
};

}  // namespace

engine::Task<void> RunProcess(std::string path, std::string exeName, std::string arguments) {
    auto child = std::make_unique<ChildProcess>();
    std::string failure = child->Start(path, exeName, arguments);
    if (!failure.empty()) {
        engine::Log::Error("启动exe失败: " + failure);
        co_return;
    }
    while (true) {
        bool done = false;
        try {
            done = child->Pump();
        } catch (const std::exception& e) {
            failure = e.what();
            done = true;
        }
        if (done) break;
        co_await engine::NextFrame();
    }
    if (!failure.empty()) {
        engine::Log::Error("启动exe失败: " + failure);
        co_return;
    }
    auto capped = [](const std::string& text) {
        return text.size() < ChildProcess::MaxOutputBytes ? text : text + "...(cut at 1 MiB)";
    };
    if (!child->Output().empty()) engine::Log::Info("Output: " + capped(child->Output()));
    if (!child->Error().empty()) engine::Log::Error("Error: " + capped(child->Error()));
    while (!child->Reap()) co_await engine::NextFrame();
}

}  // namespace Expansion
}  // namespace JQ
