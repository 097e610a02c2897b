// fork and exec instead of QProcess: a child's output must be read while the GUI thread is busy
// and has no event loop, and the child must not outlive a test that crashes.
#include "support/ChildProcess.h"

#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Prepares a program's arguments and environment, forks and executes it, then follows it by
// process id until it is reaped. The object's one piece of state is pid_, positive exactly while
// there is a child not yet reaped; start, running, wait and stop read it, and each path that
// collects the child resets it to -1. start first stops an earlier child, so one object handles
// one child at a time. runCommand wraps a start and a wait for short commands.
extern char** environ;

namespace bf::test {

namespace {

std::vector<std::string> environmentWith(const QStringList& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry)
        result.emplace_back(*entry);
    for (const QString& change : changes) {
        const std::string text = change.toStdString();
        const std::string name = text.substr(0, text.find('='));
        // The '=' belongs to the prefix, so a change to HOME leaves HOMEPAGE=x alone. Old entries
        // go first in both cases; a change without '=' adds nothing back.
        std::erase_if(result, [&](const std::string& e) { return e.starts_with(name + '='); });
        if (text.find('=') != std::string::npos)
            result.push_back(text);
    }
    return result;
}

// The pointers borrow from strings, which must stay alive and unchanged until execve; the closing
// null is how execve finds the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

bool ChildProcess::start(const QStringList& argv, const QStringList& environment, int stdoutFd,
                         const QString& logPath) {
    stop();
    const QString program = QStandardPaths::findExecutable(argv.value(0));
    if (program.isEmpty())
        return false;
    // Everything the child needs is made before fork: after it only async-signal-safe calls.
    std::string path = program.toStdString();
    std::vector<std::string> args;
    for (const QString& arg : argv)
        args.push_back(arg.toStdString());
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    const std::string log = logPath.isEmpty() ? std::string("/dev/null") : logPath.toStdString();
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come, so the child
        // checks for a new parent and leaves.
        if (getppid() != parent)
            _exit(127);
        const int null = open("/dev/null", O_RDWR);
        const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(null, STDIN_FILENO);
        // dup2 clears close-on-exec on the copy, so a pipe end opened with that flag reaches the
        // program as standard output only.
        dup2(stdoutFd >= 0 ? stdoutFd : null, STDOUT_FILENO);
        dup2(err >= 0 ? err : null, STDERR_FILENO);
        execve(path.c_str(), argp.data(), envp.data());
        // Reached only when execve fails. start has already returned true by then, so the failure
        // shows as exit code 127 from wait.
        _exit(127);
    }
    pid_ = pid;
    return true;
}

bool ChildProcess::running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0)
        return true;
    // The exit status is dropped here, so a later wait returns -1.
    pid_ = -1;
    return false;
}

int ChildProcess::wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid_ > 0) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 && errno != EINTR) {
            pid_ = -1;
            return -1;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

void ChildProcess::stop() {
    if (pid_ <= 0)
        return;
    const pid_t pid = pid_;
    kill(pid, SIGTERM);
    // -1 can also mean that the child was ended by the signal; only a pid_ still set shows that
    // the time ran out.
    if (wait(2000) == -1 && pid_ > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid_ = -1;
    }
}

int runCommand(const QStringList& argv, const QStringList& environment, int timeoutMs) {
    ChildProcess child;
    if (!child.start(argv, environment))
        return -1;
    return child.wait(timeoutMs);
}

} // namespace bf::test
