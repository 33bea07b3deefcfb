/*
 * Hands the command line to EjecutarQuelmira and returns its result.
 */
#include "windows/Ventanas.h"

int main(int argc, char* argv[])
{
    return EjecutarQuelmira(argc, argv);
}
