/*
 * Runs a shell command as a child process with its standard output and error redirected into two
 * pipes. It drains both pipes until the child closes them, then waits for the child and records
 * its exit status. Cijev owns both ends of a pipe and closes whatever is still open when it leaves
 * scope, including on an exception.
 */
#include "testsupport/Naredba.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace trabion::test {

namespace {

struct Cijev {
    int kraj[2] = {-1, -1};
    Cijev() {
        // O_CLOEXEC keeps the child from inheriting these ends; the dup2 actions give it copies
        // only as its stdout and stderr.
        if (::pipe2(kraj, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the command");
    }
    ~Cijev() {
        for (int fd : kraj)
            if (fd >= 0)
                ::close(fd);
    }
    void ZatvoriPisanje() {
        ::close(kraj[1]);
        kraj[1] = -1;
    }
};

} // namespace

TIzlazNaredbe Izvrsi(const std::string& naredba) {
    Cijev out, err;
    posix_spawn_file_actions_t radnje;
    posix_spawn_file_actions_init(&radnje);
    posix_spawn_file_actions_adddup2(&radnje, out.kraj[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&radnje, err.kraj[1], STDERR_FILENO);
    const char* argv[] = {"/bin/sh", "-c", naredba.c_str(), nullptr};
    pid_t pid = -1;
    const int pokretanje =
        posix_spawn(&pid, "/bin/sh", &radnje, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&radnje);
    if (pokretanje != 0)
        throw std::runtime_error("/bin/sh cannot be started");
    // The parent must drop its write ends; otherwise read would never return 0 and the loop would
    // never end.
    out.ZatvoriPisanje();
    err.ZatvoriPisanje();

    // Both streams at once, so that neither fills its pipe while the other is waited on.
    TIzlazNaredbe iz;
    pollfd citanje[] = {{out.kraj[0], POLLIN, 0}, {err.kraj[0], POLLIN, 0}};
    std::string* kamo[] = {&iz.out, &iz.err};
    for (int otvorenih = 2; otvorenih > 0;) {
        if (::poll(citanje, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (citanje[i].fd < 0 || citanje[i].revents == 0)
                continue;
            char buf[4096];
            const ssize_t n = ::read(citanje[i].fd, buf, sizeof buf);
            if (n > 0) {
                kamo[i]->append(buf, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
                citanje[i].fd = -1;
                --otvorenih;
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code and reports -1.
    iz.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return iz;
}

std::string Izlaz(const std::string& naredba) {
    return Izvrsi(naredba).out;
}

std::vector<std::string> Linije(const std::string& tekst) {
    std::vector<std::string> linije;
    std::istringstream in(tekst);
    // getline drops each newline, and a trailing newline adds no empty line: "a\nb\n" and "a\nb"
    // both give {"a", "b"}.
    for (std::string l; std::getline(in, l);)
        linije.push_back(l);
    return linije;
}

} // namespace trabion::test
