/*
 * Resets the unit state before preparing the application, and destroys the windows only if
 * create() has made them.
 */
#include "support/program.h"

#include "app/venlirov4_2.h"
#include "toolkit/form.h"

namespace testenv {

Program::Program(bool withDataFolders) : folder(withDataFolders)
{
    resetUnitState();
    venlirov4_2::prepareApplication();
}

void Program::create()
{
    venlirov4_2::creefenetres();
    created_ = true;
}

Program::~Program()
{
    if (created_)
        venlirov4_2::detruitfenetres();
}

} // namespace testenv
