/*
 * Replaces a file atomically on Windows. A uniquely named temporary file is created beside the
 * target, filled in parts, flushed, closed and moved over the target with MoveFileExW. Any failure
 * deletes the temporary file and returns the system's reason as text, while success returns an
 * empty string.
 */
#ifdef _WIN32

#include <algorithm>
#include <atomic>
#include <string>

#include "core/store/atomic_file.h"
#include "core/text/wide_text.h"
#include "core/text/windows_api.h"

namespace myrtavo {
namespace {

// The system's text for an error code, on one line.
std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // length counts the characters FormatMessageW wrote; without a buffer the reason stays empty.
    std::wstring reason = length && text ? std::wstring(text, length) : std::wstring();
    if (text) ::LocalFree(text);
    // Drops trailing line breaks, spaces and periods from the system text so it fits on one line.
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    // A code without system text still yields a reason, such as "error 5".
    return reason.empty() ? "error " + std::to_string(error) : NarrowToUtf8(reason);
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::path target = std::filesystem::absolute(file, ignored);
    // When absolute fails, the path is used as given.
    if (target.empty()) target = file;
    const std::filesystem::path folder = target.parent_path();
    // The process id and this per-process counter keep temporary names apart between processes and
    // between calls; CREATE_NEW fails rather than reuse an existing name.
    static std::atomic<unsigned> count{0};
    const std::filesystem::path temporary =
        folder / (L"." + target.filename().wstring() + L".myrtavo-unfinished-" +
                  std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++count));
    const auto fail = [&](const std::string& what, DWORD error) { return what + Reason(error); };
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return fail("cannot create a temporary file in " + NarrowToUtf8(folder.wstring()) + ": ",
                    ::GetLastError());
    DWORD error = 0;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        // Writes at most 1 MiB at a time, so each part fits in a DWORD.
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        // A call that writes nothing counts as an error, with ERROR_WRITE_FAULT when the system
        // sets no code, so the loop cannot spin.
        if (!::WriteFile(handle, bytes.data() + done, part, &written, nullptr) || written == 0)
            error = ::GetLastError() ? ::GetLastError() : ERROR_WRITE_FAULT;
        done += written;
    }
    if (!error && !::FlushFileBuffers(handle)) error = ::GetLastError();
    ::CloseHandle(handle);
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has been flushed to disk.
    if (!error && !::MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = ::GetLastError();
    if (error) {
        ::DeleteFileW(temporary.c_str());
        return fail("", error);
    }
    return {};
}

}  // namespace myrtavo

#endif  // _WIN32
