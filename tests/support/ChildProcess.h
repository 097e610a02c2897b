// A program started by fork and exec for the tests, stopped by its process id.
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace bf::test {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    // Starts argv[0] from PATH with this process's environment changed by `environment`
    // ("NAME=value" sets, "NAME" alone removes). Its standard output goes to stdoutFd (or
    // nowhere), its standard error to logPath (or nowhere). The child dies with the test.
    bool start(const QStringList& argv, const QStringList& environment, int stdoutFd = -1,
               const QString& logPath = {});
    bool running();
    // Terminates, then kills after a grace period; reaps the child. Safe to call twice.
    void stop();
    // Waits up to timeoutMs for the child to end by itself; its exit code, or -1.
    int wait(int timeoutMs);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Runs a command to its end; its exit code, or -1 when it could not run or took too long.
int runCommand(const QStringList& argv, const QStringList& environment, int timeoutMs);

} // namespace bf::test
