// Reading the score file and replacing it whole through a temporary file.
#include "win32/score_disk.h"

#include "win32/program_folder.h"
#include "win32/text.h"

#include <windows.h>

#include <optional>
#include <utility>

namespace win32 {

namespace {

// Gives the content converted from ANSI to UTF-8, or nothing when the file can't be opened or a
// read fails partway, so a fragment is never passed on as the whole file. An empty file gives an
// empty string, not nothing.
std::optional<std::string> ReadWholeFile(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    bool ok = true;
    // At the end of the file ReadFile succeeds with zero bytes, which leaves ok true; a failed
    // read leaves it false. The result below depends on that difference.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr)) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return ok ? std::optional<std::string>(AnsiToUtf8(bytes)) : std::nullopt;
}

// The separator stays on the folder, and a bare file name gives ".", the current folder, so the
// result can be handed to GetTempFileNameW either way.
std::wstring FolderOf(const std::wstring &path)
{
    const std::size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? std::wstring(L".") : path.substr(0, cut + 1);
}

// Whether a save can put a new file in this one's place: the file can be
// opened for writing and its folder takes a new file.
bool CanReplaceFile(const std::wstring &path)
{
    // OPEN_EXISTING leaves the content alone and fails for a missing file, so a file that isn't
    // there counts as not replaceable.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    wchar_t probe[MAX_PATH + 16] = {};
    // With 0 as its number GetTempFileNameW really creates the file, which is what tests the
    // folder; the probe must therefore be deleted again.
    if (!GetTempFileNameW(FolderOf(path).c_str(), L"tmb", 0, probe))
        return false;
    DeleteFileW(probe);
    return true;
}

// An empty path, meaning no data folder, counts as absent. A file that exists but can't be read
// counts as damaged, just like one whose content fails the check.
scores::PlayerTable InspectPlayerTable(const std::wstring &path)
{
    if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return scores::PlayerTable::Absent;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes && scores::IsWholeScoreFile(*bytes) ? scores::PlayerTable::Whole : scores::PlayerTable::Damaged;
}

scores::SaveResult Failed(const std::wstring &path, DWORD error)
{
    return {false, Utf8(path), ErrorText(error)};
}

} // namespace

ScoreDisk::ScoreDisk(std::wstring installedPath, std::wstring playerPath)
    : installedPath_(std::move(installedPath))
    , playerPath_(std::move(playerPath))
{
}

// An empty player folder stays an empty path instead of becoming a bare "scores.dat", which would
// point into the current folder.
ScoreDisk ScoreDisk::ForThisProgram()
{
    const std::wstring player = PlayerDataFolder();
    return ScoreDisk(ProgramFolder() + L"scores.dat", player.empty() ? player : player + L"scores.dat");
}

bool ScoreDisk::Load(scores::ScoreTable &table)
{
    // The installed table is read first even if the player's copy is the one wanted, because it is
    // the fallback below.
    const std::optional<std::string> installed = ReadWholeFile(installedPath_);
    if (!installed)
        return false;
    // The plan is kept in the object because Save takes its target from it. Until a Load gets this
    // far, the initial plan points both reading and saving at the installed file.
    plan_ = scores::PlanScoreFiles(CanReplaceFile(installedPath_), InspectPlayerTable(playerPath_));
    // Renaming the damaged file keeps its content out of the way of the next save; an earlier
    // .damaged file is overwritten.
    if (plan_.keepDamagedAside)
        MoveFileExW(playerPath_.c_str(), (playerPath_ + L".damaged").c_str(), MOVEFILE_REPLACE_EXISTING);
    std::optional<std::string> player;
    if (plan_.readFrom == scores::ScoreFile::Player)
        player = ReadWholeFile(playerPath_);
    // If the player's file was not chosen, or can't be read now, the installed bytes are parsed.
    table = scores::ParseScoreTable(player ? *player : *installed);
    return true;
}

scores::SaveResult ScoreDisk::Save(const scores::ScoreTable &table) const
{
    const std::wstring &path = pathOf(plan_.saveTo);
    const std::wstring folder = FolderOf(path);
    // The call fails harmlessly when the folder already exists. If it can't be made, creating the
    // temporary file fails next and reports the error.
    if (plan_.saveTo == scores::ScoreFile::Player)
        CreateDirectoryW(folder.c_str(), nullptr);

    wchar_t temporary[MAX_PATH + 16] = {};
    // The temporary file goes into the target's own folder, hence on the same volume, as
    // ReplaceFileW requires.
    if (!GetTempFileNameW(folder.c_str(), L"tmb", 0, temporary))
        return Failed(path, GetLastError());
    // GetTempFileNameW has already created the file empty, so it is opened with CREATE_ALWAYS
    // rather than CREATE_NEW.
    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // The error is fetched before DeleteFileW, which can overwrite it.
        const DWORD error = GetLastError();
        DeleteFileW(temporary);
        return Failed(path, error);
    }
    const std::string bytes = Utf8ToAnsi(scores::FormatScoreTable(table));
    DWORD written = 0;
    // Flushing before the swap puts the new bytes on the disk before the old file gives way to
    // them. A short write counts as a failure too.
    const bool complete = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr)
        && written == bytes.size() && FlushFileBuffers(file);
    const DWORD writeError = GetLastError();
    CloseHandle(file);
    if (!complete) {
        DeleteFileW(temporary);
        return Failed(path, writeError);
    }
    // ReplaceFile keeps the old file's attributes and security; a file that
    // isn't there yet is simply moved into place.
    const bool exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    // When ReplaceFileW fails on an existing file, the plain move is tried as well; only when that
    // also fails is the temporary file dropped and an error returned.
    if ((exists && ReplaceFileW(path.c_str(), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        || MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {true, Utf8(path), {}};
    const DWORD error = GetLastError();
    DeleteFileW(temporary);
    return Failed(path, error);
}

const std::wstring &ScoreDisk::pathOf(scores::ScoreFile file) const
{
    return file == scores::ScoreFile::Installed ? installedPath_ : playerPath_;
}

} // namespace win32
