// A window that reaches into the command-line tool.
#include "cli/Serija.h"
