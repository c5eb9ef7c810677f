/*
 * Hands the command line to the program block, returning its code.
 */
#include "app/venlirov4_2.h"

int main(int argc, char **argv)
{
    return venlirov4_2::run(argc, argv);
}
