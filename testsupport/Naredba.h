// Running a program from a test and reading what it wrote.
#pragma once

#include <string>
#include <vector>

namespace trabion::test {

// What a command wrote and how it ended.
struct TIzlazNaredbe {
    int status = -1; // the exit status; -1 when it did not exit (a signal)
    std::string out;
    std::string err;
};

// Runs the command through /bin/sh; its standard output and standard error are read apart.
TIzlazNaredbe Izvrsi(const std::string& naredba);

// The command's standard output alone.
std::string Izlaz(const std::string& naredba);

// The text's lines, without their line ends.
std::vector<std::string> Linije(const std::string& tekst);

} // namespace trabion::test
