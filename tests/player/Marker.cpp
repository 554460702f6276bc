// The programme a test disc's entry starts: it writes started.txt into its
// working folder, so that the test sees both the start and where it ran; or,
// from a disc that cannot be written, the file MARKER_FILE names.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    wchar_t named[MAX_PATH] = L"started.txt";
    GetEnvironmentVariableW(L"MARKER_FILE", named, MAX_PATH);
    HANDLE file = CreateFileW(named, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, "started", 7, &written, nullptr);
    CloseHandle(file);
    return 0;
}
