#include "PlayerOnDisc.h"

#include "AutorunInf.h"
#include "Platform.h"
#include "ReplaceFile.h"
#include "WholeFile.h"

namespace {

// Far above the player's size; a larger file is no player of ours.
constexpr std::size_t kPlayerLimit = 16 * 1024 * 1024;

std::string Below(const std::string& folder, const char* name)
{
    return folder + platform::kSeparator + name;
}

std::string PlayerFile(const std::string& discFolder)
{
    return Below(Below(discFolder, "Autorun"), "Player.exe");
}

}  // namespace

std::optional<std::string> ShippedPlayer(const std::string& programFolder)
{
    for (const std::string& candidate :
         {Below(programFolder, "Player.exe"),
          Below(Below(Below(Below(programFolder, ".."), "share"), "varnadel"), "Player.exe")})
        if (platform::ReadOnlyFile::Open(candidate))
            return candidate;
    return std::nullopt;
}

PlayerOnDisc PlayerOnDiscState(const std::string& shippedPlayer, const std::string& discFolder)
{
    const WholeFile onDisc = ReadWholeFile(PlayerFile(discFolder), kPlayerLimit);
    if (onDisc.outcome == WholeRead::CannotOpen)
        return PlayerOnDisc::Missing;
    const WholeFile shipped = ReadWholeFile(shippedPlayer, kPlayerLimit);
    return onDisc.outcome == WholeRead::Read && shipped.outcome == WholeRead::Read && onDisc.bytes == shipped.bytes
               ? PlayerOnDisc::Same
               : PlayerOnDisc::Differs;
}

WriteResult CopyPlayerToDisc(const std::string& shippedPlayer, const std::string& discFolder)
{
    const WholeFile shipped = ReadWholeFile(shippedPlayer, kPlayerLimit);
    if (shipped.outcome != WholeRead::Read)
        return WriteFailure{shippedPlayer, "Varnadel's player cannot be read"};
    const WholeFile onDisc = ReadWholeFile(PlayerFile(discFolder), kPlayerLimit);
    if (onDisc.outcome == WholeRead::Read && onDisc.bytes == shipped.bytes)
        return {};
    platform::CreateFolder(Below(discFolder, "Autorun"));
    return platform::ReplaceFileContent(PlayerFile(discFolder), shipped.bytes);
}

void NamePlayer(AutorunInf& autorun)
{
    autorun.SetValue("open", kPlayerCommand);
    autorun.SetValue("icon", kPlayerCommand);
}

WriteResult PutPlayerOnDisc(const std::string& shippedPlayer, const std::string& discFolder)
{
    const std::string autorunFile = AutorunInfFileName(discFolder);
    AutorunInf autorun = ReadAutorunInf(autorunFile).value_or(AutorunInf());
    if (!autorun.NotRewritable().empty())
        return WriteFailure{autorunFile, autorun.NotRewritable() + ": Varnadel leaves it as it is"};
    if (WriteResult copied = CopyPlayerToDisc(shippedPlayer, discFolder); !copied)
        return copied;
    NamePlayer(autorun);
    return WriteAutorunInf(autorunFile, autorun);
}
