/*
 * Parses a .gob object file's four required words into GobFile, each bounded in length.
 */
#include "gob_file.h"

#include "text_scanner.h"

bool ParseGobFile(const std::string& text, GobFile& out)
{
    TextScanner scan(text);
    return scan.Word(out.kind, kGobWordMaxChars) && scan.Word(out.file, kGobWordMaxChars) &&
           scan.Word(out.effect, kGobWordMaxChars) && scan.Word(out.technique, kTechniqueMaxChars);
}
