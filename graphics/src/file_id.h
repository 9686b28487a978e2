#pragma once
// GrFileId: the identity hash by which the effect and texture tables
// recognise a file they already hold. It mixes the file's first, last and
// middle four bytes with the words of its name, so the same name with
// different contents (or a missing file) gives another identity.
#include <cstdint>

constexpr uint32_t kFileIdNoName = 0xBADBADCC;

// name is a data-file path (opened through NativePath); null or "" gives
// kFileIdNoName. Never fails: an unreadable file hashes by its name alone.
uint32_t GrFileId(const char* name);
