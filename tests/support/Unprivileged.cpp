#include "Unprivileged.h"

#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>
#endif

UnprivilegedScope::UnprivilegedScope([[maybe_unused]] const std::filesystem::path& folder)
{
#ifndef _WIN32
    if (geteuid() != 0)
        return;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    std::vector<gid_t> groups(static_cast<std::size_t>(getgroups(0, nullptr)));
    if (getgroups(static_cast<int>(groups.size()), groups.data()) < 0)
        throw std::runtime_error("cannot read the groups the tests run with");
    groups_.assign(groups.begin(), groups.end());
    // Only the effective ids change, so that the destructor can take root's back.
    if (chown(folder.c_str(), uid, gid) != 0 || setgroups(0, nullptr) != 0 || setegid(gid) != 0 || seteuid(uid) != 0)
        throw std::runtime_error("cannot run as the user nobody");
    dropped_ = true;
#endif
}

UnprivilegedScope::~UnprivilegedScope()
{
#ifndef _WIN32
    if (!dropped_)
        return;
    const std::vector<gid_t> groups(groups_.begin(), groups_.end());
    if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(groups.size(), groups.data()) != 0)
        std::terminate();  // the tests after this one would run with the wrong rights
#endif
}
