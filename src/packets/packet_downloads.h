#pragma once

#include <memory>
#include <vector>

#include "packets/soal_downloader.h"

/// The packet downloads that are running, whichever screen started them. What a finished download
/// registers is stored from here, and so does not depend on that screen.
namespace lumora::downloads {

using Download = std::shared_ptr<SoalDownloader>;

std::vector<Download> running();
/// Null when the packet whose manifest lies at `location` is not being downloaded.
Download runningFor(const std::string& location);
/// Null also for the update of a packet that has been deleted meanwhile, which installs nothing.
Download arrivingFor(const std::string& location);

/// Whether the installed packets and those on their way leave room for no other.
bool quotaIsFull();

/// Calls `onArrival` with the packet's path each time a download, whichever screen started it, has
/// switched its packet in, for as long as `owner` lives.
void whenArrived(Owner owner, std::function<void(const std::string& packet)> onArrival);

/// Each starts the download, or yields the one that is running for that packet already.
Download install(const std::string& location);
Download update(const std::string& packet);

/// Takes the packets off the registry and frees the files that no packet that stays lists. Their
/// progress stays, and is there again when they are installed again. Like every switch of the
/// packets' files, this runs in turn on the worker; `onDone` follows on the main thread, with
/// whether they are gone.
void uninstall(const std::vector<std::string>& packets,
               std::function<void(bool deleted)> onDone = {});
/// Orders the registry as the packet list does, and takes off it, with their files, the packets
/// whose question files read as none. Judged on the worker, in turn with every switch, so that
/// the record and the files it looks at agree: a packet whose switch is under way is never taken
/// for a damaged one.
void arrange();

/// Asks the store's server for an installed packet's version; `onVersion` runs only if it has one.
void checkVersion(Owner owner, const std::string& packet, int index,
                  std::function<void(const std::string&)> onVersion);

}  // namespace lumora::downloads
