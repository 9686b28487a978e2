/*
 * Checks that a "data" folder exists under the working folder and, when it does not, builds the
 * user message naming that folder; the error_code overloads make filesystem failures count as
 * missing instead of throwing.
 */
#include "platform/data_folder.h"

#include <filesystem>

std::string MissingDataFolderMessage()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory("data", error))
        return "";
    const fs::path here = fs::current_path(error);
    return "FAILED: there is no \"data\" folder in " + (error ? std::string("the working folder") : here.string()) +
           ". The program reads its files from the \"data\" folder of the folder it is started from: start it from "
           "the folder that holds \"data\" (the top folder of the Vellomar source tree).";
}
