// A session manager for one test: starts the program it is given with
// SESSION_MANAGER naming itself, asks the program to save its state as soon
// as it registers, and prints the restart hint the program leaves
// ("RestartStyleHint N", SmRestartNever being 3) once it is done. It ends
// when the program ends, with the program's exit code.
// Usage: session-manager PROGRAM [ARGUMENT...]
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int restartHint = -1;  // none set yet

Bool AnyHost(char*) { return True; }

void NoIceError(IceConn) {}

// libSM hands each callback's strings and lists over to it.
Status RegisterClient(SmsConn connection, SmPointer, char* previousId)
{
    std::free(previousId);
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);  // takes a copy
    std::free(id);
    SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i) {
        const SmProp* property = properties[i];
        if (std::strcmp(property->name, SmRestartStyleHint) == 0 && property->num_vals == 1
            && property->vals[0].length >= 1)
            restartHint = *static_cast<const unsigned char*>(property->vals[0].value);
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool)
{
    std::printf("RestartStyleHint %d\n", restartHint);
    std::fflush(stdout);
}

void Interact(SmsConn, SmPointer, int) {}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void Phase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }
void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(connection);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = Interact;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = Phase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: session-manager PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    char error[256];
    int count = 0;
    IceListenObj* listeners = nullptr;
    IceSetIOErrorHandler(NoIceError);
    if (!SmsInitialize("varnadel-test", "1", NewClient, nullptr, AnyHost, sizeof error, error)
        || !IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 2;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    setenv("SESSION_MANAGER", address, 1);
    std::free(address);

    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    std::vector<IceConn> clients;
    for (;;) {
        std::vector<pollfd> watched{{ended, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn client : clients)
            watched.push_back({IceConnectionNumber(client), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents) {
            int status = 0;
            waitpid(program, &status, 0);
            // What the program said last, its close included, up to the end of its connection.
            for (IceConn client : clients) {
                while (IceProcessMessages(client, nullptr, nullptr) == IceProcessMessagesSuccess) {
                }
                IceSetShutdownNegotiation(client, False);
                IceCloseConnection(client);
            }
            IceFreeListenObjs(count, listeners);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        for (int i = 0; i < count; ++i)
            if (watched[1 + i].revents) {
                IceAcceptStatus accepted;
                if (IceConn client = IceAcceptConnection(listeners[i], &accepted))
                    clients.push_back(client);
            }
        std::vector<IceConn> open;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (watched[1 + count + i].revents
                && IceProcessMessages(clients[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(clients[i], False);
                IceCloseConnection(clients[i]);
                continue;
            }
            open.push_back(clients[i]);
        }
        clients = open;
    }
}
