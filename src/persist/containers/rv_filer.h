// Reading and writing whole objects in the file containers: compound
// documents ("Info" and "Data"), plain compressed files, text files, any
// byte stream, and the built-in resources.  Each operation opens what it
// needs and releases it before returning, also on failure; loading sets the
// Loading flag only while the reader runs and leaves the progress bar
// cleared.  Errors propagate: EFileError, ECompoundFileError,
// ECompressionError, EResourceNotFound and the reader's and text parser's.
// A failed read leaves the target partly filled: read into a fresh object
// when partial data must not be kept.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "persist/containers/byte_stream.h"
#include "persist/object/persistent.h"

namespace vornak {

// ---- Compound documents

// Reads the stream "Info" (a TSysHeadData) into head; returns true.
bool ReadInfo(const std::filesystem::path& fileName, TPersistent& head);
// Reads the stream "Data" into obj; returns true.
bool ReadDocument(const std::filesystem::path& fileName, TPersistent& obj);
// Writes head as "Info" into the file, creating the file when missing and
// replacing an "Info" stream; the other streams stay.
void WriteInfo(const std::filesystem::path& fileName, const TPersistent& head);
// A new compound file replaces any file of the name, with obj as "Data".
void WriteNewDocument(const std::filesystem::path& fileName, const TPersistent& obj);
// As WriteInfo, for the stream "Data".
void WriteDocument(const std::filesystem::path& fileName, const TPersistent& obj);

// ---- Plain compressed files

void SaveCompressedFile(const std::filesystem::path& fileName, const TPersistent& obj);
void LoadCompressedFile(const std::filesystem::path& fileName, TPersistent& obj);
// Creates the root from its stored class name (EClassNotFound when unknown).
std::unique_ptr<TPersistent> LoadCompressedFile(const std::filesystem::path& fileName);

// ---- Text files (GBK, CR LF)

void SaveTextFile(const std::filesystem::path& fileName, const TPersistent& obj);
void LoadTextFile(const std::filesystem::path& fileName, TPersistent& obj);
std::unique_ptr<TPersistent> LoadTextFile(const std::filesystem::path& fileName);

// ---- Streams

// The text form of obj, written at the stream's position.
void WriteObjectText(ByteStream& stream, const TPersistent& obj);
// Reads the text form from the stream's position to its end.  The reading
// functions that create the object add what the tolerant reader dropped to
// dropped when given (see TTxReader::DroppedErrors).
void ReadObjectText(ByteStream& stream, TPersistent& obj);
std::unique_ptr<TPersistent> ReadObjectText(ByteStream& stream, std::vector<std::string>* dropped = nullptr);

// obj's object stream, compressed (level 1), at the stream's position.
void WriteCompressedObject(ByteStream& stream, const TPersistent& obj);
// Decompresses from the stream's position and reads the object.
void ReadCompressedObject(ByteStream& stream, TPersistent& obj);
std::unique_ptr<TPersistent> ReadCompressedObject(ByteStream& stream, std::vector<std::string>* dropped = nullptr);

// ---- Built-in resources (see resources.h)

void LoadResourceObject(int id, TPersistent& obj);
std::unique_ptr<TPersistent> LoadResourceObject(int id);

}  // namespace vornak
