#pragma once
// Both programs read every file they need from the "data" folder of the
// folder they are started from. Started anywhere else they could load
// nothing, so they check first and tell the user where to start them.
#include <string>

// "" when the working folder holds a "data" folder. Otherwise the message to
// show (it begins "FAILED:"), naming the working folder where "data" was
// looked for and saying to start the program from the folder that holds it.
std::string MissingDataFolderMessage();
