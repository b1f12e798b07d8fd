// A drawing that reaches up into the outputs.
#include "izlaz/Json.h"
