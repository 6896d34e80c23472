// Runs a command with its standard output thrown away and prints its wall time, its CPU time
// (user + system, all its threads) and peak memory (the maximum resident set size getrusage
// reports for it):
//   run_measured NAME COMMAND [ARGS...]   prints "NAME <seconds> s <MB> MB peak <seconds> s cpu"
// Standard input and error are the caller's.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured NAME COMMAND [ARGS...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child < 0) {
        std::perror("run_measured: fork");
        return 1;
    }
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        std::perror("run_measured: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("run_measured: wait");
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run_measured: %s failed\n", argv[2]);
        return 1;
    }
    auto secondsOf = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    };
    const double cpu = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    std::printf("%-22s %8.2f s %8ld MB peak %8.2f s cpu\n", argv[1], seconds,
                usage.ru_maxrss / 1024, cpu);
    return 0;
}
